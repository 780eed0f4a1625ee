/*
 * Switches a group of stones off at the start and on when a collider tagged as the player enters;
 * nothing here switches them off again.
 */
#include "session/StoneTrigger.h"

#include "platform/engine/core/MissingReference.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "session/SessionTags.h"

namespace furrow {

void StoneTrigger::Start() { SetShown(*this, Stones, false, "Stones"); }

void StoneTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(SessionTags::Player)) SetShown(*this, Stones, true, "Stones");
}

FURROW_REGISTER(StoneTrigger, [](auto& t) { t.Field("Stones", &StoneTrigger::Stones); });

}  // namespace furrow
