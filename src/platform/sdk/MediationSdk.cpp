/*
 * Simulates a mediation SDK whose full-screen ads and views are identified by format or kind
 * together with a unit id. AdBehaviour decides how loads and shows turn out, and the answers are
 * raised on the event set of that format or kind, from the main-thread queue or the display's
 * closing callback. Load puts a key into ready_ and Show takes it out; views_ keeps each view's
 * position, colour, visibility and loaded state. A full-screen load succeeds only once
 * InitializeSdk has taken effect. Queued callbacks capture the SDK by plain pointer, so it must
 * outlive them.
 */
#include "platform/sdk/MediationSdk.h"

#include "platform/engine/Engine.h"
#include "platform/engine/time/MainThreadQueue.h"
#include "platform/sdk/AdBehaviour.h"
#include "platform/sdk/FullScreenAdDisplay.h"

namespace furrow {

namespace {

constexpr double kImpressionRevenue = 0.0015;

const char* BehaviourName(MediationSdk::Format format) {
    switch (format) {
    case MediationSdk::Format::Interstitial: return AdBehaviour::kMediationInterstitial;
    case MediationSdk::Format::Rewarded: return AdBehaviour::kMediationRewarded;
    case MediationSdk::Format::RewardedInterstitial: return AdBehaviour::kMediationRewardedInterstitial;
    }
    return AdBehaviour::kMediationInterstitial;
}

const char* BehaviourName(MediationSdk::ViewKind kind) {
    return kind == MediationSdk::ViewKind::Banner ? AdBehaviour::kMediationBanner : AdBehaviour::kMediationMRec;
}

}  // namespace

const char* MediationSdk::Name(ErrorCode code) {
    // Unspecified and values outside the enum both reach the return after the switch.
    switch (code) {
    case ErrorCode::NoFill: return "NoFill";
    case ErrorCode::NoNetwork: return "NoNetwork";
    case ErrorCode::AdLoadFailed: return "AdLoadFailed";
    case ErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case ErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
    case ErrorCode::Unspecified: break;
    }
    return "Unspecified";
}

MediationSdk::MediationSdk(Engine& engine) : engine_(engine) {}

MediationSdk::FormatEvents& MediationSdk::Events(Format format) {
    // Interstitial shares the final return with values outside the enum, so the function has a set
    // to return for every input.
    switch (format) {
    case Format::Rewarded: return rewarded_;
    case Format::RewardedInterstitial: return rewardedInterstitial_;
    case Format::Interstitial: break;
    }
    return interstitial_;
}

MediationSdk::ViewEvents& MediationSdk::Events(ViewKind kind) { return kind == ViewKind::Banner ? banner_ : mrec_; }

void MediationSdk::InitializeSdk() {
    // The key has to be set before this call. Without it nothing is queued, and neither the flag
    // nor the event changes anything for waiting callers.
    if (sdkKey_.empty()) {
        engine_.log().Warning("Mediation SDK: no SDK key is set; not initialising");
        return;
    }
    engine_.mainThread().Post(0, "Mediation SDK initialisation", [this] {
        // Set before the event, so a handler that starts loading at once finds the SDK
        // initialised.
        initialized_ = true;
        OnSdkInitializedEvent.Raise();
    });
}

void MediationSdk::Load(Format format, const std::string& unit) {
    const char* name = BehaviourName(format);
    // Only the latency is looked up now; the result is decided when the wait is over. A device
    // that goes offline during the wait therefore gets NoNetwork.
    engine_.mainThread().Post(engine_.Service<AdBehaviour>().For(name).loadLatency, "Mediation load",
                              [this, format, name, unit] {
                                  AdBehaviour& behaviour = engine_.Service<AdBehaviour>();
                                  FormatEvents& events = Events(format);
                                  ErrorInfo error;
                                  // Tested after the wait, so a load requested before
                                  // initialisation has finished can still succeed. The fill is
                                  // drawn last, only for a load that nothing else stops.
                                  if (!initialized_ || unit.empty())
                                      error = {ErrorCode::AdLoadFailed, "Not initialised or no unit."};
                                  else if (!behaviour.Reachable())
                                      error = {ErrorCode::NoNetwork, "The device is offline."};
                                  else if (!behaviour.DrawFill(name)) error = {ErrorCode::NoFill, "No fill."};
                                  // An empty message means success here and in Show, so every
                                  // error set above needs a text.
                                  if (!error.Message.empty()) return events.OnAdLoadFailedEvent.Raise(unit, error);
                                  // Inserted before the event, so a handler may call Show straight
                                  // away. Two loads of a unit that finish before a show still
                                  // allow only one show, because Show erases the key.
                                  ready_.insert({format, unit});
                                  events.OnAdLoadedEvent.Raise(unit, AdInfo{unit, kImpressionRevenue});
                              });
}

bool MediationSdk::IsReady(Format format, const std::string& unit) const { return ready_.count({format, unit}) > 0; }

void MediationSdk::Show(Format format, const std::string& unit, const std::string&, const std::string&) {
    AdBehaviour& behaviour = engine_.Service<AdBehaviour>();
    FullScreenAdDisplay& display = engine_.Service<FullScreenAdDisplay>();
    const char* name = BehaviourName(format);
    const AdInfo info{unit, kImpressionRevenue};
    ErrorInfo error;
    // Readiness is checked first, so a unit that was not loaded reports FullscreenAdNotReady even
    // when the device is offline or another ad is showing.
    if (!IsReady(format, unit)) error = {ErrorCode::FullscreenAdNotReady, "No ad is ready."};
    else if (!behaviour.Reachable()) error = {ErrorCode::NoNetwork, "The device is offline."};
    else if (display.busy()) error = {ErrorCode::FullscreenAdAlreadyShowing, "Another ad is showing."};
    else if (behaviour.DrawDisplayFailure(name)) error = {ErrorCode::Unspecified, "The ad could not be displayed."};
    // The ad is used up by a failed show too: after NoNetwork or FullscreenAdAlreadyShowing the
    // unit must be loaded again. AdNetworkAd differs here, as it keeps its ad when a show fails.
    ready_.erase({format, unit});
    if (!error.Message.empty()) {
        engine_.mainThread().Post(0, "Mediation display failure", [this, format, unit, error, info] {
            Events(format).OnAdDisplayFailedEvent.Raise(unit, error, info);
        });
        return;
    }
    engine_.mainThread().Post(0, "Mediation ad displayed", [this, format, unit, info] {
        Events(format).OnAdDisplayedEvent.Raise(unit, info);
        Events(format).OnAdRevenuePaidEvent.Raise(unit, info);
    });
    // The display was found free above, so the result of Play is not looked at.
    display.Play(name, unit, [this, format, unit, info](PlayerReaction reaction) {
        // The reward comes before the hidden event, so a handler of the latter can rely on it. An
        // interstitial gives none even when watched to the end.
        if (reaction == PlayerReaction::Watch && format != Format::Interstitial)
            Events(format).OnAdReceivedRewardEvent.Raise(unit, Reward{"coins", 1}, info);
        Events(format).OnAdHiddenEvent.Raise(unit, info);
    });
}

void MediationSdk::CreateView(ViewKind kind, const std::string& unit, Position position) {
    // Creating a view that exists already keeps its visibility, colour and loaded state; it is
    // moved to the new position and loaded again.
    View& view = views_[{kind, unit}];
    view.position = position;
    LoadView(kind, unit);
}

void MediationSdk::SetBackgroundColor(ViewKind kind, const std::string& unit, const std::string& colour) {
    // Uses find because operator[] would add a view. A colour, show or hide call for a unit
    // without a view does nothing.
    if (auto it = views_.find({kind, unit}); it != views_.end()) it->second.background = colour;
}

void MediationSdk::ShowView(ViewKind kind, const std::string& unit) {
    if (auto it = views_.find({kind, unit}); it != views_.end()) it->second.visible = true;
}

void MediationSdk::HideView(ViewKind kind, const std::string& unit) {
    if (auto it = views_.find({kind, unit}); it != views_.end()) it->second.visible = false;
}

void MediationSdk::LoadView(ViewKind kind, const std::string& unit) {
    const char* name = BehaviourName(kind);
    engine_.mainThread().Post(
        engine_.Service<AdBehaviour>().For(name).loadLatency, "Mediation view load", [this, kind, name, unit] {
            // Looked up after the wait rather than captured, so no iterator is held across it.
            // Without a view the load ends with no event.
            auto it = views_.find({kind, unit});
            if (it == views_.end()) return;
            AdBehaviour& behaviour = engine_.Service<AdBehaviour>();
            ViewEvents& events = Events(kind);
            if (!behaviour.Reachable())
                return events.OnAdLoadFailedEvent.Raise(unit, {ErrorCode::NoNetwork, "The device is offline."});
            if (!behaviour.DrawFill(name))
                return events.OnAdLoadFailedEvent.Raise(unit, {ErrorCode::NoFill, "No fill."});
            // Reached only on success: a failed reload leaves the flag alone, so a view loaded
            // earlier stays on screen. Visibility plays no part, so a hidden view loads too and
            // appears at ShowView.
            it->second.loaded = true;
            events.OnAdLoadedEvent.Raise(unit, AdInfo{unit, kImpressionRevenue});
        });
}

bool MediationSdk::ViewOnScreen(ViewKind kind, const std::string& unit) const {
    auto it = views_.find({kind, unit});
    // Loading and showing may happen in either order, and the view counts as on screen once both
    // have; an unknown unit gives false.
    return it != views_.end() && it->second.loaded && it->second.visible;
}

}  // namespace furrow
