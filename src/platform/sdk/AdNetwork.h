#pragma once

#include "platform/sdk/AdNetworkAd.h"
#include "platform/sdk/AdNetworkBannerView.h"
#include "platform/sdk/AdNetworkTypes.h"
#include "platform/sdk/SdkEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

class Engine;

// The simulated ad network SDK: banner views and full-screen formats. Every
// call returns at once; results come later through the main-thread queue.
// Offline, loads and shows fail as they would on a device.
class AdNetwork {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AdNetworkAd>, std::optional<AdError>)>;

    explicit AdNetwork(Engine& engine);

    // The simulation always raises events on the main thread; the flag is kept
    // so the game can say what it asked for.
    void SetRaiseAdEventsOnMainThread(bool onMainThread) { raiseOnMainThread_ = onMainThread; }
    bool raiseAdEventsOnMainThread() const { return raiseOnMainThread_; }

    void Initialize(std::function<void()> onInitialized);
    bool initialized() const { return initialized_; }

    // Reports either an ad or an error after the format's load latency.
    void Load(AdNetworkFormat format, const std::string& unitId, const AdRequest& request, LoadCallback completed);
    std::shared_ptr<AdNetworkBannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position);
    // Banner views that show an ad right now, for the front ends to draw.
    std::vector<std::shared_ptr<const AdNetworkBannerView>> BannersOnScreen() const;

    // The network's published test unit of a format ("appId", "banner",
    // "interstitial", "rewarded", "rewardedInterstitial", "appOpen"), from the
    // settings under "sdk.adNetwork.testIds".
    std::string TestAdUnitId(const std::string& format) const;

    // Application moved to the background or foreground (the front ends tell).
    SdkEvent<AppState> AppStateChanged;
    void NotifyAppState(AppState state);

private:
    Engine& engine_;
    bool raiseOnMainThread_ = false;
    bool initialized_ = false;
    int responses_ = 0;
    std::vector<std::weak_ptr<AdNetworkBannerView>> banners_;
};

}  // namespace furrow
