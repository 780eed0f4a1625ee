#pragma once

#include "platform/sdk/AdNetworkTypes.h"
#include "platform/sdk/SdkEvent.h"

#include <memory>
#include <string>

namespace furrow {

class Engine;

// A banner view of the ad network (standard banner or medium rectangle). A new
// view is visible: it appears as soon as an ad is loaded into it.
class AdNetworkBannerView : public std::enable_shared_from_this<AdNetworkBannerView> {
public:
    AdNetworkBannerView(Engine& engine, std::string unitId, AdSize size, AdPosition position);

    SdkEvent<> OnBannerAdLoaded;
    SdkEvent<AdError> OnBannerAdLoadFailed;
    SdkEvent<AdValue> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;
    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<> OnAdFullScreenContentClosed;

    void LoadAd(const AdRequest& request);
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }
    void Destroy() { destroyed_ = true; }
    std::string GetResponseInfo() const { return responseInfo_; }

    // What a front end draws: a loaded, visible view that was not destroyed.
    bool onScreen() const { return loaded_ && visible_ && !destroyed_; }
    bool visible() const { return visible_; }
    bool destroyed() const { return destroyed_; }
    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    Engine& engine_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    std::string responseInfo_;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
    int loads_ = 0;
};

}  // namespace furrow
