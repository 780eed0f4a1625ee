#pragma once

#include "platform/engine/services/NetworkReachability.h"
#include "platform/engine/services/RuntimePlatform.h"
#include "platform/text/ExpectedFwd.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

class Engine;
class Settings;

// A link the game asked to open, with the exact arguments of the opener.
struct UrlRequest {
    std::string url;
    std::vector<std::string> argv;
    bool launched = false;  // false in headless runs, which only record it
    // The opener's exit status once it has finished, kRunning until then;
    // null when it was not launched. Written by the thread that reaps it.
    std::shared_ptr<std::atomic<int>> exitStatus;
    static constexpr int kRunning = -1;
};

// Quit, opening links, and what the game asks about the device. The platform,
// network reachability and memory come from the settings ("platform",
// "network", "systemMemoryMB") when set there, otherwise from the machine.
class Application {
public:
    static constexpr const char* kUrlOpener = "xdg-open";

    explicit Application(Engine& engine);

    void Quit();

    // Opens an http, https or store (market://, itms-apps://) link in the
    // system's browser or store app. When the settings list "allowedUrls", only
    // those and the links under "links" open. The opener is started directly,
    // never through a shell, with the link as one argument. Fails, saying
    // why, when the link is refused.
    Expected<> OpenURL(const std::string& url);
    // Off by default: headless runs and tests record links without opening them.
    void SetLaunchesOpener(bool launches) { launchesOpener_ = launches; }
    const std::vector<UrlRequest>& urlRequests() const { return urlRequests_; }

    RuntimePlatform platform() const;
    NetworkReachability internetReachability() const;
    // Total system memory in megabytes; 0 when it cannot be read.
    int systemMemorySize() const;

    // Overrides for the command line and scenario scripts (stored as settings).
    void SetPlatform(RuntimePlatform platform);
    void SetInternetReachability(NetworkReachability reachability);
    void SetSystemMemorySize(int megabytes);

private:
    bool IsAllowed(const std::string& url) const;
    void Launch(UrlRequest& request);

    Engine& engine_;
    Settings& settings_;
    bool launchesOpener_ = false;
    std::vector<UrlRequest> urlRequests_;
    mutable std::optional<int> machineMemory_;
    mutable std::optional<NetworkReachability> machineReachability_;
    mutable double reachabilityReadAt_ = 0;
};

}  // namespace furrow
