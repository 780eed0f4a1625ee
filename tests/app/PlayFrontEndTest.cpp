/*
 * Runs the furrow program as a child process and judges it from outside: by its exit code, its two
 * output streams, the log under its user directory and the files it writes. The fixture gives each
 * test a scratch folder of its own and, when asked, a display. Window tests first obtain that
 * display and then hand it to the child through its environment; where the build has no window or
 * the machine no display, they are skipped. The log outlives a run, so the loops that read it wipe
 * the user directory before each pass, and a line found belongs to the run just made.
 */
#include "FurrowProcess.h"
#include "PrivateDisplay.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#ifdef FURROW_HAS_WINDOW
#include <stb_image.h>
#endif

namespace furrow::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Counts matches that do not overlap, as each search resumes behind the last match: "aa" is in
// "aaaa" twice. `part` must not be empty, since an empty match would not move `at` on and the loop
// would not end.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class PlayFrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders. An id can come round again, so leftovers under the same name are
        // cleared first.
        scratch_ = fs::temp_directory_path() / ("furrow-play-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch_);
        fs::create_directories(scratch_ / "x");
    }
    void TearDown() override {
        // The display was given a folder inside scratch_, so it has to go before that folder does.
        server_.reset();
        fs::remove_all(scratch_);
    }

    // SetUp leaves this folder uncreated; a test that plants a file in it has to create it first.
    std::string user() const { return (scratch_ / "user").string(); }
    // Reads the file afresh at each call, so a test can poll it while the game is still writing.
    // Polling may begin before the log exists.
    std::string LogText() const { return ReadWholeFile(scratch_ / "user" / "logs" / "furrow.log"); }

    // A display for the window: the one this test runs on, else a private
    // Xvfb. Nothing when neither is there.
    std::optional<std::string> Display() {
        // A DISPLAY that is set but empty counts as none.
        if (const char* display = std::getenv("DISPLAY"); display && *display) return std::string(display);
        // Kept in the fixture, not in a local, so that the server is still there when the test
        // starts its child processes after this call.
        server_.emplace(scratch_ / "x");
        return server_->Start();
    }

    std::map<std::string, std::string> OnDisplay(const std::string& display) const {
        return PrivateDisplay::On(display);
    }

    fs::path scratch_;
    std::optional<PrivateDisplay> server_;
};

#ifdef FURROW_HAS_WINDOW
// Expands to a statement that does nothing, so the macro takes its semicolon in either build.
#define SKIP_WITHOUT_WINDOW() static_cast<void>(0)
#else
// GTEST_SKIP returns from the function it stands in, so these macros belong in the test body
// itself; in a helper they would leave only the helper.
#define SKIP_WITHOUT_WINDOW() GTEST_SKIP() << "this build has no window front end"
#endif

// Declares the variable `display` in the test's own scope, which is why it is not wrapped in a
// block. Past this point the optional holds a value and may be dereferenced. The window check
// comes first, so a build without one does not start a server for nothing.
#define SKIP_WITHOUT_DISPLAY(display)                     \
    SKIP_WITHOUT_WINDOW();                                \
    const std::optional<std::string> display = Display(); \
    if (!display) GTEST_SKIP() << "no display and no Xvfb (./furrow deps installs it): the window is not tested"

TEST_F(PlayFrontEnd, CtrlCAndSigtermEndHeadlessPlayThroughTheCleanExit) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // Without this the SIGTERM pass would find the waiting line in the log of the SIGINT pass
        // and send its signal at once.
        fs::remove_all(user());
        FurrowProcess play({"play", "--headless", "--userdir", user()}, scratch_);
        // The signal has to wait until play is under way: one that arrives before a handler is in
        // place ends the process by default, with no clean exit. No --frames is given, so only the
        // signal ends this run.
        ASSERT_TRUE(WaitUntil([&] { return LogText().find("Ctrl-C stops it") != std::string::npos; })) << play.err();
        play.Signal(signal);
        const Outcome outcome = play.Wait(5s);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_NE(
            LogText().find(signal == SIGINT ? "info Play: stopped by Ctrl-C\n" : "info Play: stopped by SIGTERM\n"),
            std::string::npos);
    }
}

