#pragma once

#include "ads/AdCallback.h"

#include <cstddef>
#include <string_view>

namespace furrow {

class Engine;

// The one door every screen uses to ask for an ad. It holds no state: each
// call checks its guards and hands the request to the manager of that format.
class AdsManager {
public:
    AdsManager() = delete;

    static bool NoAds(Engine& engine);
    static void ShowInterstitial(Engine& engine);
    // The interstitial of a dialog button, asked for only when the player has
    // not bought the game free of ads ("No_Ads" 0).
    static void ShowInterstitialUnlessAdFree(Engine& engine);
    static void ShowRewardedVideo(Engine& engine, AdCallback rewardedFuction);
    static void ShowRewardedInterstitial(Engine& engine, AdCallback rewardedFuction, AdCallback skipFunction);
    static void ShowBanner(Engine& engine);
    static void HideBanner(Engine& engine);
    static void ShowRectBanner(Engine& engine);
    static void HideRectBanner(Engine& engine);
    static void RemoveAdvertisements(Engine& engine);
    // Bought ad removal: the primary and the mediation banner go at once,
    // whether the network is up or not.
    static void HideAllBanners(Engine& engine);

    // How often a call ("ShowInterstitial", ...) reached the facade in this
    // run, whether its guards let it through or not.
    static std::size_t Requests(Engine& engine, std::string_view call);
};

}  // namespace furrow
