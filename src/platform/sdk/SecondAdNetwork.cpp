/*
 * Plays the part of an ad network whose outcomes come from settings and AdBehaviour. Initialize,
 * Load and Show return at once, and listeners hear the result later, from the main-thread queue or
 * from the display. A placement has to be initialised for, then loaded, then shown: initialized_
 * gates the other two calls, and loaded_ carries a placement from a successful Load to the Show
 * that uses it up. Load makes its checks when its delay has passed, whereas Show makes them inside
 * the call and posts only the report.
 */
#include "platform/sdk/SecondAdNetwork.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/MainThreadQueue.h"
#include "platform/sdk/AdBehaviour.h"
#include "platform/sdk/FullScreenAdDisplay.h"

namespace furrow {

// The switch has no default label, so a compiler can warn when a new enumerator lacks a name.
// Unknown and values outside the enum both end at the last return.
const char* SecondAdNetwork::Name(InitializationError error) {
    switch (error) {
    case InitializationError::InvalidArgument: return "INVALID_ARGUMENT";
    case InitializationError::InternalError: return "INTERNAL_ERROR";
    case InitializationError::Unknown: break;
    }
    return "UNKNOWN";
}

const char* SecondAdNetwork::Name(LoadError error) {
    switch (error) {
    case LoadError::NoFill: return "NO_FILL";
    case LoadError::NetworkError: return "NETWORK_ERROR";
    case LoadError::InitializeFailed: return "INITIALIZE_FAILED";
    case LoadError::InvalidArgument: return "INVALID_ARGUMENT";
    case LoadError::Unknown: break;
    }
    return "UNKNOWN";
}

const char* SecondAdNetwork::Name(ShowError error) {
    switch (error) {
    case ShowError::NotReady: return "NOT_READY";
    case ShowError::NoConnection: return "NO_CONNECTION";
    case ShowError::AlreadyShowing: return "ALREADY_SHOWING";
    case ShowError::InternalError: return "INTERNAL_ERROR";
    case ShowError::NotInitialized: return "NOT_INITIALIZED";
    case ShowError::Unknown: break;
    }
    return "UNKNOWN";
}

SecondAdNetwork::SecondAdNetwork(Engine& engine) : engine_(engine) {}

// Which behaviour a placement follows: the rewarded one by its setting name, any other as an interstitial.
const char* SecondAdNetwork::FormatOf(const std::string& placement) const {
    const std::string rewarded = engine_.Service<Settings>().GetString("ads.second.rewardedPlacement");
    return placement == rewarded ? AdBehaviour::kSecondRewarded : AdBehaviour::kSecondInterstitial;
}

void SecondAdNetwork::Initialize(const std::string& gameId, bool testMode, InitializationListener listener) {
    testMode_ = testMode;
    // The game id and listener are captured by value because the callback runs after Initialize
    // has returned. The object itself is captured as a pointer and has to be alive by then.
    engine_.mainThread().Post(0, "Second network initialisation", [this, gameId, listener = std::move(listener)] {
        // A failed call leaves initialized_ as it was, so an earlier success still holds.
        if (gameId.empty()) {
            if (listener.OnInitializationFailed)
                listener.OnInitializationFailed(InitializationError::InvalidArgument, "No game id.");
            return;
        }
        initialized_ = true;
        if (listener.OnInitializationComplete) listener.OnInitializationComplete();
    });
}

void SecondAdNetwork::Load(const std::string& placement, LoadListener listener) {
    // Settled at the call, so a change of the rewarded placement setting during the wait does not
    // affect this load.
    const char* format = FormatOf(placement);
    engine_.mainThread().Post(engine_.Service<AdBehaviour>().For(format).loadLatency, "Second network load",
                              [this, placement, format, listener = std::move(listener)] {
                                  AdBehaviour& behaviour = engine_.Service<AdBehaviour>();
                                  auto fail = [&](LoadError error, const char* message) {
                                      if (listener.OnFailedToLoad) listener.OnFailedToLoad(placement, error, message);
                                  };
                                  // The state at the end of the latency decides: an initialisation
                                  // that finishes during the wait is enough, and a connection lost
                                  // during it fails the load. The order of the checks picks the
                                  // error, so an uninitialised network that is also offline
                                  // reports InitializeFailed.
                                  if (!initialized_)
                                      return fail(LoadError::InitializeFailed, "The SDK is not initialised.");
                                  if (placement.empty()) return fail(LoadError::InvalidArgument, "No placement.");
                                  if (!behaviour.Reachable())
                                      return fail(LoadError::NetworkError, "The device is offline.");
                                  if (!behaviour.DrawFill(format))
                                      return fail(LoadError::NoFill, "No ad to fill the placement.");
                                  // Inserted before the listener is told, so OnAdLoaded may call
                                  // Show straight away. Loading the same placement twice still
                                  // leaves one entry, good for one show.
                                  loaded_.insert(placement);
                                  if (listener.OnAdLoaded) listener.OnAdLoaded(placement);
                              });
}

void SecondAdNetwork::Show(const std::string& placement, ShowListener listener) {
    AdBehaviour& behaviour = engine_.Service<AdBehaviour>();
    FullScreenAdDisplay& display = engine_.Service<FullScreenAdDisplay>();
    const char* format = FormatOf(placement);
    // Copies the placement and listener into the queued callback, since the references given to
    // Show may be gone when it runs. The raise argument picks the listener member to call.
    auto post = [this, placement, listener](const char* what, auto raise) {
        engine_.mainThread().Post(0, what, [placement, listener, raise] { raise(listener, placement); });
    };
    auto failWith = [&](ShowError error, std::string message) {
        post("Second network show failure", [error, message](const ShowListener& l, const std::string& p) {
            if (l.OnShowFailure) l.OnShowFailure(p, error, message);
        });
    };
    // These four checks leave loaded_ untouched, so after NoConnection or AlreadyShowing the same
    // placement can be shown later without another Load.
    if (!initialized_) return failWith(ShowError::NotInitialized, "The SDK is not initialised.");
    if (!IsLoaded(placement)) return failWith(ShowError::NotReady, "The placement is not loaded.");
    if (!behaviour.Reachable()) return failWith(ShowError::NoConnection, "The device is offline.");
    if (display.busy()) return failWith(ShowError::AlreadyShowing, "Another ad is showing.");
    // The ad is spent from here on, even if the next check makes the display fail; another Show
    // then reports NotReady until a new Load succeeds.
    loaded_.erase(placement);
    if (behaviour.DrawDisplayFailure(format))
        return failWith(ShowError::InternalError, "The ad could not be displayed.");
    post("Second network show start", [](const ShowListener& l, const std::string& p) {
        if (l.OnShowStart) l.OnShowStart(p);
    });
    display.Play(format, placement, [placement, listener](PlayerReaction reaction) {
        // Watch is the one reaction that counts as Completed; the others are reported as Skipped,
        // so code granting a reward has to look at the state.
        const ShowCompletionState state =
            reaction == PlayerReaction::Watch ? ShowCompletionState::Completed : ShowCompletionState::Skipped;
        if (listener.OnShowComplete) listener.OnShowComplete(placement, state);
    });
}

}  // namespace furrow
