#include "platform/models/Model.h"

#include "platform/engine/graphics/Matrix4x4.h"

#include <algorithm>

namespace furrow {

void ModelMesh::UpdateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vector3{};
        return;
    }
    const float* p = vertices.front().position;
    boundsMin = boundsMax = Vector3{p[0], p[1], p[2]};
    for (const ModelVertex& v : vertices) {
        boundsMin = Vector3{std::min(boundsMin.x, v.position[0]), std::min(boundsMin.y, v.position[1]),
                            std::min(boundsMin.z, v.position[2])};
        boundsMax = Vector3{std::max(boundsMax.x, v.position[0]), std::max(boundsMax.y, v.position[1]),
                            std::max(boundsMax.z, v.position[2])};
    }
}

int Model::FindNode(std::string_view name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return int(i);
    return -1;
}

namespace {

void Reach(const Model& model, int node, const Matrix4x4& place, float& reach) {
    const ModelNode& n = model.nodes[std::size_t(node)];
    if (n.mesh >= 0) {
        const ModelMesh& mesh = model.meshes[std::size_t(n.mesh)];
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 c{corner & 1 ? mesh.boundsMax.x : mesh.boundsMin.x,
                            corner & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                            corner & 4 ? mesh.boundsMax.z : mesh.boundsMin.z};
            reach = std::max(reach, place.MultiplyPoint3x4(c).magnitude());
        }
    }
    for (int child : n.children) {
        const ModelNode& c = model.nodes[std::size_t(child)];
        Reach(model, child, place * Matrix4x4::TRS(c.translation, c.rotation, c.scale), reach);
    }
}

}  // namespace

float Model::Reach(int node) const {
    if (node < 0 || std::size_t(node) >= nodes.size()) return 0;
    float reach = 0;
    furrow::Reach(*this, node, Matrix4x4::identity(), reach);
    return reach;
}

}  // namespace furrow
