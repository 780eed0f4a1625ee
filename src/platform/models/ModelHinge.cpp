/*
 * Walks an amount from 0 to 1 and back at a steady rate and turns it into node rotations. SetOpen
 * only flips a flag; LateUpdate moves the amount towards that flag, updates the rocking from the
 * measured speed, and has Pose hand one turn per node to the ModelRenderer on the same object.
 * Start has to come first, because it matches the amount to the flag and sets the position that
 * the first speed is measured from.
 */
#include "platform/models/ModelHinge.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/models/ModelRenderer.h"

#include <algorithm>
#include <cmath>

namespace furrow {

// A machine in the scene already stands the way its state says; only later changes swing.
void ModelHinge::Start() {
    amount_ = open_ ? 1.0f : 0.0f;
    lastPosition_ = transform().position();
    if (openAngles.size() != nodes.size())
        log().Warning("ModelHinge on " + gameObject().name() + ": " + std::to_string(nodes.size()) + " nodes but " +
                      std::to_string(openAngles.size()) + " open angles; the missing ones stay still");
    if (ModelRenderer* renderer = gameObject().GetComponent<ModelRenderer>()) Pose(*renderer);
    else log().Warning("ModelHinge on " + gameObject().name() + ": no ModelRenderer beside it; nothing swings");
}

void ModelHinge::LateUpdate() {
    const float deltaTime = time().deltaTime;
    const float target = open_ ? 1.0f : 0.0f;
    const bool swinging = amount_ != target;
    if (swinging) {
        // Zero or negative seconds finish the swing in one frame. With 0.6 seconds and a frame of
        // 0.06 the step is 0.1, so about ten frames.
        const float step = seconds > 0 ? deltaTime / seconds : 1.0f;
        // The clamp lands exactly on the target, which is what lets the comparison above report
        // the swing as over.
        amount_ = open_ ? std::min(target, amount_ + step) : std::max(target, amount_ - step);
    }
    const Vector3 position = transform().position();
    const bool wasRocking = rock_ != 0;
    if (swing > 0 && deltaTime > 0) {
        const float speed = Vector3::Distance(position, lastPosition_) / deltaTime;
        // With swing 2 and full speed 6, driving at 3 gives 1 degree. The floor of 0.1 avoids
        // dividing by zero.
        const float wanted = swing * std::min(1.0f, speed / std::max(swingFullSpeed, 0.1f));
        // Settles over about half a second, so a bump in the speed is no jolt.
        rock_ += (wanted - rock_) * std::min(1.0f, 2 * deltaTime);
        // The approach only ever gets closer to zero, so it is cut off here; otherwise the early
        // return below would not be reached.
        if (rock_ < 0.01f && wanted == 0) rock_ = 0;
    }
    lastPosition_ = position;
    // The frame in which the rocking drops to zero is still posed, or the nodes would keep their
    // last tilt.
    if (!swinging && !wasRocking && rock_ == 0) return;
    if (ModelRenderer* renderer = gameObject().GetComponent<ModelRenderer>()) Pose(*renderer);
}

void ModelHinge::Pose(ModelRenderer& renderer) const {
    // Flat at both ends: 0.25 becomes about 0.16 and 0.5 stays 0.5.
    const float eased = amount_ * amount_ * (3 - 2 * amount_);
    // Two waves of different lengths, so the rocking does not look wound up.
    const float t = float(std::fmod(time().time, 3600.0));
    // Scaling by the eased amount keeps closed nodes from rocking.
    const float rocked = rock_ * eased * (0.7f * std::sin(2.3f * t) + 0.3f * std::sin(5.1f * t + 1.3f));
    const std::size_t count = std::min(nodes.size(), openAngles.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Quaternion open = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(openAngles[i]), eased);
        renderer.SetNodeTurn(nodes[i], open * Quaternion::AngleAxis(rocked, openAngles[i]));
    }
}

void ModelHinge::Describe(TypeBuilder<ModelHinge>& type) {
    type.Field("nodes", &ModelHinge::nodes);
    type.Field("openAngles", &ModelHinge::openAngles);
    type.Field("seconds", &ModelHinge::seconds);
    type.Field("swing", &ModelHinge::swing);
    type.Field("swingFullSpeed", &ModelHinge::swingFullSpeed);
    type.Property("open", &ModelHinge::open, &ModelHinge::SetOpen);
    type.ReadOnly("amount", &ModelHinge::amount);
}

FURROW_REGISTER(ModelHinge, &ModelHinge::Describe);

}  // namespace furrow
