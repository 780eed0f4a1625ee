#include "platform/models/ModelRenderer.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void ModelRenderer::SetNodeTurn(std::string_view node, const Quaternion& rotation) {
    for (NodeTurn& turn : turns_)
        if (turn.node == node) {
            turn.rotation = rotation;
            return;
        }
    turns_.push_back({std::string(node), rotation});
}

void ModelRenderer::Describe(TypeBuilder<ModelRenderer>& type) {
    type.Field("model", &ModelRenderer::model_);
    type.Field("node", &ModelRenderer::node_);
    type.Field("color", &ModelRenderer::color_);
    type.Field("sway", &ModelRenderer::sway_);
}

FURROW_REGISTER(ModelRenderer, &ModelRenderer::Describe);

}  // namespace furrow
