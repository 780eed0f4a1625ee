#pragma once

#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/math/Color.h"
#include "platform/render/models/GpuMesh.h"

#include <map>
#include <string>
#include <vector>

namespace furrow {

class Engine;
class ModelRenderer;

// One mesh of a model as a frame draws it.
struct ModelPiece {
    const GpuMesh* mesh;
    Matrix4x4 model;
    Color color;
    Vector3 centre;  // of the mesh's bounds, in the world
    float radius;    // a sphere about `centre` that holds the mesh
};

// Turns the frame's model renderers into pieces to draw: each node's mesh
// placed through the node tree, with the renderers' node turns and sway. It
// keeps every model's meshes on the GPU from their first frame on. A model
// that does not load is drawn as a bright placeholder crate (the model
// library says which file and why, once).
class ModelDrawList {
public:
    ModelDrawList() = default;
    ~ModelDrawList();
    ModelDrawList(const ModelDrawList&) = delete;
    ModelDrawList& operator=(const ModelDrawList&) = delete;

    // Needs a current context.
    void Open(bool vertexArrays);
    // `renderers`: the enabled ones on shown objects (SceneParts).
    void Collect(Engine& engine, const std::vector<const ModelRenderer*>& renderers, std::vector<ModelPiece>& out);

private:
    struct Uploaded {
        const Model* model = nullptr;
        std::vector<GpuMesh> meshes;
    };
    const Uploaded& UploadedFor(const std::string& path, const Model& model);
    void AddNode(const Model& model, const Uploaded& gpu, const ModelRenderer& renderer, int node,
                 const Matrix4x4& parent, std::vector<ModelPiece>& out) const;
    void AddPlaceholder(const Matrix4x4& place, std::vector<ModelPiece>& out) const;

    bool vertexArrays_ = false;
    GpuMesh placeholder_;
    std::map<std::string, Uploaded, std::less<>> uploaded_;
};

}  // namespace furrow
