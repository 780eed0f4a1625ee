/*
 * Launches the remote config manager with a chosen fetch outcome and checks both what it answers
 * and what it mirrors into the preferences. The answer, the network state and the saved values
 * must be set before Launch, because the fetch runs during it. A completed fetch writes all four
 * mirrors, while a failed or unfinished one leaves them as they were.
 */
#include "AdsTestWorld.h"
#include "ads/AdsRemoteConfigManager.h"
#include "core/PrefKeys.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow::test {
namespace {

struct RemoteSwitches : AdsTestWorld {
    void Launch() {
        AddManagers(/*primary=*/false, /*mediation=*/false);
        RunFor(0.5);
    }
    void Answer(nlohmann::json values) { settings().Set("sdk.remoteConfig.values", std::move(values)); }
    struct Mirrors {
        int hideAllAds, admob, mediation, adTimer;
        friend bool operator==(const Mirrors&, const Mirrors&) = default;
    };
    // Reads -1 for an absent key, so a mirror that was never written differs from one saved as 0.
    Mirrors Stored() {
        return {prefs().GetInt(PrefKeys::HideAllAds, -1), prefs().GetInt(PrefKeys::Admob, -1),
                prefs().GetInt(PrefKeys::Mediation, -1), prefs().GetInt(PrefKeys::AdTimer, -1)};
    }
};

TEST_F(RemoteSwitches, AFirstLaunchOfflineUsesTheMirrorDefaultsAndWritesNothing) {
    Offline();
    Launch();
    EXPECT_FALSE(remote->IsHideAd());
    EXPECT_FALSE(remote->CanShowAdmobAd());
    EXPECT_TRUE(remote->CanShowMediationAd());
    EXPECT_EQ(remote->AdTimerValue(), 0);
    for (const char* key : {PrefKeys::HideAllAds, PrefKeys::Admob, PrefKeys::Mediation, PrefKeys::AdTimer})
        EXPECT_FALSE(prefs().HasKey(key)) << key;
}

TEST_F(RemoteSwitches, AFetchWithOnlyAdmobSavesTheOtherDefaults) {
    Answer({{"Admob", true}});
    Launch();
    EXPECT_TRUE(remote->CanShowAdmobAd());
    // The answer leaves Mediation out, so the fetch saves it as 0 and it reads as off, although
    // with no saved value and no fetch it reads as on.
    EXPECT_FALSE(remote->CanShowMediationAd());
    EXPECT_EQ(Stored(), (Mirrors{0, 1, 0, 0}));
}

TEST_F(RemoteSwitches, AFailedFetchKeepsTheLastGoodSwitches) {
    prefs().SetInt(PrefKeys::Admob, 1);
    prefs().SetInt(PrefKeys::AdTimer, 30);
    Offline();
    Launch();
    EXPECT_TRUE(remote->CanShowAdmobAd());
    EXPECT_EQ(remote->AdTimerValue(), 30);
    EXPECT_EQ(prefs().GetInt(PrefKeys::Admob, 0), 1);
    EXPECT_EQ(prefs().GetInt(PrefKeys::AdTimer, 0), 30);
    EXPECT_FALSE(prefs().HasKey(PrefKeys::Mediation));
}

TEST_F(RemoteSwitches, AFetchThatNeverCompletesLeavesTheSavedValues) {
    settings().Set("sdk.remoteConfig.fetch", nlohmann::json("never"));
    // Saved as 0 because an absent value reads as on: a false answer below can then only come from
    // the preference.
    prefs().SetInt(PrefKeys::Mediation, 0);
    Launch();
    RunFor(5);
    EXPECT_FALSE(remote->CanShowMediationAd());
    EXPECT_FALSE(prefs().HasKey(PrefKeys::Admob));
}

TEST_F(RemoteSwitches, ASecondManagerRemovesItself) {
    Launch();
    const Ref<GameObject> copy = &engine.CreateObject("Copy");
    copy->AddComponent<AdsRemoteConfigManager>();
    Frames(2);
    EXPECT_FALSE(copy);  // held weakly: the object is gone
    EXPECT_EQ(AdsRemoteConfigManager::Instance(engine), remote);
}

}  // namespace
}  // namespace furrow::test
