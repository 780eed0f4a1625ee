/*
 * Schedules a single initialisation of the ad network and neither loads nor shows an ad. Awake
 * settles which copy of the component stays and completes its placement identifiers; Start then
 * lets only that copy schedule delayiniorvo, which passes on to InitializeAds. The registration at
 * the end publishes the settings and both start-up methods by name.
 */
#include "ads/MyAdsManagerOld.h"

#include "ads/WhileAlive.h"
#include "core/PrefKeys.h"
#include "core/RunSingleton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/AdNetwork.h"

namespace furrow {

MyAdsManagerOld* MyAdsManagerOld::Instance(Engine& engine) { return AdoptInstance<MyAdsManagerOld>(engine); }

void MyAdsManagerOld::Awake() {
    // A copy that is not kept leaves here, with its identifiers as the scene gave them.
    if (!KeepFirstInstance(engine(), *this)) return;
    const Settings& settings = engine().Service<Settings>();
    // A value set in the scene wins; only an empty one is filled from the settings.
    if (orvoInterstitalId.empty()) orvoInterstitalId = settings.GetString("ads.second.interstitialPlacement");
    if (orvoRewardedId.empty()) orvoRewardedId = settings.GetString("ads.second.rewardedPlacement");
}

void MyAdsManagerOld::Start() {
    // Start can still reach a rejected copy, and without this test each copy would schedule its
    // own initialisation.
    if (InstanceOf<MyAdsManagerOld>(engine()) != this) return;  // a copy on its way out
    // A preference that was never stored reads as 0, so ads start by default. The string matches
    // the name registered for delayiniorvo below; rename them together.
    if (engine().prefs().GetInt(PrefKeys::No_Ads, 0) == 0) Invoke("delayiniorvo", 1);
}

void MyAdsManagerOld::delayiniorvo() { InitializeAds(); }

void MyAdsManagerOld::InitializeAds() {
    engine().Service<AdNetwork>().Initialize(
        WhileAlive(*this, [](MyAdsManagerOld& m) { m.log().Info("Initialized"); }));
}

FURROW_REGISTER(MyAdsManagerOld, [](auto& t) {
    // Looked up through Instance() at each read rather than stored, so it follows the current
    // instance.
    t.ReadOnly("instance",
               [](const MyAdsManagerOld& m) { return Ref<MyAdsManagerOld>(MyAdsManagerOld::Instance(m.engine())); });
    t.Field("adPriority", &MyAdsManagerOld::adPriority);
    t.Field("bannerPosition", &MyAdsManagerOld::bannerPosition);
    t.Field("appID", &MyAdsManagerOld::appID);
    t.Field("twoGbAdmobBannerId", &MyAdsManagerOld::twoGbAdmobBannerId);
    t.Field("aboveTwoGbadmobBannerId", &MyAdsManagerOld::aboveTwoGbadmobBannerId);
    t.Field("twoGbadmobInterstitalId", &MyAdsManagerOld::twoGbadmobInterstitalId);
    t.Field("aboveTwoGbadmobInterstitalId", &MyAdsManagerOld::aboveTwoGbadmobInterstitalId);
    t.Field("admobInterstitalId", &MyAdsManagerOld::admobInterstitalId);
    t.Field("admobBannerId", &MyAdsManagerOld::admobBannerId);
    t.Field("admobRewardedId", &MyAdsManagerOld::admobRewardedId);
    t.Field("admobNativeId", &MyAdsManagerOld::admobNativeId);
    t.Field("orvoId", &MyAdsManagerOld::orvoId);
    t.Field("orvoInterstitalId", &MyAdsManagerOld::orvoInterstitalId);
    t.Field("orvoRewardedId", &MyAdsManagerOld::orvoRewardedId);
    t.Field("isDebug", &MyAdsManagerOld::isDebug);
    t.Method("delayiniorvo", &MyAdsManagerOld::delayiniorvo);
    t.Method("InitializeAds", &MyAdsManagerOld::InitializeAds);
});

}  // namespace furrow
