/*
 * Runs ads from two networks and falls back to the other one when the network that adPriority
 * prefers has nothing ready. Awake fills and chooses the ad unit ids, then StartUp initializes
 * both networks and requests the first ads in spaced steps. A show request either displays a
 * loaded ad or starts a load, and the close handlers request the replacement. The two networks
 * share one pending reward callback, onRewardedVideoCompleteEvent, which is paid or dropped when
 * the ad ends. Network callbacks receive the manager through WhileAlive instead of capturing this.
 */
#include "ads/MyAdsManager.h"

#include "ads/AdEventLog.h"
#include "ads/AdsRemoteConfigManager.h"
#include "ads/WhileAlive.h"
#include "core/PrefKeys.h"
#include "core/RunSingleton.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/Analytics.h"

#include <sstream>

namespace furrow {

namespace {

// Compared with systemMemorySize() in SetAdIds by a strict "greater than": a device reporting 2048
// still gets the twoGb ids, one reporting 2049 gets the aboveTwoGb ids.
constexpr int kTwoGigabytes = 2048;

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

MyAdsManager* MyAdsManager::Instance(Engine& engine) { return AdoptInstance<MyAdsManager>(engine); }

void MyAdsManager::Awake() {
    // A second copy stops here, before it changes any network setting or id.
    if (!KeepFirstInstance(engine(), *this)) return;
    // The ad handlers change members such as _rewardedAd without a lock, so the network is told to
    // raise its events on the main thread before StartUp requests any ad.
    engine().Service<AdNetwork>().SetRaiseAdEventsOnMainThread(true);
    // Must come before SetAdIds, which copies the chosen ids out of the fields filled here; in the
    // other order an id left empty in the scene would be copied while still empty.
    FillIdsFromSettings();
    SetAdIds();
}

// The early return in Awake ends only Awake, so the instance is checked again here. Without the
// check a second copy would initialize both networks and request its own set of ads.
void MyAdsManager::Start() {
    if (InstanceOf<MyAdsManager>(engine()) != this) return;  // a copy on its way out
    StartCoroutine("StartUp", StartUp());
}

void MyAdsManager::OnDestroy() {
    // The token is set only once LoadAllAds has subscribed; while it is empty there is nothing to
    // remove.
    if (appStateToken_) engine().Service<AdNetwork>().AppStateChanged.Remove(*appStateToken_);
}

// Pairs each id field with its settings key. The table holds pointers to the members, so the loop
// below writes straight into them.
void MyAdsManager::FillIdsFromSettings() {
    const Settings& settings = engine().Service<Settings>();
    const std::pair<std::string*, const char*> ids[] = {
        {&appID, "ads.network.appId"},
        {&twoGbAdmobBannerId, "ads.network.twoGbBannerId"},
        {&aboveTwoGbadmobBannerId, "ads.network.aboveTwoGbBannerId"},
        {&twoGbAdmobInterstitalId, "ads.network.twoGbInterstitialId"},
        {&aboveTwoGbadmobInterstitalId, "ads.network.aboveTwoGbInterstitialId"},
        {&admobRewardedId, "ads.network.rewardedId"},
        {&admobRewardedInterstitialId, "ads.network.rewardedInterstitialId"},
        {&admobAppOpenId, "ads.network.appOpenId"},
        {&admobRectBannerId, "ads.network.rectBannerId"},
        {&orvoId, "ads.second.gameId"},
        {&orvoInterstitalId, "ads.second.interstitialPlacement"},
        {&orvoRewardedId, "ads.second.rewardedPlacement"},
    };
    // A value set in the scene wins; the settings only fill fields that are still empty.
    for (const auto& [field, key] : ids)
        if (field->empty()) *field = settings.GetString(key);
}

// Only a stored 1 turns ads off; a missing preference reads as 0, which leaves them on.
// Interstitial requests and loads ask this, rewarded ones do not.
bool MyAdsManager::NoAds() const { return engine().prefs().GetInt(PrefKeys::No_Ads, 0) == 1; }

// Every state other than NotReachable counts as online, whatever the kind of connection.
bool MyAdsManager::Reachable() const {
    return engine().Service<Application>().internetReachability() != NetworkReachability::NotReachable;
}

void MyAdsManager::ChangePriority() {
    adPriority = adPriority == AdPriority::Admob ? AdPriority::Orvo : AdPriority::Admob;
}

// Decides which ids the load methods use. Live ads pick the interstitial and banner units by
// device memory; the test branch replaces the first network's ids with that network's own test
// units.
void MyAdsManager::SetAdIds() {
    if (adType == AdsType::LiveAds) {
        const bool aboveTwoGb = engine().Service<Application>().systemMemorySize() > kTwoGigabytes;
        // With 3072 reported, both the interstitial and the banner come from the aboveTwoGb
        // fields; with 1024, both come from the twoGb fields.
        admobInterstitalId = aboveTwoGb ? aboveTwoGbadmobInterstitalId : twoGbAdmobInterstitalId;
        admobBannerId = aboveTwoGb ? aboveTwoGbadmobBannerId : twoGbAdmobBannerId;
        rewardedInterstitalId = admobRewardedInterstitialId;
        return;
    }
    // These assignments overwrite what the scene or the settings supplied. The orvo ids stay as
    // they are, because the second network is switched to test mode by a flag in InitializeAdSdks.
    const AdNetwork& network = engine().Service<AdNetwork>();
    appID = network.TestAdUnitId("appId");
    admobInterstitalId = network.TestAdUnitId("interstitial");
    admobBannerId = network.TestAdUnitId("banner");
    admobRewardedId = network.TestAdUnitId("rewarded");
    admobRewardedInterstitialId = network.TestAdUnitId("rewardedInterstitial");
    admobAppOpenId = network.TestAdUnitId("appOpen");
    // Reuses the test banner unit, so it has to follow the assignment of admobBannerId above.
    admobRectBannerId = admobBannerId;
}

// Checks the active scene once per frame. If the menu is already active the loop body never runs
// and the event goes out at once.
Routine MyAdsManager::SendMainMenuStarted() {
    // The event names the menu: it waits for the menu scene (past the boot
    // scene, or past a level the game was started in).
    while (engine().scenes().activeScene().name != SceneNames::MyMenu) co_await NextFrame();
    engine().Service<Analytics>().LogEvent("main_menu_started", "main_menu_started", "started");
}

// Spreads start-up over several real-time waits so that initialization and the loads do not all
// fall into one frame. The order matters: both networks are initialized before anything is
// requested from them.
Routine MyAdsManager::StartUp() {
    // The switch is read once, from the values saved by the last run.
    AdsRemoteConfigManager* remote = AdsRemoteConfigManager::Instance(engine());
    if (!remote) log().Warning("No remote ad configuration: the ad network stays off this run");
    // The null test comes first and short-circuits, so CanShowAdmobAd is never called without a
    // configuration. Either way out still starts the menu event, which therefore does not depend
    // on ads being enabled.
    if (!remote || !remote->CanShowAdmobAd()) {
        StartCoroutine("SendMainMenuStarted", SendMainMenuStarted());
        co_return;
    }
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    InitializeAdSdks();
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    LoadAdmobInterstitialAd();
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    LoadAdmobRewardedAd();
    ShowBanner();
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    LoadOrvoInterstitial();
    LoadOrvoRewarded();
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    // Reached after six waits of constantDelay_Zero_Two, so on this path the menu event cannot be
    // sent earlier than that, even if the menu is already open.
    StartCoroutine("SendMainMenuStarted", SendMainMenuStarted());
}

// Follows the same order as StartUp but does not ask the remote switch and shows no banner. It
// also loads the app open ad and subscribes to app state changes.
Routine MyAdsManager::LoadAllAds() {
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    InitializeAdSdks();
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    LoadAdmobInterstitialAd();
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    LoadAdmobRewardedAd();
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    LoadOrvoInterstitial();
    LoadOrvoRewarded();
    LoadAppOpenAd();
    // The stored token keeps a second run from adding the handler twice, which would call
    // OnAppStateChanged twice per change. OnDestroy removes the subscription through the same
    // token.
    if (!appStateToken_)
        appStateToken_ = engine().Service<AdNetwork>().AppStateChanged.Add(
            WhileAlive(*this, [](MyAdsManager& m, AppState state) { m.OnAppStateChanged(state); }));
}

// Starts both networks. Their results come back through the callbacks, so returning from here does
// not mean that either network is ready.
void MyAdsManager::InitializeAdSdks() {
    engine().Service<AdNetwork>().Initialize(WhileAlive(*this, [](MyAdsManager& m) { m.log().Info("Initialized"); }));
    SecondAdNetwork::InitializationListener listener;
    listener.OnInitializationComplete = WhileAlive(*this, [](MyAdsManager& m) { m.OnInitializationComplete(); });
    listener.OnInitializationFailed =
        WhileAlive(*this, [](MyAdsManager& m, SecondAdNetwork::InitializationError error, const std::string& message) {
            m.OnInitializationFailed(error, message);
        });
    // Test mode for the second network is this flag, derived from the same adType that selects the
    // first network's test units in SetAdIds.
    engine().Service<SecondAdNetwork>().Initialize(orvoId, adType == AdsType::TestAds, std::move(listener));
}

// --- interstitial and rewarded by priority ----------------------------------------

void MyAdsManager::ShowInterstitialAds() {
    // With ads turned off or no connection the request ends here, with nothing shown and no load
    // started.
    if (NoAds() || !Reachable()) return;
    if (adPriority == AdPriority::Admob) {
        log().Info("1");
        if (_interstitialAd && _interstitialAd->CanShowAd()) {
            log().Info("1.1");
            ShowAdmobInterstitialAd();
        } else {
            log().Info("1.2");
            // The fallback either shows the second network's ad or starts loading one, and the
            // preferred ad is requested again right after. If neither network is ready, this
            // request shows nothing but leaves both loading.
            ShowOrvoInterstitial();
            LoadAdmobInterstitialAd();
        }
        return;
    }
    log().Info("2");
    if (IsOrvoInterstitialAvailable()) {
        log().Info("2.1");
        ShowOrvoInterstitial();
    } else {
        log().Info("2.2");
        // Mirror of the branch above: ShowAdmobInterstitialAd starts its own load when it has no
        // ad ready, and the preferred second network is asked for a new one afterwards.
        ShowAdmobInterstitialAd();
        LoadOrvoInterstitial();
    }
}

void MyAdsManager::ShowRewardedVideo(AdCallback rewardedFuction) {
    // Returns before the callback is stored: offline, the new request is dropped without being run
    // and an earlier pending one stays untouched.
    if (!Reachable()) return;
    log().Info(adPriority == AdPriority::Admob ? "Admob" : "Orvo");
    // There is one slot for both networks, so a new request replaces the pending one. It is stored
    // before any show call because the ad's end handler reads it from here.
    onRewardedVideoCompleteEvent = std::move(rewardedFuction);
    // A second tap while the ad plays: that ad pays the new request. Reloading
    // now would destroy it on screen, and neither request would be paid.
    if (_rewardedAd && _rewardedAd->showing()) return log().Info("Rewarded ad is already on screen.");
    if (adPriority == AdPriority::Admob) {
        if (_rewardedAd && _rewardedAd->CanShowAd()) {
            ShowAdmobRewardedAd();
        } else {
            // The callback is already stored, so the second network's completion pays the same
            // request the first network would have paid.
            ShowOrvoRewardedVideo();
            LoadAdmobRewardedAd();
            log().Error("Rewarded ad is not ready yet.");
        }
        return;
    }
    if (IsOrvoRewardedAvailable()) {
        ShowOrvoRewardedVideo();
    } else {
        ShowAdmobRewardedAd();
        LoadOrvoRewarded();
    }
}

// Shows the held ad or starts a load. A load started here does not show its ad when it arrives;
// that takes another request.
void MyAdsManager::ShowAdmobInterstitialAd() {
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        log().Info("Showing interstitial ad.");
        _interstitialAd->Show();
        return;
    }
    LoadAdmobInterstitialAd();
    log().Error("Interstitial ad is not ready yet.");
}

void MyAdsManager::ShowAdmobRewardedAd() {
    if (_rewardedAd && _rewardedAd->CanShowAd()) {
        log().Info("Showing rewarded ad.");
        // Cleared before each showing so that a reward noted for an earlier ad cannot pay for this
        // one.
        rewardedEarned_ = false;
        // The reward event only sets the flag; payment waits for the close handler in
        // RegisterRewardedHandlers, when the ad has left the screen.
        _rewardedAd->Show(WhileAlive(*this, [](MyAdsManager& m, const Reward& reward) {
            m.log().Info("Rewarded ad granted a reward: " + Number(reward.amount) + " " + reward.type);
            m.rewardedEarned_ = true;
        }));
        return;
    }
    LoadAdmobRewardedAd();
    log().Error("Rewarded ad is not ready yet.");
}

void MyAdsManager::LoadAdmobInterstitialAd() {
    // Returns before the held ad is destroyed, and also skips the rewarded interstitial load at
    // the end of this method.
    if (NoAds()) return;
    // The old ad goes before the new one is requested. Until OnInterstitialLoaded stores a
    // replacement, _interstitialAd is null and show requests take the "not ready" path.
    DestroyAdmobInterstitialAd();
    log().Info("Loading interstitial ad.");
    engine().Service<AdNetwork>().Load(
        AdNetworkFormat::Interstitial, admobInterstitalId, AdRequest{},
        WhileAlive(*this, [](MyAdsManager& m, std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error) {
            m.OnInterstitialLoaded(std::move(ad), std::move(error));
        }));
    // Every path that reloads the interstitial, including its close and failure handlers,
    // refreshes the rewarded interstitial as well.
    LoadRewardedInterstitialAd();
}

// Destroys the held ad without asking whether it is on screen, so callers have to rule that out
// first, as ShowRewardedVideo does with showing().
void MyAdsManager::LoadAdmobRewardedAd() {
    DestroyAdmobRewardedAd();
    log().Info("Loading rewarded ad.");
    engine().Service<AdNetwork>().Load(
        AdNetworkFormat::Rewarded, admobRewardedId, AdRequest{},
        WhileAlive(*this, [](MyAdsManager& m, std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error) {
            m.OnRewardedLoaded(std::move(ad), std::move(error));
        }));
}

// Does nothing when no ad is held, so loads can call it unconditionally. Destroy is called on the
// ad before the pointer is dropped, since other shared owners could otherwise keep it undestroyed.
void MyAdsManager::DestroyAdmobInterstitialAd() {
    if (!_interstitialAd) return;
    log().Info("Destroying interstitial ad.");
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void MyAdsManager::DestroyAdmobRewardedAd() {
    if (!_rewardedAd) return;
    log().Info("Destroying rewarded ad.");
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

// Stores the ad only if there is no error and the pointer is set. A failed load is not repeated
// here; a later show request that finds no ad ready starts the next one.
void MyAdsManager::OnInterstitialLoaded(std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error) {
    if (error) return log().Error("Interstitial ad failed to load an ad with error : " + error->ToString());
    if (!ad) return log().Error("Unexpected error: Interstitial load event fired with null ad and null error.");
    log().Info("Interstitial ad loaded with response : " + ad->GetResponseInfo());
    // Loads can overlap: if two requests are pending, the first result is stored and the second
    // arrives here with _interstitialAd set again. The earlier ad is destroyed before its pointer
    // is overwritten.
    DestroyAdmobInterstitialAd();
    _interstitialAd = std::move(ad);
    RegisterInterstitialHandlers(_interstitialAd);
}

// Works like OnInterstitialLoaded, except that a new ad arriving while the held one is on screen
// is itself destroyed, leaving the held ad and its handlers in place.
void MyAdsManager::OnRewardedLoaded(std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error) {
    if (error) return log().Error("Rewarded ad failed to load an ad with error : " + error->ToString());
    if (!ad) return log().Error("Unexpected error: Rewarded load event fired with null ad and null error.");
    log().Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    // The ad on screen still has to close and pay; its close loads the next one.
    if (_rewardedAd && _rewardedAd->showing()) return ad->Destroy();
    DestroyAdmobRewardedAd();
    _rewardedAd = std::move(ad);
    RegisterRewardedHandlers(_rewardedAd);
}

// A paid event arrives while the ad is still on screen: reloading then would
// destroy it, so the next ad is only requested once it closed or failed.
void MyAdsManager::RegisterInterstitialHandlers(const std::shared_ptr<AdNetworkAd>& ad) {
    LogRoutineAdEvents(*this, *ad, "Interstitial ad");
    // Handlers are added to the ad object, not to the manager, so every newly loaded ad needs its
    // own registration.
    ad->OnAdFullScreenContentClosed.Add(WhileAlive(*this, [](MyAdsManager& m) {
        m.log().Info("Interstitial ad full screen content closed.");
        m.LoadAdmobInterstitialAd();
    }));
    ad->OnAdFullScreenContentFailed.Add(WhileAlive(*this, [](MyAdsManager& m, const AdError& error) {
        m.log().Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
        m.LoadAdmobInterstitialAd();
    }));
}

// The reward is paid at the close only when the network's reward event came
// first (the player watched to the end); a close without it drops the request.
void MyAdsManager::RegisterRewardedHandlers(const std::shared_ptr<AdNetworkAd>& ad) {
    LogRoutineAdEvents(*this, *ad, "Rewarded ad");
    ad->OnAdFullScreenContentClosed.Add(WhileAlive(*this, [](MyAdsManager& m) {
        // Reads and clears the flag in one step. Reward then close finds true and pays; a close
        // alone finds false and empties the request, so a later ad cannot pay for it.
        if (std::exchange(m.rewardedEarned_, false)) m.DeliverRewardedVideo();
        else m.onRewardedVideoCompleteEvent = {};
        m.log().Info("Rewarded ad full screen content closed.");
        // Destroys the ad that just closed and requests the next, after the reward has been
        // handled.
        m.LoadAdmobRewardedAd();
    }));
    ad->OnAdFullScreenContentFailed.Add(WhileAlive(*this, [](MyAdsManager& m, const AdError& error) {
        m.log().Error("Rewarded ad failed to open full screen content with error : " + error.ToString());
        m.LoadAdmobRewardedAd();
    }));
}

// Cleared before it runs, so a reward that asks for the next ad keeps that request.
void MyAdsManager::DeliverRewardedVideo() {
    const AdCallback reward = std::exchange(onRewardedVideoCompleteEvent, AdCallback());
    // An empty callback is skipped silently; the message appears only when a stored callback
    // reports through Run that it could not be carried out.
    if (!reward.empty() && !reward.Run()) log().Info("Reward dropped: the screen that asked for it is gone");
}

// --- the second network ------------------------------------------------------------------

SecondAdNetwork::LoadListener MyAdsManager::OrvoLoadListener() {
    SecondAdNetwork::LoadListener listener;
    listener.OnAdLoaded = WhileAlive(*this, [](MyAdsManager& m, const std::string& id) { m.OnOrvoAdsAdLoaded(id); });
    listener.OnFailedToLoad =
        WhileAlive(*this, [](MyAdsManager& m, const std::string& id, SecondAdNetwork::LoadError error,
                             const std::string& message) { m.OnOrvoAdsFailedToLoad(id, error, message); });
    return listener;
}

// Built anew for each Show call. OnShowComplete is the one that can pay a reward, and it passes on
// the completion state so that an unfinished video can be told from a finished one.
SecondAdNetwork::ShowListener MyAdsManager::OrvoShowListener() {
    SecondAdNetwork::ShowListener listener;
    listener.OnShowFailure =
        WhileAlive(*this, [](MyAdsManager& m, const std::string& id, SecondAdNetwork::ShowError error,
                             const std::string& message) { m.OnOrvoAdsShowFailure(id, error, message); });
    listener.OnShowStart = WhileAlive(*this, [](MyAdsManager& m, const std::string& id) { m.OnOrvoAdsShowStart(id); });
    listener.OnShowClick = WhileAlive(*this, [](MyAdsManager& m, const std::string& id) { m.OnOrvoAdsShowClick(id); });
    listener.OnShowComplete =
        WhileAlive(*this, [](MyAdsManager& m, const std::string& id, SecondAdNetwork::ShowCompletionState state) {
            m.OnOrvoAdsShowComplete(id, state);
        });
    return listener;
}

void MyAdsManager::LoadOrvoInterstitial() {
    engine().Service<SecondAdNetwork>().Load(orvoInterstitalId, OrvoLoadListener());
}
void MyAdsManager::LoadOrvoRewarded() { engine().Service<SecondAdNetwork>().Load(orvoRewardedId, OrvoLoadListener()); }

// Shows only if an ad is available, otherwise requests one for a later call; the current request
// then shows nothing from this network.
void MyAdsManager::ShowOrvoInterstitial() {
    if (IsOrvoInterstitialAvailable()) engine().Service<SecondAdNetwork>().Show(orvoInterstitalId, OrvoShowListener());
    else LoadOrvoInterstitial();
}

// Same pattern as the interstitial, with the reward settled later in OnOrvoAdsShowComplete.
void MyAdsManager::ShowOrvoRewardedVideo() {
    if (IsOrvoRewardedAvailable()) engine().Service<SecondAdNetwork>().Show(orvoRewardedId, OrvoShowListener());
    else LoadOrvoRewarded();
}

void MyAdsManager::OnOrvoAdsAdLoaded(const std::string& adUnitId) { log().Info("Ad Loaded: " + adUnitId); }

void MyAdsManager::OnOrvoAdsFailedToLoad(const std::string& adUnitId, SecondAdNetwork::LoadError error,
                                         const std::string& message) {
    log().Info("Error loading Ad Unit " + adUnitId + ": " + SecondAdNetwork::Name(error) + " - " + message);
}

void MyAdsManager::OnOrvoAdsShowFailure(const std::string& adUnitId, SecondAdNetwork::ShowError error,
                                        const std::string& message) {
    log().Info("Error showing Ad Unit " + adUnitId + ": " + SecondAdNetwork::Name(error) + " - " + message);
    // Both placements are requested again, whichever of them failed.
    LoadOrvoInterstitial();
    LoadOrvoRewarded();
}

// One reward per request, and only for a rewarded placement watched to the end.
void MyAdsManager::OnOrvoAdsShowComplete(const std::string& adUnitId,
                                         SecondAdNetwork::ShowCompletionState showCompletionState) {
    const bool completed = showCompletionState == SecondAdNetwork::ShowCompletionState::Completed;
    // Compared with the configured placement, so finishing an interstitial can never pay a
    // rewarded request.
    if (adUnitId == orvoRewardedId) {
        if (completed) {
            log().Info("Orvo Ads Rewarded Ad Completed");
            // Pays first and then requests the next video. DeliverRewardedVideo empties the slot,
            // so a repeated completion finds no callback to run.
            DeliverRewardedVideo();
            LoadOrvoRewarded();
        } else {
            // The video was not finished: the request is emptied so that a later completed ad
            // cannot pay it.
            onRewardedVideoCompleteEvent = {};
        }
    }
    if (adUnitId == orvoInterstitalId && completed) {
        log().Info("Orvo Ads Interstitial Ad Completed");
        LoadOrvoInterstitial();
    }
}

// The registered texts are separate string literals, so renaming an enumerator leaves the text
// unchanged, and any text added here has to be paired with its value by hand.
FURROW_REGISTER_ENUM(AdsType, {"TestAds", AdsType::TestAds}, {"LiveAds", AdsType::LiveAds});
FURROW_REGISTER_ENUM(AdPriority, {"Admob", AdPriority::Admob}, {"Orvo", AdPriority::Orvo});
FURROW_REGISTER_ENUM(AdPosition, {"Top", AdPosition::Top}, {"Bottom", AdPosition::Bottom},
                     {"TopLeft", AdPosition::TopLeft}, {"TopRight", AdPosition::TopRight},
                     {"BottomLeft", AdPosition::BottomLeft}, {"BottomRight", AdPosition::BottomRight},
                     {"Center", AdPosition::Center});

// Exposes fields and methods under literal names that do not follow a rename of the member.
// ShowRewardedVideo, which takes an AdCallback, is not in the list.
FURROW_REGISTER(MyAdsManager, [](auto& t) {
    // Looks the manager up through Instance on each read and uses m only to reach the engine, so
    // the result need not be m itself.
    t.ReadOnly("instance", [](const MyAdsManager& m) { return Ref<MyAdsManager>(MyAdsManager::Instance(m.engine())); });
    t.Field("rewardedInterstitalId", &MyAdsManager::rewardedInterstitalId);
    t.Field("adType", &MyAdsManager::adType);
    t.Field("adPriority", &MyAdsManager::adPriority);
    t.Field("bannerPosition", &MyAdsManager::bannerPosition);
    t.Field("appID", &MyAdsManager::appID);
    t.Field("twoGbAdmobBannerId", &MyAdsManager::twoGbAdmobBannerId);
    t.Field("aboveTwoGbadmobBannerId", &MyAdsManager::aboveTwoGbadmobBannerId);
    t.Field("twoGbAdmobInterstitalId", &MyAdsManager::twoGbAdmobInterstitalId);
    t.Field("aboveTwoGbadmobInterstitalId", &MyAdsManager::aboveTwoGbadmobInterstitalId);
    t.Field("admobRewardedId", &MyAdsManager::admobRewardedId);
    t.Field("admobRewardedInterstitialId", &MyAdsManager::admobRewardedInterstitialId);
    t.Field("admobAppOpenId", &MyAdsManager::admobAppOpenId);
    t.Field("admobBannerId", &MyAdsManager::admobBannerId);
    t.Field("admobRectBannerId", &MyAdsManager::admobRectBannerId);
    t.Field("admobInterstitalId", &MyAdsManager::admobInterstitalId);
    t.Field("orvoId", &MyAdsManager::orvoId);
    t.Field("orvoInterstitalId", &MyAdsManager::orvoInterstitalId);
    t.Field("orvoRewardedId", &MyAdsManager::orvoRewardedId);
    t.Method("ChangePriority", &MyAdsManager::ChangePriority);
    t.Method("ShowInterstitialAds", &MyAdsManager::ShowInterstitialAds);
    t.Method("ShowBanner", &MyAdsManager::ShowBanner);
    t.Method("HideBanner", &MyAdsManager::HideBanner);
    t.Method("HideRectBanner", &MyAdsManager::HideRectBanner);
    t.Method("LoadAppOpenAd", &MyAdsManager::LoadAppOpenAd);
    t.Method("ShowAppOpenAd", &MyAdsManager::ShowAppOpenAd);
});

}  // namespace furrow