TEST_F(PlayFrontEnd, ADisplayThatCannotBeOpenedMeansHeadlessSaidOnce) {
    SKIP_WITHOUT_WINDOW();
    // Counts down to a display number nobody uses, so opening it must fail: with 399 and 398
    // taken, the child gets ":397".
    int free = 399;
    while (!PrivateDisplay::NumberFree(free)) --free;
    std::string display = ":";  // appended: GCC 12 warns (falsely) of an overflow on ":" + text
    display += std::to_string(free);
    const Outcome outcome =
        FurrowProcess({"play", "--frames", "2", "--userdir", user()}, scratch_, OnDisplay(display)).Wait(30s);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::string said = "Play: the display \"" + display + "\" cannot be opened";
    EXPECT_EQ(Count(outcome.err, said), 1u) << outcome.err;
    EXPECT_NE(outcome.err.find("; playing headless"), std::string::npos) << outcome.err;
    const std::string log = LogText();
    EXPECT_EQ(Count(log, "warning " + said), 1u) << log;
    EXPECT_NE(log.find(" start furrow "), std::string::npos) << log;
    EXPECT_NE(log.find(" play headless, profile \"" + user() + "/profile.sqlite\""), std::string::npos) << log;
}

TEST_F(PlayFrontEnd, ProfileTroubleAtStartReachesTheLogFile) {
    fs::create_directories(scratch_ / "user");
    // A database file of SQLite starts with a fixed header, which a run of z's lacks. It must not
    // be empty, since SQLite takes an empty file for a new database. The temporary stream closes
    // at the end of the statement, so the bytes are written before the child starts.
    std::ofstream(scratch_ / "user" / "profile.sqlite") << std::string(4096, 'z');
    const Outcome outcome =
        FurrowProcess({"play", "--headless", "--frames", "1", "--userdir", user()}, scratch_).Wait(30s);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::string said =
        "warning Profile \"" + user() + "/profile.sqlite\" cannot be read (it is not an SQLite database); moved it to";
    EXPECT_NE(LogText().find(said), std::string::npos) << LogText();
}

// --scene starts past the boot scene in the scene named; one not in the
// build list is an error and a failed run.
TEST_F(PlayFrontEnd, PlayStartsInTheSceneNamed) {
    const Outcome road =
        FurrowProcess({"play", "--headless", "--frames", "2", "--scene", "Gameplay", "--userdir", user()}, scratch_)
            .Wait(30s);
    EXPECT_EQ(road.exitCode, 0) << road.err;
    EXPECT_NE(LogText().find("Scene \"Gameplay\" loaded"), std::string::npos) << LogText();
    // This run shares the user directory with the one before, whose lines may still be in the log,
    // so its message is looked for in the error stream.
    const Outcome nowhere =
        FurrowProcess({"play", "--headless", "--frames", "2", "--scene", "Nowhere", "--userdir", user()}, scratch_)
            .Wait(30s);
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_NE(nowhere.err.find("Play: the scene \"Nowhere\" could not be loaded"), std::string::npos) << nowhere.err;
}

// The boot scene's wait of 5 s starts in the first frame, so the menu opens at
// the end of frame 301. Either front end, given frames, shows the same moment.
TEST_F(PlayFrontEnd, TheWindowRunsOnGameTimeLikeHeadlessPlay) {
    SKIP_WITHOUT_DISPLAY(display);
    struct Case {
        const char* frames;
        bool menu;
    };
    // Two neighbouring frame counts pin the moment exactly: 5 s at 60 frames a second is 300
    // frames, and the wait starts within the first, so 300 must not show the menu and 301 must.
    for (const Case c : {Case{"300", false}, Case{"301", true}}) {
        for (const bool headless : {true, false}) {
            SCOPED_TRACE(std::string(c.frames) + (headless ? " headless" : " window"));
            // Otherwise the window pass at 301 could be satisfied by the menu line of the headless
            // pass before it.
            fs::remove_all(user());
            std::vector<std::string> args{"play", "--frames", c.frames, "--userdir", user()};
            if (headless) args.push_back("--headless");
            // The headless run gets the display too, so the flag alone makes the difference.
            const Outcome outcome = FurrowProcess(args, scratch_, OnDisplay(*display)).Wait(60s);
            EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
            const std::string log = LogText();
            EXPECT_NE(log.find(headless ? "play headless" : "play in a window"), std::string::npos) << log;
            // Checks both ways: the line must be missing where `menu` is false and present where
            // it is true.
            EXPECT_EQ(log.find("Scene \"MyMenu\" loaded") != std::string::npos, c.menu) << log;
        }
    }
}

