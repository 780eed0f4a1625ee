#include "platform/engine/core/ObjectRegistry.h"
#include "platform/engine/objects/Object.h"

#include <gtest/gtest.h>
#include <vector>

namespace furrow::test {
namespace {

struct Probe : Object {};

// Slots are reused, the last released first, and an id of the earlier
// occupant never finds the new one, however often a slot turns over.
TEST(ObjectRegistry, ReusedSlotsNeverAnswerAnOldId) {
    ObjectRegistry registry;
    std::vector<Probe> probes(4);
    std::vector<ObjectId> ids;
    for (Probe& p : probes) ids.push_back(registry.Register(p));
    EXPECT_EQ(registry.liveCount(), 4u);

    registry.Release(ids[1]);
    registry.Release(ids[3]);
    registry.Release(ids[3]);  // a second release of a gone id changes nothing
    EXPECT_EQ(registry.liveCount(), 2u);
    EXPECT_EQ(registry.Find(ids[1]), nullptr);

    Probe late, later, latest;
    const ObjectId a = registry.Register(late);
    const ObjectId b = registry.Register(later);
    const ObjectId c = registry.Register(latest);
    EXPECT_EQ(a.index, ids[3].index);
    EXPECT_EQ(b.index, ids[1].index);
    EXPECT_EQ(c.index, 4u);  // no free slot left: a new one
    EXPECT_EQ(registry.liveCount(), 5u);
    EXPECT_EQ(registry.Find(ids[3]), nullptr);
    EXPECT_EQ(registry.Find(ids[1]), nullptr);
    EXPECT_EQ(registry.Find(a), &late);
    EXPECT_EQ(registry.Find(b), &later);
    EXPECT_EQ(registry.Find(ids[0]), &probes[0]);

    ObjectId turned = a;
    for (int i = 0; i < 1000; ++i) {
        registry.Release(turned);
        turned = registry.Register(late);
        ASSERT_EQ(turned.index, a.index);
    }
    EXPECT_EQ(registry.Find(a), nullptr);
    EXPECT_EQ(registry.Find(turned), &late);
    EXPECT_EQ(registry.liveCount(), 5u);
}

}  // namespace
}  // namespace furrow::test
