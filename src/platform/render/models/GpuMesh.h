#pragma once

#include "platform/models/Model.h"

#include <cstdint>
#include <vector>

namespace furrow {

// Attribute slots of the scene shader that a mesh's vertices feed.
inline constexpr unsigned kPositionAttribute = 0;
inline constexpr unsigned kNormalAttribute = 1;
inline constexpr unsigned kVertexColorAttribute = 7;

// One mesh in GPU buffers, in the vertex layout of models (position, normal,
// colour); the built-in shapes are uploaded white in the same layout.
struct GpuMesh {
    unsigned vertexArray = 0;  // 0 where the context has no vertex arrays
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    bool twoSided = false;  // drawn without culling its back faces

    // Needs a current context.
    static GpuMesh Upload(const std::vector<ModelVertex>& vertices, const std::vector<std::uint32_t>& indices,
                          bool vertexArrays);
    void Release();
    // Makes this mesh's buffers the ones the next draw reads.
    void Bind(bool vertexArrays) const;
};

}  // namespace furrow
