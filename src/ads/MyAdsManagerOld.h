#pragma once

#include "ads/MyAdsManager.h"
#include "platform/engine/objects/Component.h"
#include "platform/sdk/SdkEvent.h"

#include <string>

namespace furrow {

// The earlier, reduced ad manager: if a scene carries it, it only starts the
// ad network one second after start, unless the player bought ad removal.
class MyAdsManagerOld : public Component {
    FURROW_COMPONENT(MyAdsManagerOld)

public:
    using actionRewardedCompleted = SdkEvent<>::Handler;
    using actionInterstitialAdClose = SdkEvent<>::Handler;

    static MyAdsManagerOld* Instance(Engine& engine);

    // Nothing raises these; they are kept for screens that subscribe.
    SdkEvent<> onRewardedVideoCompleteEvent;
    SdkEvent<> onInterstitialAdCloseEvent;

    // Scene settings that nothing reads any more.
    AdPriority adPriority = AdPriority::Admob;
    AdPosition bannerPosition = AdPosition::Bottom;
    std::string appID;
    std::string twoGbAdmobBannerId;
    std::string aboveTwoGbadmobBannerId;
    std::string twoGbadmobInterstitalId;
    std::string aboveTwoGbadmobInterstitalId;
    std::string admobInterstitalId;
    std::string admobBannerId;
    std::string admobRewardedId;
    std::string admobNativeId;
    std::string orvoId;
    std::string orvoInterstitalId;
    std::string orvoRewardedId;
    bool isDebug = false;

    void Awake() override;
    void Start() override;

    void delayiniorvo();
    void InitializeAds();
};

}  // namespace furrow
