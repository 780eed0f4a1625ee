/*
 * Adds up an angle from game time each frame and passes it to the renderer on the same object as
 * the node's whole turn.
 */
#include "platform/models/ModelSpinner.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/time/Time.h"
#include "platform/models/ModelRenderer.h"

#include <cmath>

namespace furrow {

void ModelSpinner::Start() {
    if (!gameObject().GetComponent<ModelRenderer>())
        log().Warning("ModelSpinner on " + gameObject().name() + ": no model renderer; node " + node + " stays still");
}

void ModelSpinner::LateUpdate() {
    ModelRenderer* renderer = gameObject().GetComponent<ModelRenderer>();
    // Looked up each frame, so a renderer added after Start still gets turned; until then the
    // angle stands still.
    if (!renderer) return;
    // Kept within a turn, so a long run loses no precision.
    angle_ = std::fmod(angle_ + degreesPerSecond * time().deltaTime, 360.0f);
    // At 30 degrees a second, half a second takes 350 to 365, stored as 5. A negative speed gives
    // negative angles.
    renderer->SetNodeTurn(node, Quaternion::AngleAxis(angle_, axis));
}

void ModelSpinner::Describe(TypeBuilder<ModelSpinner>& type) {
    type.Field("node", &ModelSpinner::node);
    type.Field("axis", &ModelSpinner::axis);
    type.Field("degreesPerSecond", &ModelSpinner::degreesPerSecond);
}

FURROW_REGISTER(ModelSpinner, &ModelSpinner::Describe);

}  // namespace furrow
