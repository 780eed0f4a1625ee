/*
 * Walks the frame's model renderers and appends one ModelPiece per mesh to draw, uploading a
 * model's meshes when it is first met. Open must run first, since it builds the placeholder and
 * fixes whether meshes use vertex arrays. Collect then finds each model, gets its GPU copy from
 * UploadedFor and descends its node tree with AddNode. The pieces point at meshes owned here, so
 * they are good only while this list lives and those meshes are not uploaded again.
 */
#include "platform/render/models/ModelDrawList.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/Transform.h"
#include "platform/models/ModelLibrary.h"
#include "platform/models/ModelRenderer.h"
#include "platform/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

// Loud enough that nobody takes it for the real thing.
constexpr std::uint8_t kPlaceholderColor[4] = {255, 0, 200, 255};
constexpr float kPlaceholderSize = 1.5f;

// Two slow waves of different lengths, so neighbours lean a little apart.
Quaternion SwayAt(const Vector3& position, float degrees, double time) {
    // Wrapped to an hour while still a double, so the float keeps its fine steps however long the
    // game runs.
    const float t = float(std::fmod(time, 3600.0));
    const float phase = 0.23f * position.x + 0.31f * position.z;
    // The weights add up to 1, so the lean stays within the given degrees: with 10, it is at most
    // 10 to either side, and the sway across at most 4.
    const float lean = degrees * (0.7f * std::sin(1.3f * t + phase) + 0.3f * std::sin(2.9f * t + 1.7f * phase));
    const float across = degrees * 0.4f * std::sin(1.1f * t + 2.3f * phase);
    return Quaternion::Euler(across, 0, lean);
}

// The length of each of the first three columns is the matrix's scale along that axis; a scale of
// (1, 2, 1) gives 2. Used to enlarge bounding radii.
float LongestAxis(const Matrix4x4& m) {
    float longest = 0;
    for (int column = 0; column < 3; ++column)
        longest = std::max(longest, Vector3{m(0, column), m(1, column), m(2, column)}.magnitude());
    return longest;
}

}  // namespace

// Deletes OpenGL objects, so the context must still be current when the list is destroyed.
ModelDrawList::~ModelDrawList() {
    for (auto& [path, gpu] : uploaded_)
        for (GpuMesh& mesh : gpu.meshes) mesh.Release();
    placeholder_.Release();
}

void ModelDrawList::Open(bool vertexArrays) {
    vertexArrays_ = vertexArrays;
    const PrimitiveMesh box = PrimitiveMesh::Build(PrimitiveShape::Box, 4);
    std::vector<ModelVertex> vertices;
    for (const MeshVertex& v : box.vertices) {
        ModelVertex out{};
        std::copy(v.position, v.position + 3, out.position);
        std::copy(v.normal, v.normal + 3, out.normal);
        std::copy(kPlaceholderColor, kPlaceholderColor + 4, out.color);
        vertices.push_back(out);
    }
    placeholder_ =
        GpuMesh::Upload(vertices, std::vector<std::uint32_t>(box.indices.begin(), box.indices.end()), vertexArrays);
}

const ModelDrawList::Uploaded& ModelDrawList::UploadedFor(const std::string& path, const Model& model) {
    Uploaded& gpu = uploaded_[path];
    // The model's address tells whether the upload is still right. When the library hands out
    // another object for the path, the old meshes are released and the new ones take their place.
    // The returned reference survives later insertions, because std::map does not move its
    // entries.
    if (gpu.model == &model) return gpu;
    for (GpuMesh& mesh : gpu.meshes) mesh.Release();
    gpu.meshes.clear();
    gpu.model = &model;
    for (const ModelMesh& mesh : model.meshes)
        gpu.meshes.push_back(GpuMesh::Upload(mesh.vertices, mesh.indices, vertexArrays_));
    return gpu;
}

void ModelDrawList::AddPlaceholder(const Matrix4x4& place, std::vector<ModelPiece>& out) const {
    // Raised by half its size: at an unscaled place the centre is 0.75 above the object's origin
    // and the radius 1.5.
    const Matrix4x4 model = place * Matrix4x4::TRS({0, kPlaceholderSize / 2, 0}, Quaternion::identity(),
                                                   {kPlaceholderSize, kPlaceholderSize, kPlaceholderSize});
    out.push_back({&placeholder_, model, Color::white(), model.MultiplyPoint3x4({}), LongestAxis(model)});
}

void ModelDrawList::AddNode(const Model& model, const Uploaded& gpu, const ModelRenderer& renderer, int node,
                            const Matrix4x4& parent, std::vector<ModelPiece>& out) const {
    const ModelNode& n = model.nodes[std::size_t(node)];
    Vector3 offset;
    Quaternion turned = n.rotation;
    // Turns are matched by node name, and if several name the same node the last one wins. The
    // offset adds to the node's own translation, and the turn is applied in the node's own axes
    // before its resting rotation.
    for (const ModelRenderer::NodeTurn& turn : renderer.turns())
        if (turn.node == n.name) {
            offset = turn.offset;
            turned = n.rotation * turn.rotation;
        }
    const Matrix4x4 here = parent * Matrix4x4::TRS(n.translation + offset, turned, n.scale);
    if (n.mesh >= 0) {
        const ModelMesh& mesh = model.meshes[std::size_t(n.mesh)];
        const Vector3 middle = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
        // The sphere reaches from the middle of the bounds to a corner: bounds of 2x2x1 have a
        // diagonal of 3, so a radius of 1.5, or 3 at a scale of 2.
        const float halfDiagonal = (mesh.boundsMax - mesh.boundsMin).magnitude() * 0.5f;
        out.push_back({&gpu.meshes[std::size_t(n.mesh)], here, renderer.color(), here.MultiplyPoint3x4(middle),
                       halfDiagonal * LongestAxis(here)});
    }
    // Children build on this node's matrix, so a turn carries everything below it along, even when
    // the node has no mesh.
    for (int child : n.children) AddNode(model, gpu, renderer, child, here, out);
}

// Appends to `out` without clearing it; the caller empties it between frames.
void ModelDrawList::Collect(Engine& engine, const std::vector<const ModelRenderer*>& renderers,
                            std::vector<ModelPiece>& out) {
    ModelLibrary& library = engine.Service<ModelLibrary>();
    const double time = engine.time().time;
    // A field's thousands of items share a model: look it up once a run of them.
    const std::string* lastPath = nullptr;
    const Model* model = nullptr;
    const Uploaded* gpu = nullptr;
    for (const ModelRenderer* renderer : renderers) {
        if (renderer->color().a <= 0) continue;
        const Transform& transform = renderer->transform();
        Matrix4x4 place = LocalToWorldMatrix(transform);
        // Plants and trees lean about their foot, the object's origin.
        if (renderer->sway() != 0)
            place = place * Matrix4x4::TRS({}, SwayAt(transform.position(), renderer->sway(), time), {1, 1, 1});
        // Only neighbours in the list share a lookup: paths a, a, b, a cost three. A model that
        // was not found is remembered for its run as well.
        if (!lastPath || *lastPath != renderer->model()) {
            lastPath = &renderer->model();
            model = library.Find(*lastPath);
            gpu = model ? &UploadedFor(*lastPath, *model) : nullptr;
        }
        // Drawing starts at node 0, so a model needs at least that node, and nodes not reached
        // from it are not drawn.
        if (model) AddNode(*model, *gpu, *renderer, 0, place, out);
        else AddPlaceholder(place, out);
    }
}

}  // namespace furrow
