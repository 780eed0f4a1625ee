/*
 * Sends a figure to its target with a navigation agent and reacts to what enters its trigger.
 * Start gives the agent its destination, a ramp stops agent and clips, and SetDes sets both going
 * again. The player's vehicle makes the whole object inactive.
 */
#include "session/TargetDestinationScript.h"

#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "session/SessionTags.h"

namespace furrow {

TargetDestinationScript* TargetDestinationScript::instance(Engine& engine) {
    return InstanceOf<TargetDestinationScript>(engine);
}

void TargetDestinationScript::Awake() {
    auto& slot = engine().Service<InstanceSlot<TargetDestinationScript>>();
    // The first to wake takes the slot; a later one leaves it alone while it is filled.
    if (!slot.instance) slot.instance = this;
}

void TargetDestinationScript::Start() {
    NavMeshAgent* agent = gameObject().GetComponent<NavMeshAgent>();
    const GameObject* target = targetPos.get();
    if (agent == nullptr || target == nullptr) {
        // Without an agent or a target no destination is given. The other methods look for the
        // agent again themselves.
        log().Info("TargetDestinationScript: " + gameObject().name() + " has no navigation agent or target");
        return;
    }
    // The position is read once, so a target that moves later is not followed.
    agent->SetDestination(target->transform().position());
}

void TargetDestinationScript::SetDes() {
    targetPos = DummyBus;
    // Agent and clip player are looked up separately, so a figure with just one of them still
    // resumes that one.
    if (NavMeshAgent* agent = gameObject().GetComponent<NavMeshAgent>()) agent->Resume();
    if (Animation* clips = gameObject().GetComponent<Animation>()) clips->Play();
}

void TargetDestinationScript::OnTriggerEnter(Collider& other) {
    const GameObject& entering = other.gameObject();
    if (entering.CompareTag(SessionTags::Player)) gameObject().SetActive(false);
    if (entering.CompareTag(SessionTags::Ramp)) {
        if (NavMeshAgent* agent = gameObject().GetComponent<NavMeshAgent>()) agent->Stop();
        if (Animation* clips = gameObject().GetComponent<Animation>()) clips->Stop();
    }
}

FURROW_REGISTER(TargetDestinationScript, [](auto& t) {
    t.ReadOnly("instance", [](const TargetDestinationScript& s) {
        return Ref<TargetDestinationScript>(TargetDestinationScript::instance(s.engine()));
    });
    t.Field("targetPos", &TargetDestinationScript::targetPos);
    t.Field("DummyBus", &TargetDestinationScript::DummyBus);
    t.Method("SetDes", &TargetDestinationScript::SetDes);
});

}  // namespace furrow
