#pragma once

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace furrow::test {

struct Outcome {
    int exitCode = -1;  // -1: killed by a signal or still running at the deadline
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The built `furrow` (or another program) started as a user would, without a
// shell; stdout and stderr go to files in `scratch`. `environment` adds to or
// replaces variables of this process's environment; an empty value removes one.
// It runs in `folder` when one is given.
class FurrowProcess {
public:
    FurrowProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                  const std::map<std::string, std::string>& environment = {},
                  std::string program = FURROW_BINARY_DIR "/furrow", const std::filesystem::path& folder = {})
        : outPath_(scratch / "stdout"), errPath_(scratch / "stderr") {
        std::vector<std::string> words{program};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (!environment.contains(entry.substr(0, entry.find('=')))) env.push_back(entry);
        }
        for (const auto& [name, value] : environment)
            if (!value.empty()) env.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        if (posix_spawnp(&pid_, words[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~FurrowProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    FurrowProcess(const FurrowProcess&) = delete;
    FurrowProcess& operator=(const FurrowProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void Signal(int signal) const {
        if (pid_ > 0) ::kill(pid_, signal);
    }
    std::string err() const { return ReadWholeFile(errPath_); }

    // Waits for the exit; past the deadline the process is killed and the outcome says -1.
    Outcome Wait(std::chrono::milliseconds deadline = std::chrono::seconds(60)) {
        Outcome outcome;
        const auto until = std::chrono::steady_clock::now() + deadline;
        int status = 0;
        while (pid_ > 0) {
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                pid_ = 0;
            } else if (done < 0 || std::chrono::steady_clock::now() > until) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
                pid_ = 0;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        outcome.out = ReadWholeFile(outPath_);
        outcome.err = ReadWholeFile(errPath_);
        return outcome;
    }

private:
    std::filesystem::path outPath_, errPath_;
    pid_t pid_ = 0;
};

// Polls `done` every 20 ms for up to `deadline`; true once it holds.
template <class Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds deadline = std::chrono::seconds(30)) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace furrow::test
