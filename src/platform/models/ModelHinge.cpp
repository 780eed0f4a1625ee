#include "platform/models/ModelHinge.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/models/ModelRenderer.h"

#include <algorithm>

namespace furrow {

// A machine in the scene already stands the way its state says; only later changes swing.
void ModelHinge::Start() {
    amount_ = open_ ? 1.0f : 0.0f;
    if (openAngles.size() != nodes.size())
        log().Warning("ModelHinge on " + gameObject().name() + ": " + std::to_string(nodes.size()) + " nodes but " +
                      std::to_string(openAngles.size()) + " open angles; the missing ones stay still");
    if (ModelRenderer* renderer = gameObject().GetComponent<ModelRenderer>()) Pose(*renderer);
    else log().Warning("ModelHinge on " + gameObject().name() + ": no ModelRenderer beside it; nothing swings");
}

void ModelHinge::LateUpdate() {
    const float target = open_ ? 1.0f : 0.0f;
    if (amount_ == target) return;
    const float step = seconds > 0 ? time().deltaTime / seconds : 1.0f;
    amount_ = open_ ? std::min(target, amount_ + step) : std::max(target, amount_ - step);
    if (ModelRenderer* renderer = gameObject().GetComponent<ModelRenderer>()) Pose(*renderer);
}

void ModelHinge::Pose(ModelRenderer& renderer) const {
    const float eased = amount_ * amount_ * (3 - 2 * amount_);
    const std::size_t count = std::min(nodes.size(), openAngles.size());
    for (std::size_t i = 0; i < count; ++i)
        renderer.SetNodeTurn(nodes[i],
                             Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(openAngles[i]), eased));
}

void ModelHinge::Describe(TypeBuilder<ModelHinge>& type) {
    type.Field("nodes", &ModelHinge::nodes);
    type.Field("openAngles", &ModelHinge::openAngles);
    type.Field("seconds", &ModelHinge::seconds);
    type.Property("open", &ModelHinge::open, &ModelHinge::SetOpen);
    type.ReadOnly("amount", &ModelHinge::amount);
}

FURROW_REGISTER(ModelHinge, &ModelHinge::Describe);

}  // namespace furrow
