#include "FurrowProcess.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class StopSignal : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("furrow-stop-" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    std::string user() const { return (scratch_ / "user").string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(scratch_ / name) << text;
        return (scratch_ / name).string();
    }
    // Level 1's recording, asked to run on for hours of game time after the level has ended.
    std::string LongRecording() const {
        nlohmann::json recording =
            nlohmann::json::parse(ReadWholeFile(fs::path(FURROW_SOURCE_DIR) / "tests/replays/level1.json"));
        recording["end"] = "frames";
        recording["frames"] = 2000000;
        return Write("long.json", recording.dump());
    }

    fs::path scratch_;
};

// No display: play runs the demo, which must stop as the demo does.
const std::map<std::string, std::string> kNoDisplay = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};

TEST_F(StopSignal, EveryCommandThatRunsFramesEndsAtTheNextFrameSavesAndSaysSo) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int signal;
        const char* said;  // in stdout or stderr
    };
    // Each would run for many seconds: the signal comes long before the end.
    const std::string script = Write("long.scn", "boot\nwait 30000\nexpect pref int Never 1\n");
    const Case cases[] = {
        {"demo", {"demo", "--rounds", "20"}, SIGTERM, "levels won, then stopped by SIGTERM"},
        {"demo", {"demo", "--rounds", "20"}, SIGINT, "Demo: stopped by Ctrl-C in level "},
        {"play without a display", {"play", "--rounds", "20"}, SIGTERM, "levels won, then stopped by SIGTERM"},
        {"replay", {"replay", LongRecording(), "--max-frames", "2000000"}, SIGTERM, "stopped by SIGTERM after "},
        {"run", {"run", script, script}, SIGINT, "run: stopped by Ctrl-C; the rest of the scripts did not run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(user());
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--userdir", user(), "--log-level", "info"});
        FurrowProcess process(args, scratch_, kNoDisplay);
        // Frames run once a farm scene is loaded.
        ASSERT_TRUE(WaitUntil([&] { return process.err().find("loaded") != std::string::npos; }, 30s)) << process.err();
        process.Signal(c.signal);
        const Outcome outcome = process.Wait(10s);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
        EXPECT_NE((outcome.out + outcome.err).find(c.said), std::string::npos) << outcome.out << outcome.err;
        // Closed cleanly: SQLite folds its write-ahead log back into the profile.
        EXPECT_FALSE(fs::exists(user() + "/profile.sqlite-wal"));
    }
}

// A stop fails nothing, but what failed before it still fails the run.
TEST_F(StopSignal, AStoppedRunStillFailsForWhatFailedBeforeTheStop) {
    // The expectation fails before the game starts, so before the stop can come.
    const std::string script = Write("fails.scn", "expect pref int Never 1\nboot\nwait 30000\n");
    FurrowProcess process({"run", script, "--userdir", user(), "--log-level", "info"}, scratch_, kNoDisplay);
    ASSERT_TRUE(WaitUntil([&] { return process.err().find("loaded") != std::string::npos; }, 30s)) << process.err();
    process.Signal(SIGTERM);
    const Outcome outcome = process.Wait(10s);
    EXPECT_EQ(outcome.exitCode, 1) << outcome.out << outcome.err;
    EXPECT_NE(outcome.out.find("expected int Never"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("run: stopped by SIGTERM"), std::string::npos) << outcome.out;
}

// The demo played for play without a display, or for demo --userdir, keeps
// what it won in the profile the log names.
TEST_F(StopSignal, TheDemoPlaysOnTheProfileOfTheUserDirectory) {
    const std::string check = Write("check.scn", "expect pref int UserCash 500\n");
    for (const std::string command : {"play", "demo"}) {
        SCOPED_TRACE(command);
        fs::remove_all(user());
        const Outcome played =
            FurrowProcess({command, "--level", "1", "--userdir", user()}, scratch_, kNoDisplay).Wait();
        ASSERT_EQ(played.exitCode, 0) << played.out << played.err;
        const Outcome kept = FurrowProcess({"run", check, "--profile", user() + "/profile.sqlite"}, scratch_).Wait();
        EXPECT_EQ(kept.out, "1 passed, 0 failed\n") << kept.out;
    }
    // Without one the demo's profile is in memory, and the log says so.
    const Outcome fresh =
        FurrowProcess({"play", "--level", "1", "--log-level", "info"}, scratch_,
                      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"HOME", scratch_.string()}, {"XDG_DATA_HOME", ""}})
            .Wait();
    EXPECT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_NE(
        ReadWholeFile(scratch_ / ".local/share/furrow/logs/furrow.log").find("play headless, profile \":memory:\""),
        std::string::npos);
    EXPECT_FALSE(fs::exists(scratch_ / ".local/share/furrow/profile.sqlite"));
}

}  // namespace
}  // namespace furrow::test
