/*
 * Works out a mesh's box from its vertices and looks nodes up by name.
 */
#include "platform/models/Model.h"

#include <algorithm>

namespace furrow {

// Starts from the first vertex, since starting from zero would stretch the box to the origin.
// Without vertices the box is zero.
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

// Names may repeat; the lowest index wins.
int Model::FindNode(std::string_view name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return int(i);
    return -1;
}

}  // namespace furrow
