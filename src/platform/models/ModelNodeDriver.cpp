/*
 * Start records the object's local pose, and LateUpdate sends the whole change since then to the
 * renderer, so nothing adds up from frame to frame.
 */
#include "platform/models/ModelNodeDriver.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/models/ModelRenderer.h"

namespace furrow {

void ModelNodeDriver::Start() {
    restPosition_ = transform().localPosition();
    restRotation_ = transform().localRotation();
    if (!renderer)
        log().Warning("ModelNodeDriver on " + gameObject().name() + ": no renderer; node " + node + " stays still");
}

void ModelNodeDriver::LateUpdate() {
    ModelRenderer* target = renderer.get();
    if (!target) return;
    // Taking the rest rotation off first leaves the turn in the object's own rest axes: from 30 to
    // 50 degrees about x gives 20. The offset stays in the parent's axes.
    target->SetNodeTurn(node, Quaternion::Inverse(restRotation_) * transform().localRotation(),
                        transform().localPosition() - restPosition_);
}

void ModelNodeDriver::Describe(TypeBuilder<ModelNodeDriver>& type) {
    type.Field("renderer", &ModelNodeDriver::renderer);
    type.Field("node", &ModelNodeDriver::node);
}

FURROW_REGISTER(ModelNodeDriver, &ModelNodeDriver::Describe);

}  // namespace furrow
