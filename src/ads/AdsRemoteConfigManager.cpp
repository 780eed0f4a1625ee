/*
 * Loads the saved ad switches, asks the remote service for newer ones, and stores what a
 * successful fetch brings. Start reads the saved values first, so other components have something
 * to go by while the fetch runs, and the answer can replace them later through ApplyConfig. The
 * subscription is made before the fetch is asked for, so an answer cannot slip past it. The
 * members are the working copy; the preferences are read at start and written after a success.
 */
#include "ads/AdsRemoteConfigManager.h"

#include "ads/WhileAlive.h"
#include "core/PrefKeys.h"
#include "core/RunSingleton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"

namespace furrow {

AdsRemoteConfigManager* AdsRemoteConfigManager::Instance(Engine& engine) {
    return InstanceOf<AdsRemoteConfigManager>(engine);
}

void AdsRemoteConfigManager::Awake() { KeepFirstInstance(engine(), *this); }

void AdsRemoteConfigManager::Start() {
    if (Instance(engine()) != this) return;  // a copy on its way out
    UpdateAdsValuesToLastSaves();
    InitilizeAndFetch();
}

// A copy that left Start early never subscribed and has no token to remove.
void AdsRemoteConfigManager::OnDestroy() {
    if (fetchToken_) engine().Service<RemoteConfig>().FetchCompleted.Remove(*fetchToken_);
}

// With nothing saved yet, mediation is on, the other two switches are off and the timer is 0, the
// same as the members' initial values. Keep the two sets equal.
void AdsRemoteConfigManager::UpdateAdsValuesToLastSaves() {
    PreferenceStore& prefs = engine().prefs();
    HideAllAds = ConvertIntToBool(prefs.GetInt(PrefKeys::HideAllAds, 0));
    Admob = ConvertIntToBool(prefs.GetInt(PrefKeys::Admob, 0));
    Mediation = ConvertIntToBool(prefs.GetInt(PrefKeys::Mediation, 1));
    AdTimer = prefs.GetInt(PrefKeys::AdTimer, 0);
}

// May be called again by name. The token check then keeps a single subscription, so one answer is
// not applied and saved twice, while the fetch itself is repeated.
void AdsRemoteConfigManager::InitilizeAndFetch() {
    RemoteConfig& service = engine().Service<RemoteConfig>();
    service.SetEnvironmentID(engine().Service<Settings>().GetString("ads.remoteConfig.environmentId"));
    if (!fetchToken_)
        fetchToken_ = service.FetchCompleted.Add(WhileAlive(
            *this, [](AdsRemoteConfigManager& m, const RemoteConfig::ConfigResponse& r) { m.ApplyConfig(r); }));
    FetchConfiguration(engine());
}

// Needs no instance: the answer goes to whoever is subscribed to FetchCompleted.
void AdsRemoteConfigManager::FetchConfiguration(Engine& engine) {
    engine.Service<RemoteConfig>().FetchConfigs(RemoteConfig::UserAttributes{}, RemoteConfig::AppAttributes{});
}

// Only a fetch that succeeded replaces the switches: a failed one keeps the
// last good values saved, rather than turning the networks off next launch.
void AdsRemoteConfigManager::ApplyConfig(const RemoteConfig::ConfigResponse& response) {
    if (response.status != RemoteConfig::FetchStatus::Success) {
        log().Info("Remote ad configuration not fetched; keeping the saved switches");
        return;
    }
    const RemoteConfig& service = engine().Service<RemoteConfig>();
    // The second arguments stand in for values a successful answer lacks. Mediation falls back to
    // false here, unlike the true used when nothing has been saved yet.
    HideAllAds = service.GetBool(HideAllAdsKey, false);
    Admob = service.GetBool(AdmobKey, false);
    Mediation = service.GetBool(MediationKey, false);
    // MaxAdManager copies the timer once during its start-up, so a value that arrives after that
    // paces interstitials from the next launch.
    AdTimer = service.GetInt(AdTimerKey, 0);
    UpdateAdsPrefValues();
}

// One Save follows the four writes, because a Save syncs and is far dearer than a SetInt.
void AdsRemoteConfigManager::UpdateAdsPrefValues() {
    PreferenceStore& prefs = engine().prefs();
    prefs.SetInt(PrefKeys::HideAllAds, ConvertBoolToInt(HideAllAds));
    prefs.SetInt(PrefKeys::Admob, ConvertBoolToInt(Admob));
    prefs.SetInt(PrefKeys::Mediation, ConvertBoolToInt(Mediation));
    prefs.SetInt(PrefKeys::AdTimer, AdTimer);
    prefs.Save();
}

// The switches are exposed read-only, so a script can look at them but not make them differ from
// the saved copy.
FURROW_REGISTER(AdsRemoteConfigManager, [](auto& t) {
    using Remote = AdsRemoteConfigManager;
    t.Constant("HideAllAdsKey", Remote::HideAllAdsKey);
    t.Constant("AdmobKey", Remote::AdmobKey);
    t.Constant("MediationKey", Remote::MediationKey);
    t.Constant("AdTimerKey", Remote::AdTimerKey);
    t.ReadOnly("HideAllAds", &Remote::IsHideAd);
    t.ReadOnly("Admob", &Remote::CanShowAdmobAd);
    t.ReadOnly("Mediation", &Remote::CanShowMediationAd);
    t.ReadOnly("AdTimer", &Remote::AdTimerValue);
    t.ReadOnly("Instance", [](const Remote& r) { return Ref<Remote>(Remote::Instance(r.engine())); });
    t.Method("InitilizeAndFetch", &Remote::InitilizeAndFetch);
});

}  // namespace furrow
