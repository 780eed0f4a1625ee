#pragma once

#include "platform/modelkit/MeshBuilder.h"
#include "platform/models/Model.h"

#include <string>
#include <vector>

namespace furrow {

// Puts a model together: a tree of named nodes, each with a mesh built from
// parts or sharing another node's, then bakes ambient occlusion into the
// vertex colours. The occlusion is worked out with the whole model at rest,
// standing on the ground (at y = 0 unless said), so creases, undersides and the feet of
// things darken the way daylight would leave them.
class ModelMaker {
public:
    // The root node, index 0.
    explicit ModelMaker(std::string rootName);

    int AddNode(std::string name, int parent, Vector3 translation, Quaternion rotation = Quaternion::identity());
    // The first node of that name, or -1.
    int FindNode(const std::string& name) const;
    // The mesh of `node`, built in the node's own axes.
    MeshBuilder& Mesh(int node);
    // `node` shows the same mesh as `other` (one upload, one draw call for both).
    void ShareMesh(int node, int other);

    // How far the occlusion looks (metres) and how dark a fully closed-in
    // corner gets (0..1).
    struct Occlusion {
        float reach = 1.2f;
        float strength = 0.6f;
        bool ground = true;
        float groundHeight = 0;
    };
    Model Finish(const Occlusion& occlusion) const;
    Model Finish() const { return Finish(Occlusion{}); }

private:
    Model model_;
    std::vector<MeshBuilder> builders_;
};

// Bakes occlusion into `model` in place (see ModelMaker).
void BakeAmbientOcclusion(Model& model, const ModelMaker::Occlusion& occlusion);

}  // namespace furrow
