#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/sdk/RemoteConfig.h"

#include <optional>

namespace furrow {

// The four remote ad switches: fetched once per launch, kept in memory and
// mirrored in the preference store so the next launch starts from the last
// values received. One lives for the whole run.
class AdsRemoteConfigManager : public Component {
    FURROW_COMPONENT(AdsRemoteConfigManager)

public:
    static constexpr const char* HideAllAdsKey = "HideAllAds";
    static constexpr const char* AdmobKey = "Admob";
    static constexpr const char* MediationKey = "Mediation";
    static constexpr const char* AdTimerKey = "AdTimer";

    static AdsRemoteConfigManager* Instance(Engine& engine);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitilizeAndFetch();
    static void FetchConfiguration(Engine& engine);

    bool IsHideAd() const { return HideAllAds; }
    bool CanShowAdmobAd() const { return Admob; }
    bool CanShowMediationAd() const { return Mediation; }
    int AdTimerValue() const { return AdTimer; }

    static bool ConvertIntToBool(int value) { return value != 0; }
    static int ConvertBoolToInt(bool value) { return value ? 1 : 0; }

private:
    void UpdateAdsValuesToLastSaves();
    void UpdateAdsPrefValues();
    void ApplyConfig(const RemoteConfig::ConfigResponse& response);

    // Until a launch has read its mirrors: the mirrors' own defaults.
    bool HideAllAds = false;
    bool Admob = false;
    bool Mediation = true;
    int AdTimer = 0;
    std::optional<SdkEvent<RemoteConfig::ConfigResponse>::Token> fetchToken_;
};

}  // namespace furrow
