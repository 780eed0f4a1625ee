#pragma once

#include "platform/sdk/AdNetworkTypes.h"
#include "platform/sdk/SdkEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace furrow {

class Engine;

// One loaded full-screen ad of the ad network (interstitial, rewarded,
// rewarded interstitial or app-open). It can be shown once; its events are
// posted to the main-thread queue and dropped once the ad is destroyed.
class AdNetworkAd : public std::enable_shared_from_this<AdNetworkAd> {
public:
    AdNetworkAd(Engine& engine, AdNetworkFormat format, std::string unitId, std::string responseInfo);

    SdkEvent<AdValue> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;
    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<> OnAdFullScreenContentClosed;
    SdkEvent<AdError> OnAdFullScreenContentFailed;

    bool CanShowAd() const { return !shown_ && !destroyed_; }
    // Shown and neither closed nor failed yet.
    bool showing() const { return shown_ && !finished_ && !destroyed_; }
    // The reward callback runs only when the player watched to the end, just
    // before the closed event.
    void Show(std::function<void(Reward)> onUserEarnedReward = {});
    void Destroy() { destroyed_ = true; }
    std::string GetResponseInfo() const { return responseInfo_; }

    AdNetworkFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    bool destroyed() const { return destroyed_; }

private:
    // Posts `raise` to run on the main thread unless the ad is destroyed by then.
    void Post(double delay, const char* what, std::function<void(AdNetworkAd&)> raise);
    const char* FormatName() const;

    Engine& engine_;
    AdNetworkFormat format_;
    std::string unitId_;
    std::string responseInfo_;
    bool shown_ = false;
    bool finished_ = false;
    bool destroyed_ = false;
};

}  // namespace furrow
