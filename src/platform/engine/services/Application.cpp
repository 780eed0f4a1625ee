/*
 * Opening a link runs in a fixed order: character and scheme checks, the settings' allow list, a
 * record in urlRequests_ and then, if launching is switched on, a spawned opener process. Each
 * successful launch leaves a detached thread that waits for the child and publishes its exit
 * status through an atomic shared with the record. The device queries consult the settings on each
 * call and fall back to machine readings cached in mutable members. The overrides write those same
 * settings, so later queries pick them up without extra state here.
 */
#include "platform/engine/services/Application.h"

#include "platform/engine/Engine.h"
#include "platform/engine/services/MachineInfo.h"
#include "platform/engine/settings/Settings.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace furrow {

namespace {

constexpr std::array<std::string_view, 4> kOpenableSchemes = {"http://", "https://", "market://", "itms-apps://"};
// The machine's network is read again at most this often (real seconds).
constexpr double kReachabilityRefresh = 1.0;

bool HasOpenableScheme(std::string_view url) {
    std::string lower(url.substr(0, 12));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return std::any_of(kOpenableSchemes.begin(), kOpenableSchemes.end(), [&](std::string_view scheme) {
        return lower.starts_with(scheme) && url.size() > scheme.size();
    });
}

bool HasControlCharacters(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// "https://example.com/*" allows everything under that address.
bool Matches(std::string_view url, std::string_view allowed) {
    // What precedes the star must be a prefix, including the slash, so a longer host name does not
    // slip through. A star anywhere but at the end is compared literally.
    if (allowed.ends_with('*')) return url.starts_with(allowed.substr(0, allowed.size() - 1));
    return url == allowed;
}

}  // namespace

Application::Application(Engine& engine) : engine_(engine), settings_(engine.Service<Settings>()) {}

void Application::Quit() { engine_.Quit(); }

Expected<> Application::OpenURL(const std::string& url) {
    if (HasControlCharacters(url) || !HasOpenableScheme(url))
        return Fail("OpenURL: refused " + Quoted(url) + ": only http, https and store links open");
    if (!IsAllowed(url))
        return Fail("OpenURL: refused " + Quoted(url) + ": not among the allowed links of the settings");
    // Recorded before launching, so the link is listed even if the opener fails to start; refused
    // links have already returned and leave no record. The reference is good only until the next
    // emplace_back, which may move the elements.
    UrlRequest& request = urlRequests_.emplace_back(UrlRequest{url, {kUrlOpener, url}, false, nullptr});
    if (launchesOpener_) Launch(request);
    return {};
}

bool Application::IsAllowed(const std::string& url) const {
    // Without the setting, any link that passed the scheme check is allowed. An empty list is
    // different: it leaves just the entries under "links".
    if (!settings_.Has("allowedUrls")) return true;
    for (const std::string& allowed : settings_.GetStringList("allowedUrls"))
        if (Matches(url, allowed)) return true;
    // Values under "links" must equal the URL exactly; a trailing star has no special meaning
    // here.
    if (const nlohmann::json* links = settings_.Find("links"); links && links->is_object())
        for (const auto& link : *links)
            if (link.is_string() && link.get_ref<const std::string&>() == url) return true;
    return false;
}

void Application::Launch(UrlRequest& request) {
    // The spawn call wants a null-terminated array of mutable pointers. They point into
    // request.argv's own strings, which must stay unchanged until it returns.
    std::vector<char*> argv;
    for (std::string& arg : request.argv) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The opener's own chatter ("no method available...") stays out of the game's log.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // posix_spawnp returns the error number. On failure the request keeps launched false and a
    // null exitStatus.
    if (error != 0) {
        engine_.log().Warning(std::string("OpenURL: could not start ") + kUrlOpener + ": " + std::strerror(error));
        return;
    }
    request.launched = true;
    request.exitStatus = std::make_shared<std::atomic<int>>(UrlRequest::kRunning);
    // The opener exits on its own; reap it so it never lingers as a zombie,
    // and keep its status: one that found no browser says so by failing.
    std::thread([pid, status = request.exitStatus] {
        int raw = 0;
        const bool reaped = waitpid(pid, &raw, 0) == pid;
        // 128 covers any ending without a normal exit code, such as death by a signal. The thread
        // co-owns the atomic, so this store works even after the record has moved or gone.
        status->store(reaped && WIFEXITED(raw) ? WEXITSTATUS(raw) : 128);
    }).detach();
}

RuntimePlatform Application::platform() const {
    const nlohmann::json* value = settings_.Find("platform");
    if (!value) return RuntimePlatform::Linux;
    // A value that is not a string, or is an unknown name, falls through to the report and the
    // Linux default.
    if (value->is_string())
        if (auto platform = PlatformFromName(value->get_ref<const std::string&>())) return *platform;
    settings_.ReportIgnored("platform", *value, "android, linux or windows-editor", "linux");
    return RuntimePlatform::Linux;
}

NetworkReachability Application::internetReachability() const {
    if (settings_.Has("network")) {
        const nlohmann::json& value = *settings_.Find("network");
        if (value.is_string())
            if (auto reachability = ReachabilityFromName(value.get_ref<const std::string&>())) return *reachability;
        settings_.ReportIgnored("network", value, "none, carrier or lan", "the machine's own network");
    }
    const double now = engine_.time().unscaledTime;
    // A reading taken at 5.0 s serves calls until 6.0 s, when the difference reaches the refresh
    // interval.
    if (!machineReachability_ || now - reachabilityReadAt_ >= kReachabilityRefresh) {
        machineReachability_ = ReadNetworkReachability();
        reachabilityReadAt_ = now;
    }
    return *machineReachability_;
}

int Application::systemMemorySize() const {
    // A failed reading is cached as 0, so it is not tried again.
    if (!machineMemory_) machineMemory_ = ReadSystemMemoryMB().value_or(0);
    return settings_.GetInt("systemMemoryMB", *machineMemory_, 0);
}

void Application::SetPlatform(RuntimePlatform platform) {
    settings_.Set("platform", nlohmann::json(PlatformName(platform)));
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    settings_.Set("network", nlohmann::json(ReachabilityName(reachability)));
}

void Application::SetSystemMemorySize(int megabytes) { settings_.Set("systemMemoryMB", nlohmann::json(megabytes)); }

}  // namespace furrow
