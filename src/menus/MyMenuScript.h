#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow {

// The free-drive menu: mode, environment, time of day and traffic, one panel
// after the other, then "Gameplay"; also the consent popup's entry points,
// store pages, remove ads and a rewarded video.
class MyMenuScript : public Component {
    FURROW_COMPONENT(MyMenuScript)

public:
    static constexpr int kVideoReward = 1000;

    Ref<GameObject> MenuScene;
    Ref<GameObject> LevelSelection;
    Ref<GameObject> SettingsPopup;  // asks whether to withdraw the consent
    Ref<GameObject> GDPRPopup;
    Ref<GameObject> AccetptButton;
    Ref<GameObject> AfterAccetpt;
    Ref<GameObject> OkButton;
    Ref<GameObject> AfterOk;
    bool videoCheck = false;  // a rewarded video was started here and has not paid yet

    void Start() override;

    void OnWithdrawButtonClicked();
    void OnSettingsYesClicked();
    void OnSettingsNoClicked();
    void SetMode(int mode);
    void SetEnvironment(int environment);
    void SetTime(int dayTime);
    // The last choice of the chain: stores it and starts "Gameplay".
    void SetTraffic(int traffic);
    void Play();
    void playAd();
    void Back();
    void RateUS();
    void MoreApps();
    void RemoveAds();
    void RewardedVideo();
    // Pays once for the video started with RewardedVideo.
    void RewardedVideo_Completed();
};

}  // namespace furrow
