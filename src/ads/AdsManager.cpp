#include "ads/AdsManager.h"

#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace furrow {

// The ad managers are not part of the game yet: every request is logged and
// dropped, so callers never wait for a callback.
namespace {
void Unserved(Engine& engine, const char* request) {
    engine.log().Info(std::string("Ads: no ad manager yet, ") + request + " dropped");
}
} // namespace

bool AdsManager::NoAds(Engine& engine) { return engine.prefs().GetInt(PrefKeys::No_Ads, 0) == 1; }
void AdsManager::ShowInterstitial(Engine& engine) { Unserved(engine, "ShowInterstitial"); }
void AdsManager::ShowRewardedVideo(Engine& engine, AdCallback) { Unserved(engine, "ShowRewardedVideo"); }
void AdsManager::ShowRewardedInterstitial(Engine& engine, AdCallback, AdCallback) {
    Unserved(engine, "ShowRewardedInterstitial");
}
void AdsManager::ShowBanner(Engine& engine) { Unserved(engine, "ShowBanner"); }
void AdsManager::HideBanner(Engine& engine) { Unserved(engine, "HideBanner"); }
void AdsManager::ShowRectBanner(Engine& engine) { Unserved(engine, "ShowRectBanner"); }
void AdsManager::HideRectBanner(Engine& engine) { Unserved(engine, "HideRectBanner"); }
void AdsManager::RemoveAdvertisements(Engine& engine) { Unserved(engine, "RemoveAdvertisements"); }

} // namespace furrow
