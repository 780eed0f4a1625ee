#pragma once

#include "FurrowProcess.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace furrow::test {

// An Xvfb of a test's own at 1280 x 720, on a display number no other test
// holds: several tests may start one at the same moment (ctest -j), and the
// display is ours only once the server's lock names our server. It does not
// reset when a test's game leaves, so the next game never meets a server in
// the middle of its reset. Asked to stop
// when the object goes, so its lock file and socket go with it.
class PrivateDisplay {
public:
    // `scratch`: a folder of the test's for the server's output.
    explicit PrivateDisplay(std::filesystem::path scratch) : scratch_(std::move(scratch)) {}
    ~PrivateDisplay() {
        if (!server_) return;
        server_->Signal(SIGTERM);
        server_->Wait(std::chrono::seconds(5));
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":N" once the server runs; nothing when no Xvfb could be started.
    std::optional<std::string> Start() {
        std::filesystem::create_directories(scratch_);
        for (int n = 60 + ::getpid() % 200; n < 1000; ++n) {
            if (!NumberFree(n)) continue;
            std::string display = ":";  // appended: GCC 12 warns (falsely) of an overflow on ":" + text
            display += std::to_string(n);
            server_.emplace(
                std::vector<std::string>{display, "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"},
                scratch_, std::map<std::string, std::string>{}, "Xvfb");
            const auto ours = [&] {
                return std::filesystem::exists(std::string("/tmp/.X11-unix/X") + std::to_string(n)) &&
                       LockHolder(n) == std::to_string(server_->pid());
            };
            if (server_->started() && WaitUntil(ours, std::chrono::seconds(10))) return display;
            server_.reset();
        }
        return std::nullopt;
    }

    // The environment that puts a furrow on that display.
    static std::map<std::string, std::string> On(const std::string& display) {
        return {{"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}};
    }

    // No server holds display number n. A lock left by a server that was killed does not hold its number: a new
    // server clears such a lock and its socket when it starts.
    static bool NumberFree(int n) {
        if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n));
        const std::string holder = LockHolder(n);
        return !holder.empty() && ::kill(static_cast<pid_t>(std::stol(holder)), 0) != 0 && errno == ESRCH;
    }

private:
    // The process id an X server writes into its lock file, without padding.
    static std::string LockHolder(int n) {
        std::string text = ReadWholeFile("/tmp/.X" + std::to_string(n) + "-lock");
        text.erase(0, text.find_first_not_of(' '));
        return text.substr(0, text.find_first_not_of("0123456789"));
    }

    std::filesystem::path scratch_;
    std::optional<FurrowProcess> server_;
};

}  // namespace furrow::test
