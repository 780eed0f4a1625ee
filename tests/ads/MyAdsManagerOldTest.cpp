/*
 * Steps the legacy ads manager through its first 1.2 seconds, once for each saved No_Ads value.
 * The network must still be down at 0.9 s, and it may come up afterwards only when the switch is
 * 0.
 */
#include "AdsTestWorld.h"
#include "ads/MyAdsManagerOld.h"
#include "core/PrefKeys.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow::test {
namespace {

TEST_F(AdsTestWorld, TheLegacyManagerStartsTheNetworkOneSecondInUnlessAdsWereRemoved) {
    for (const auto& [noAds, initialised] : {std::pair{0, true}, {1, false}}) {
        // A new world for each case keeps the first case's started network and its log lines out
        // of the second.
        AdsWorld w;
        w.prefs().SetInt(PrefKeys::No_Ads, noAds);
        w.engine.CreateObject("Old").AddComponent<MyAdsManagerOld>();
        w.RunFor(0.9);
        EXPECT_FALSE(w.engine.Service<AdNetwork>().initialized());
        w.RunFor(0.3);
        EXPECT_EQ(w.engine.Service<AdNetwork>().initialized(), initialised) << noAds;
        EXPECT_EQ(w.Logged("Initialized"), initialised) << noAds;
    }
}

}  // namespace
}  // namespace furrow::test
