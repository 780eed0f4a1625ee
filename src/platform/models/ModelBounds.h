#pragma once

#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/models/Model.h"

#include <optional>

namespace furrow {

class ModelRenderer;
class Transform;

// The box around every mesh of a model at rest, in the model's axes.
struct ModelBox {
    Vector3 min;
    Vector3 max;
};
std::optional<ModelBox> RestBounds(const Model& model);

// Where a renderer's model stands in the world, as the pose of a unit box
// around it (the way a built-in box shape is placed), so that code sizing
// up a machine's shapes (cameras, checks) sees models as it sees shapes.
// Empty when the model does not load or has no meshes.
std::optional<Matrix4x4> ModelBoxPose(const ModelRenderer& renderer);
// The same from the model's rest box, read once, for a caller that poses it every frame.
std::optional<ModelBox> RestBounds(const ModelRenderer& renderer);
Matrix4x4 ModelBoxPose(const Transform& placed, const ModelBox& rest);

}  // namespace furrow