TEST_F(PlayFrontEnd, AScreenshotAtAMomentOfTheGameAndSigtermEndTheWindow) {
    SKIP_WITHOUT_DISPLAY(display);
    const std::string shot = (scratch_ / "menu.png").string();
    // 5.1 s lies just past the menu's opening, at about 301 / 60 = 5.02 s. With no frame limit the
    // window stays open after the picture, until the signal.
    FurrowProcess play({"play", "--after", "5.1", "--screenshot", shot, "--userdir", user()}, scratch_,
                       OnDisplay(*display));
    ASSERT_TRUE(WaitUntil([&] { return LogText().find("screenshot saved") != std::string::npos; }, 60s)) << play.err();
    const std::string log = LogText();
    // Compares positions in the log, so the menu must have loaded before the picture was taken. A
    // missing menu line gives npos, the largest value, and fails as well.
    EXPECT_LT(log.find("Scene \"MyMenu\" loaded"), log.find("Window: screenshot saved to " + shot)) << log;
    EXPECT_GT(fs::file_size(shot), 0u);
    play.Signal(SIGTERM);
    const Outcome outcome = play.Wait(5s);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(LogText().find("Play: stopped by SIGTERM"), std::string::npos);
}

// A screenshot that cannot be written is the log's error line; the game plays on to its end.
TEST_F(PlayFrontEnd, AScreenshotIntoAMissingFolderIsLoggedAndPlayGoesOn) {
    SKIP_WITHOUT_DISPLAY(display);
    const std::string shot = (scratch_ / "no such folder" / "menu.png").string();
    const Outcome outcome = FurrowProcess({"play", "--frames", "3", "--screenshot", shot, "--userdir", user()},
                                          scratch_, OnDisplay(*display))
                                .Wait(60s);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::string log = LogText();
    EXPECT_NE(log.find("error Window: the screenshot \"" + shot + "\" cannot be written"), std::string::npos) << log;
    EXPECT_EQ(log.find("screenshot saved"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(shot));
}

// A recorded play, headless and in the window (where the frames keep to 1/60 s
// of game time while recording), is what `furrow replay` plays back to the
// same end.
TEST_F(PlayFrontEnd, PlayRecordsARunThatReplays) {
    // An empty optional stands for the headless pass, which runs on every machine. The window pass
    // is added only when there is a display, so its absence does not skip the whole test.
    std::vector<std::optional<std::string>> displays{std::nullopt};
#ifdef FURROW_HAS_WINDOW
    if (const std::optional<std::string> display = Display()) displays.push_back(display);
#endif
    for (const std::optional<std::string>& display : displays) {
        SCOPED_TRACE(display ? "window" : "headless");
        fs::remove_all(user());
        const std::string file = (scratch_ / "run.json").string();
        std::vector<std::string> args{"play", "--level", "1", "--frames", "90", "--record", file, "--userdir", user()};
        if (!display) args.push_back("--headless");
        const Outcome played =
            FurrowProcess(args, scratch_, display ? OnDisplay(*display) : std::map<std::string, std::string>{})
                .Wait(60s);
        ASSERT_EQ(played.exitCode, 0) << played.err;
        EXPECT_NE(LogText().find(display ? "play in a window" : "play headless"), std::string::npos);
        EXPECT_NE(LogText().find("over 90 frames recorded into \"" + file + "\""), std::string::npos) << LogText();
        // Replay is given the recording and no user directory or level, so what it needs to know
        // of the run has to come from the file.
        const Outcome replayed = FurrowProcess({"replay", file}, scratch_).Wait(60s);
        EXPECT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
        EXPECT_NE(replayed.out.find("after 90 frames, as recorded"), std::string::npos) << replayed.out;
    }
}

// Without a display the script's checks run all the same, headless, and a
// line says so.
TEST_F(PlayFrontEnd, AScenarioScriptForTheWindowRunsHeadlessWithoutADisplay) {
    // Both variables are blanked, as a window can be reached through X11 or Wayland. There is no
    // skip here: a build without a window has to pass too, so the reason given between the two
    // fragments below is left unchecked.
    const Outcome outcome = FurrowProcess({"run", "--window", FURROW_SOURCE_DIR "/tests/scenarios/boot.scn"}, scratch_,
                                          {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}})
                                .Wait(60s);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    EXPECT_NE(outcome.out.find(" passed, 0 failed"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.err.find("furrow: run --window: "), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("; running headless"), std::string::npos) << outcome.err;
}

// The boot script, frame by frame in a window: the same checks pass as
// headless, and the frames were drawn by OpenGL.
TEST_F(PlayFrontEnd, AScenarioScriptDrivesTheWindow) {
    SKIP_WITHOUT_DISPLAY(display);
    const Outcome outcome =
        FurrowProcess({"run", "--window", "--log-level", "info", FURROW_SOURCE_DIR "/tests/scenarios/boot.scn"},
                      scratch_, OnDisplay(*display))
            .Wait(60s);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    EXPECT_NE(outcome.out.find(" passed, 0 failed"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.err.find("Window: OpenGL"), std::string::npos) << outcome.err;
    // Passing checks alone would not prove that a window was used, since the script also passes
    // after falling back to headless.
    EXPECT_EQ(outcome.err.find("running headless"), std::string::npos) << outcome.err;
}

#ifdef FURROW_HAS_WINDOW
// RGB pixels of a PNG file, empty when it cannot be read.
std::vector<unsigned char> ReadPng(const std::string& path, int& width, int& height) {
    int channels = 0;
    // The last argument makes stb_image deliver three bytes a pixel whatever the file holds;
    // `channels` receives the file's own count and is not used.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (!pixels) return {};
    // The sizes are widened before multiplying, so the product is not computed in int. The vector
    // is a copy, which lets the library's buffer be freed before returning.
    std::vector<unsigned char> rgb(pixels, pixels + std::size_t(width) * std::size_t(height) * 3);
    stbi_image_free(pixels);
    return rgb;
}

// The menu and a farm level, drawn for real: each picture shows more than a
// cleared screen, and they are not the same picture.
TEST_F(PlayFrontEnd, ScreenshotsOfTheMenuAndAFarmLevelAreDrawnAndDiffer) {
    SKIP_WITHOUT_DISPLAY(display);
    struct Shot {
        std::vector<std::string> args;
        std::string file;
        std::vector<unsigned char> rgb;
    };
    Shot shots[] = {{{"--seconds", "5.5"}, "menu.png", {}}, {{"--level", "7", "--seconds", "3"}, "farm.png", {}}};
    int width = 0, height = 0;
    for (Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        const std::string path = (scratch_ / shot.file).string();
        std::vector<std::string> args{"play", "--screenshot", path, "--userdir", user()};
        args.insert(args.end(), shot.args.begin(), shot.args.end());
        const Outcome outcome = FurrowProcess(args, scratch_, OnDisplay(*display)).Wait(60s);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        shot.rgb = ReadPng(path, width, height);
        // An assertion that stops the test, because the comparison after the loop reads both
        // pictures at the same offsets and needs them equally long.
        ASSERT_EQ(shot.rgb.size(), 1280u * 720u * 3u) << "no 1280x720 PNG at " << path;
        // Compressed: far below the raw pixels' size.
        EXPECT_LT(fs::file_size(path), shot.rgb.size() / 4);
        // Counts pixels that differ from the top left one. A cleared screen gives 0; of the
        // 921,600 pixels here more than 92,160 must differ.
        std::size_t unlikeFirst = 0;
        for (std::size_t i = 0; i < shot.rgb.size(); i += 3)
            unlikeFirst += !std::equal(shot.rgb.begin() + std::ptrdiff_t(i), shot.rgb.begin() + std::ptrdiff_t(i + 3),
                                       shot.rgb.begin());
        EXPECT_GT(unlikeFirst, shot.rgb.size() / 3 / 10) << "nearly every pixel has the first one's colour";
    }
    // Compares the pictures pixel by pixel at the same place; more than half, 460,800, must differ
    // in at least one colour byte.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shots[0].rgb.size(); i += 3)
        differing += !std::equal(shots[0].rgb.begin() + std::ptrdiff_t(i), shots[0].rgb.begin() + std::ptrdiff_t(i + 3),
                                 shots[1].rgb.begin() + std::ptrdiff_t(i));
    EXPECT_GT(differing, shots[0].rgb.size() / 3 / 2) << "the menu and the farm look alike";
}

// The window opens at the size the player chose, kept under the user
// directory; a bad setting there is said in the log and the rest still holds.
TEST_F(PlayFrontEnd, TheWindowOpensAsItsSettingsFileInTheUserDirectorySays) {
    SKIP_WITHOUT_DISPLAY(display);
    fs::create_directories(user());
    // The two sizes are good and uiScale is the bad one, so a single run shows both the warning
    // and that the other settings are kept.
    std::ofstream(fs::path(user()) / "window-settings.json") << R"({"width": 960, "height": 540, "uiScale": 9})";
    const std::string shot = (scratch_ / "settings.png").string();
    const Outcome outcome =
        FurrowProcess({"play", "--settings", "--frames", "3", "--screenshot", shot, "--userdir", user()}, scratch_,
                      OnDisplay(*display))
            .Wait(60s);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    int width = 0, height = 0;
    // Has to come before the two size checks, as it is what fills in width and height.
    EXPECT_FALSE(ReadPng(shot, width, height).empty());
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 540);
    EXPECT_NE(LogText().find("warning Window settings: \"" + user() + "/window-settings.json\": \"uiScale\" is 9"),
              std::string::npos)
        << LogText();
}
#endif

}  // namespace
}  // namespace furrow::test
