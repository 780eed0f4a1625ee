/*
 * Measures a model at rest and expresses its box as a matrix that places a unit cube. Node poses
 * are built up from the root, and each mesh's stored bounds are carried through its node's pose
 * and merged. The renderer versions look the model up and pass an empty result on.
 */
#include "platform/models/ModelBounds.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/Transform.h"
#include "platform/models/ModelLibrary.h"
#include "platform/models/ModelRenderer.h"

#include <algorithm>

namespace furrow {

std::optional<ModelBox> RestBounds(const Model& model) {
    std::optional<ModelBox> box;
    std::vector<Matrix4x4> pose(model.nodes.size(), Matrix4x4::identity());
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& n = model.nodes[i];
        const Matrix4x4 local = Matrix4x4::TRS(n.translation, n.rotation, n.scale);
        pose[i] = n.parent >= 0 ? pose[std::size_t(n.parent)] * local : local;
        if (n.mesh < 0) continue;
        const ModelMesh& mesh = model.meshes[std::size_t(n.mesh)];
        // An empty mesh has a zero box, which would wrongly add its node's origin.
        if (mesh.vertices.empty()) continue;
        // A turned box can reach furthest at any corner, so all eight are tried. The bits choose
        // the ends: corner 5 is max x, min y, max z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p = pose[i].MultiplyPoint3x4({corner & 1 ? mesh.boundsMax.x : mesh.boundsMin.x,
                                                        corner & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                                                        corner & 4 ? mesh.boundsMax.z : mesh.boundsMin.z});
            if (!box) box = ModelBox{p, p};
            box->min = Vector3{std::min(box->min.x, p.x), std::min(box->min.y, p.y), std::min(box->min.z, p.z)};
            box->max = Vector3{std::max(box->max.x, p.x), std::max(box->max.y, p.y), std::max(box->max.z, p.z)};
        }
    }
    return box;
}

std::optional<ModelBox> RestBounds(const ModelRenderer& renderer) {
    const Model* model = renderer.engine().Service<ModelLibrary>().Find(renderer.model());
    return model ? RestBounds(*model) : std::nullopt;
}

Matrix4x4 ModelBoxPose(const Transform& placed, const ModelBox& rest) {
    // The unit box is moved to the centre and scaled to the size: 1 to 3 on an axis gives centre
    // 2, scale 2.
    return LocalToWorldMatrix(placed) *
           Matrix4x4::TRS((rest.min + rest.max) * 0.5f, Quaternion::identity(), rest.max - rest.min);
}

std::optional<Matrix4x4> ModelBoxPose(const ModelRenderer& renderer) {
    const std::optional<ModelBox> rest = RestBounds(renderer);
    if (!rest) return std::nullopt;
    return ModelBoxPose(renderer.transform(), *rest);
}

}  // namespace furrow
