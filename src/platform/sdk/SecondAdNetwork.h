/*
 * Declares a simulated ad network used by placement name, with results given to listener structs
 * and not returned. A caller initialises, loads a placement, waits for OnAdLoaded and then shows
 * it; each show that gets past its checks uses up the load. The state is two flags and the set of
 * loaded placements, which initialized, testMode and IsLoaded let a caller read at any time.
 */
#pragma once

#include <functional>
#include <set>
#include <string>

namespace furrow {

class Engine;

// The simulated second ad network: placements by name, loaded and shown, with
// listeners told later through the main-thread queue.
class SecondAdNetwork {
public:
    enum class InitializationError { Unknown, InvalidArgument, InternalError };
    enum class LoadError { Unknown, NoFill, NetworkError, InitializeFailed, InvalidArgument };
    enum class ShowError { Unknown, NotReady, NoConnection, AlreadyShowing, InternalError, NotInitialized };
    enum class ShowCompletionState { Completed, Skipped, Unknown };

    static const char* Name(InitializationError error);
    static const char* Name(LoadError error);
    static const char* Name(ShowError error);

    // The members may be left empty: each is tested before it is called, so a caller fills in just
    // the results it wants.
    struct InitializationListener {
        std::function<void()> OnInitializationComplete;
        std::function<void(InitializationError, const std::string& message)> OnInitializationFailed;
    };
    struct LoadListener {
        std::function<void(const std::string& placement)> OnAdLoaded;
        std::function<void(const std::string& placement, LoadError, const std::string& message)> OnFailedToLoad;
    };
    // A show ends in either OnShowFailure or OnShowComplete, and OnShowStart is posted only after
    // the last failure check has passed.
    struct ShowListener {
        std::function<void(const std::string& placement, ShowError, const std::string& message)> OnShowFailure;
        std::function<void(const std::string& placement)> OnShowStart;
        std::function<void(const std::string& placement)> OnShowClick;
        std::function<void(const std::string& placement, ShowCompletionState)> OnShowComplete;
    };

    explicit SecondAdNetwork(Engine& engine);

    void Initialize(const std::string& gameId, bool testMode, InitializationListener listener);
    void Load(const std::string& placement, LoadListener listener);
    // A placement that is not loaded reports a show failure.
    void Show(const std::string& placement, ShowListener listener);

    bool initialized() const { return initialized_; }
    bool testMode() const { return testMode_; }
    // Turns false as soon as Show accepts the placement, before the ad has finished.
    bool IsLoaded(const std::string& placement) const { return loaded_.count(placement) > 0; }

private:
    const char* FormatOf(const std::string& placement) const;

    // Services are looked up through this at each call and inside queued callbacks, so the engine
    // has to outlive the network.
    Engine& engine_;
    bool initialized_ = false;
    bool testMode_ = false;
    std::set<std::string> loaded_;
};

}  // namespace furrow
