/*
 * Resolves its tag to an id at Start, then tallies and hides the matching items that enter its
 * trigger.
 */
#include "platform/fieldsweep/FieldSweepHarvester.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void FieldSweepHarvester::Start() { tagId_ = engine().TagIdOf(tag); }

void FieldSweepHarvester::OnTriggerEnter(Collider& other) {
    GameObject& item = other.gameObject();
    if (!item.CompareTag(tagId_)) return;
    ++touches;
    // Counted before hiding, so the touched item is included: clearing three active items adds 3 +
    // 2 + 1 = 6.
    if (count) countSum += std::int64_t(engine().CountWithTag(tagId_));
    item.SetActive(false);
}

FURROW_REGISTER(FieldSweepHarvester, [](auto& t) {
    t.Field("count", &FieldSweepHarvester::count);
    t.Field("tag", &FieldSweepHarvester::tag);
});

}  // namespace furrow
