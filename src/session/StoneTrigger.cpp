#include "session/StoneTrigger.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "session/DialogActions.h"
#include "session/SessionTags.h"

namespace furrow {

void StoneTrigger::Start() { SetActive(Stones, false); }

void StoneTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(SessionTags::Player)) SetActive(Stones, true);
}

FURROW_REGISTER(StoneTrigger, [](auto& t) { t.Field("Stones", &StoneTrigger::Stones); });

}  // namespace furrow
