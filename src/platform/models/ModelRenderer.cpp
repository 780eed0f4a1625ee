/*
 * Holds one turn per node name on top of the rest pose. A new turn replaces the old one, so
 * callers pass the total, not a step.
 */
#include "platform/models/ModelRenderer.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void ModelRenderer::SetNodeTurn(std::string_view node, const Quaternion& rotation, const Vector3& offset) {
    for (NodeTurn& turn : turns_)
        if (turn.node == node) {
            turn.rotation = rotation;
            turn.offset = offset;
            return;
        }
    // Names are not checked against the model. The braces follow the member order of NodeTurn,
    // offset before rotation, unlike the parameters.
    turns_.push_back({std::string(node), offset, rotation});
}

void ModelRenderer::Describe(TypeBuilder<ModelRenderer>& type) {
    type.Property("model", &ModelRenderer::model, &ModelRenderer::SetModel);
    type.Property("color", &ModelRenderer::color, &ModelRenderer::SetColor);
    type.Field("sway", &ModelRenderer::sway_);
    type.Property("seeThrough", &ModelRenderer::seeThrough, &ModelRenderer::SetSeeThrough);
}

FURROW_REGISTER(ModelRenderer, &ModelRenderer::Describe);

}  // namespace furrow
