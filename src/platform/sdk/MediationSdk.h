/*
 * Keeps the books of a simulated ad SDK and offers its events to subscribers. A caller picks an
 * event set through Events, by full-screen format or by view kind, and then loads and shows ads by
 * unit name. Full-screen units and views are tracked apart: ready_ holds pairs of format and unit,
 * views_ holds one View record per pair of kind and unit. Both keys include the enum, so the same
 * unit name under two formats makes two separate entries. The Engine is held by reference and has
 * to outlive this object.
 */
#pragma once

#include "platform/sdk/SdkEvent.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace furrow {

class Engine;

// The simulated ad mediation SDK: a key, initialisation, three full-screen
// formats by unit and two views (banner, medium rectangle). Results arrive
// through the events, posted to the main-thread queue.
class MediationSdk {
public:
    enum class Format { Interstitial, Rewarded, RewardedInterstitial };
    enum class ViewKind { Banner, MRec };
    enum class ErrorCode {
        Unspecified,
        NoFill,
        NoNetwork,
        AdLoadFailed,
        FullscreenAdAlreadyShowing,
        FullscreenAdNotReady
    };
    enum class Position { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };
    static const char* Name(ErrorCode code);

    struct ErrorInfo {
        ErrorCode Code = ErrorCode::Unspecified;
        std::string Message;
    };
    struct AdInfo {
        std::string AdUnitIdentifier;
        double Revenue = 0;
    };
    struct Reward {
        std::string Label;
        int Amount = 0;
    };

    // The three formats share this struct, so the reward event exists on Interstitial too.
    // Handlers take the arguments in the declared order: for a display failure the string, then
    // the ErrorInfo, then the AdInfo.
    struct FormatEvents {
        SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
        SdkEvent<std::string, ErrorInfo> OnAdLoadFailedEvent;
        SdkEvent<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
        SdkEvent<std::string, AdInfo> OnAdDisplayedEvent;
        SdkEvent<std::string, AdInfo> OnAdClickedEvent;
        SdkEvent<std::string, AdInfo> OnAdHiddenEvent;
        SdkEvent<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;
        SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
    };
    // There is no event here for a view being displayed or hidden; ViewOnScreen has to be asked
    // instead.
    struct ViewEvents {
        SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
        SdkEvent<std::string, ErrorInfo> OnAdLoadFailedEvent;
        SdkEvent<std::string, AdInfo> OnAdClickedEvent;
        SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
    };

    explicit MediationSdk(Engine& engine);

    // Keep the result as a reference: a copied FormatEvents has its own handler lists, and a
    // handler added there is not known to the SDK.
    FormatEvents& Events(Format format);
    ViewEvents& Events(ViewKind kind);
    SdkEvent<> OnSdkInitializedEvent;

    // The key is kept, never written anywhere.
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }

    void Load(Format format, const std::string& unit);
    bool IsReady(Format format, const std::string& unit) const;
    void Show(Format format, const std::string& unit, const std::string& placement = "",
              const std::string& customData = "");

    // A view loads when created and is hidden until shown.
    void CreateView(ViewKind kind, const std::string& unit, Position position);
    void SetBackgroundColor(ViewKind kind, const std::string& unit, const std::string& colour);
    void ShowView(ViewKind kind, const std::string& unit);
    void HideView(ViewKind kind, const std::string& unit);
    void LoadView(ViewKind kind, const std::string& unit);
    // What a front end draws: a created, loaded and shown view.
    bool ViewOnScreen(ViewKind kind, const std::string& unit) const;

private:
    // The two flags are independent: a loaded view may be hidden, and being on screen takes both.
    struct View {
        Position position = Position::BottomCenter;
        std::string background;
        bool loaded = false;
        bool visible = false;
    };
    using FormatUnit = std::pair<Format, std::string>;
    using ViewUnit = std::pair<ViewKind, std::string>;

    Engine& engine_;
    std::string sdkKey_;
    bool initialized_ = false;
    FormatEvents interstitial_, rewarded_, rewardedInterstitial_;
    ViewEvents banner_, mrec_;
    // Being a set, it records that a unit is ready, not how many times it was loaded.
    std::set<FormatUnit> ready_;
    std::map<ViewUnit, View> views_;
};

}  // namespace furrow
