/*
 * Plays the part of an ad network: it answers loads, hands out banner views and passes on app
 * state changes. Initialize, Load and NotifyAppState only post a task to the main-thread queue, so
 * their callbacks never run inside the call itself. Load asks AdBehaviour for the delay and, when
 * the task runs, whether an ad is found. Banner views belong to the caller; the network keeps weak
 * references to list those on screen. The posted tasks capture this, so the network must still
 * exist when they run.
 */
#include "platform/sdk/AdNetwork.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/MainThreadQueue.h"
#include "platform/sdk/AdBehaviour.h"

namespace furrow {

namespace {

const char* BehaviourName(AdNetworkFormat format) {
    switch (format) {
    case AdNetworkFormat::Interstitial: return AdBehaviour::kNetworkInterstitial;
    case AdNetworkFormat::Rewarded: return AdBehaviour::kNetworkRewarded;
    case AdNetworkFormat::RewardedInterstitial: return AdBehaviour::kNetworkRewardedInterstitial;
    case AdNetworkFormat::AppOpen: return AdBehaviour::kNetworkAppOpen;
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new format lacks a case.
    return AdBehaviour::kNetworkInterstitial;
}

}  // namespace

const char* AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

AdNetwork::AdNetwork(Engine& engine) : engine_(engine) {}

void AdNetwork::Initialize(std::function<void()> onInitialized) {
    engine_.mainThread().Post(0, "Ad network initialisation", [this, onInitialized = std::move(onInitialized)] {
        // Set before the callback, so code run by it already sees initialized() as true. Until the
        // queue runs the task, it stays false.
        initialized_ = true;
        if (onInitialized) onInitialized();
    });
}

void AdNetwork::Load(AdNetworkFormat format, const std::string& unitId, const AdRequest&, LoadCallback completed) {
    // Points to a constant that lives as long as the program, so the task can capture the bare
    // pointer.
    const char* name = BehaviourName(format);
    // Numbered at the call and not at the answer, so numbers follow the order of requests; a load
    // that fails uses one up too.
    const int response = ++responses_;
    engine_.mainThread().Post(engine_.Service<AdBehaviour>().For(name).loadLatency, "Ad network load",
                              [this, format, name, unitId, response, completed = std::move(completed)] {
                                  // Without a callback no ad is made and no random number is
                                  // drawn.
                                  if (!completed) return;
                                  AdBehaviour& behaviour = engine_.Service<AdBehaviour>();
                                  // An empty unit id and a missing connection are answered before
                                  // the draw, so such loads leave the random stream where it was.
                                  // Both are judged when the latency has passed: a device that
                                  // goes offline during the wait fails the load.
                                  if (unitId.empty())
                                      return completed(nullptr, AdError{"Invalid request: no ad unit id."});
                                  if (!behaviour.Reachable())
                                      return completed(nullptr, AdError{"Network error: the device is offline."});
                                  if (!behaviour.DrawFill(name)) return completed(nullptr, AdError{"No fill."});
                                  // For example "network-rewarded unit-a response 3".
                                  const std::string info =
                                      std::string(name) + " " + unitId + " response " + std::to_string(response);
                                  completed(std::make_shared<AdNetworkAd>(engine_, format, unitId, info), std::nullopt);
                              });
}

std::shared_ptr<AdNetworkBannerView> AdNetwork::CreateBannerView(const std::string& unitId, AdSize size,
                                                                 AdPosition position) {
    auto view = std::make_shared<AdNetworkBannerView>(engine_, unitId, size, position);
    // Drops the views their owners have let go, so the list does not grow with every banner ever
    // made.
    std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
    banners_.push_back(view);
    return view;
}

std::vector<std::shared_ptr<const AdNetworkBannerView>> AdNetwork::BannersOnScreen() const {
    std::vector<std::shared_ptr<const AdNetworkBannerView>> shown;
    // lock() yields null for a view that is gone. The result holds shared references, so the
    // listed views stay alive while the caller uses them.
    for (const auto& weak : banners_)
        if (auto view = weak.lock(); view && view->onScreen()) shown.push_back(view);
    return shown;
}

std::string AdNetwork::TestAdUnitId(const std::string& format) const {
    return engine_.Service<Settings>().GetString("sdk.adNetwork.testIds." + format);
}

void AdNetwork::NotifyAppState(AppState state) {
    // Each task carries its own state, so going to the background and straight back raises two
    // events, not one with the latest state.
    engine_.mainThread().Post(0, "Ad network app state", [this, state] { AppStateChanged.Raise(state); });
}

}  // namespace furrow
