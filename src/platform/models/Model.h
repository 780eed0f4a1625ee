#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// One corner of a model's triangles: its colour carries the baked shading
// (ambient occlusion) as well as the paint.
struct ModelVertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];
};

// Triangles in the engine's axes (x right, y up, z forward), each running
// clockwise seen from the side its normal points to, like the built-in shapes.
struct ModelMesh {
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vector3 boundsMin;
    Vector3 boundsMax;

    void UpdateBounds();
};

// A named part of a model, placed relative to its parent node.
struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vector3 translation;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale{1, 1, 1};
    int mesh = -1;  // index into Model::meshes, or none
};

// What a model file holds once read: a tree of named nodes, some carrying a
// mesh. The game draws a whole model or one node with what hangs below it,
// and turns named nodes (wheels, a reel) as it plays.
struct Model {
    std::vector<ModelNode> nodes;  // parents before their children
    std::vector<ModelMesh> meshes;

    int FindNode(std::string_view name) const;
};

}  // namespace furrow
