/*
 * Runs the ad counter in a headless engine and pins the values it takes over repeated ShowAds
 * calls, from a stored start and from none, along with the removal of a duplicate.
 */
#include "AdsTestWorld.h"
#include "ads/AdsCounter.h"
#include "core/PrefKeys.h"
#include "core/_DataManager.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow::test {
namespace {

TEST_F(AdsTestWorld, TheCounterAlternatesFromTheStoredValueAndIsNotSaved) {
    engine.CreateObject("Profile").AddComponent<_DataManager>();
    // Stored before the counter exists, so the value is there when the counter starts up.
    prefs().SetInt(PrefKeys::CurrentAd, 1);
    AdsCounter* counter = engine.CreateObject("Counter").AddComponent<AdsCounter>();
    Frames(1);
    EXPECT_EQ(counter->Counter, 1);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        counter->ShowAds();
        seen.push_back(counter->Counter);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0}));
    // The preference still holds 1 although the counter ended on 0: ShowAds flips the value in
    // memory alone.
    EXPECT_EQ(prefs().GetInt(PrefKeys::CurrentAd, -1), 1);
}

TEST_F(AdsTestWorld, ACounterFromZeroGoesOneZeroOneAndACopyRemovesItself) {
    AdsCounter* counter = engine.CreateObject("Counter").AddComponent<AdsCounter>();
    const Ref<GameObject> copy = &engine.CreateObject("Copy");
    copy->AddComponent<AdsCounter>();
    Frames(2);
    EXPECT_FALSE(copy);  // held weakly: the object is gone
    EXPECT_EQ(AdsCounter::instance(engine), counter);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        counter->ShowAds();
        seen.push_back(counter->Counter);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
}

}  // namespace
}  // namespace furrow::test
