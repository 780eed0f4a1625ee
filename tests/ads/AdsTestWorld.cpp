/*
 * Registers the reward probe's two counters as named fields with the engine's reflection.
 */
#include "AdsTestWorld.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow::test {

FURROW_REGISTER(RewardProbe, [](auto& t) {
    t.Field("rewards", &RewardProbe::rewards);
    t.Field("skips", &RewardProbe::skips);
});

}  // namespace furrow::test
