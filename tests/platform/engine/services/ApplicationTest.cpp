/*
 * Checks how Application decides which links to open, how it starts the opener, and where its
 * platform, network and memory answers come from. Link tests read the result of OpenURL together
 * with the recorded urlRequests. Tests that start a process put a small script named xdg-open in a
 * temporary directory and change PATH around the call. The remaining tests feed Settings with text
 * or single values and compare what Application then reports.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/services/MachineInfo.h"
#include "platform/engine/settings/Settings.h"
#include "platform/text/Expected.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace furrow {
namespace {

namespace fs = std::filesystem;

// The engine is declared first because the two references below are initialised from its services,
// and members are initialised in order of declaration.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { engine.log().SetEcho(false); }
    Engine engine;
    Settings& settings = engine.Service<Settings>();
    Application& app = engine.Service<Application>();
};

TEST_F(ApplicationTest, OnlyWebAndStoreLinksOpenAndEachIsOneArgumentOfTheOpener) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://furrow.games/privacy", true},
        {"http://furrow.games", true},
        {"HTTPS://FURROW.GAMES", true},
        {"market://details?id=games.furrow.farm", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"http://x; rm -rf /", true},
        {"https://x.example/$(reboot)`id`|cat", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://files.example", false},
        {"xdg-open --help", false},
        {"--help", false},
        {"https://", false},
        {"", false},
        {"https://x.example/\nrm -rf /", false},
        {"https://x.example/\tx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::size_t before = app.urlRequests().size();
        const Expected<> opened = app.OpenURL(c.url);
        EXPECT_EQ(opened.ok(), c.opens);
        // A refused link leaves no request behind, so the count grows by one just for links that
        // open.
        ASSERT_EQ(app.urlRequests().size(), before + (c.opens ? 1 : 0));
        if (c.opens) {
            const UrlRequest& r = app.urlRequests().back();
            EXPECT_EQ(r.argv, (std::vector<std::string>{"xdg-open", c.url}));
            EXPECT_FALSE(r.launched);  // headless by default
        } else {
            // A line break or tab in the link reaches the log escaped, never raw.
            std::string shown;
            for (const char ch : c.url) shown += ch == '\n' ? "\\n" : ch == '\t' ? "\\t" : std::string(1, ch);
            EXPECT_EQ(opened.error(), "OpenURL: refused \"" + shown + "\": only http, https and store links open");
        }
    }
}

TEST_F(ApplicationTest, WithAnAllowedListOnlyItsEntriesAndTheSettingsLinksOpen) {
    ASSERT_TRUE(settings.LoadText(R"({"links": {"rateUs": "market://details?id=games.furrow.farm"},
                                      "allowedUrls": ["https://furrow.games/*", "https://exact.example/page"]})",
                                  "app.json"));
    // The first link is in no allowedUrls entry and passes through links.rateUs. An entry without
    // a star must match in full, so page2 is refused. The star comes after the slash, so a longer
    // host name that merely begins with furrow.games does not match.
    const std::pair<const char*, bool> cases[] = {
        {"market://details?id=games.furrow.farm", true},
        {"https://furrow.games/privacy", true},
        {"https://exact.example/page", true},
        {"https://exact.example/page2", false},
        {"market://details?id=someone.else", false},
        {"https://furrow.gamesevil.example/", false},
    };
    std::string refused;
    for (const auto& [url, opens] : cases) {
        const Expected<> opened = app.OpenURL(url);
        EXPECT_EQ(opened.ok(), opens) << url;
        // Keeps the latest refusal, so the message checked after the loop belongs to the last
        // refused row of the table. A new refused row added below it would change the expected
        // text.
        if (!opened) refused = opened.error();
    }
    EXPECT_EQ(refused,
              "OpenURL: refused \"https://furrow.gamesevil.example/\": not among the allowed links of the settings");
}

// A stand-in opener on PATH writes the arguments it got; a shell would have
// split the link and run the command after the semicolon.
TEST_F(ApplicationTest, TheOpenerStartsWithoutAShellAndGetsTheLinkAsOneArgument) {
    // The process id keeps test runs going on at the same time out of each other's directories.
    const fs::path dir = fs::temp_directory_path() / ("furrow-opener-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "argv.txt", sentinel = dir / "pwned";
    {
        std::ofstream script(dir / "xdg-open");
        // The script writes to a .tmp file and then renames it, so once argv.txt exists its
        // content is complete and the wait below cannot read half of it.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '" << out.string()
               << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The directory goes in front of the old PATH, so this script is found before an installed
    // xdg-open while sh and mv can still be found.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    app.SetLaunchesOpener(true);
    const std::string url = "http://x.example/a b; touch " + sentinel.string();
    const bool opened = app.OpenURL(url).ok();
    // PATH is restored before the assertion, because a failing ASSERT returns at once and would
    // leave the changed value to later tests.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(app.urlRequests().back().launched);
    // Waits for the opener process to finish, not a timing check.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait ends after 500 rounds of 10 ms, about 5 seconds. If the file never appears, the
    // text read here is empty and the comparison fails.
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    // The leading 1 is the script's argument count; the link follows unchanged, with its space and
    // semicolon.
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(sentinel));
    fs::remove_all(dir);
}

// xdg-open without a browser to hand the link to fails (status 3 or 4); the
// status is kept so the menu can say where the page is instead.
TEST_F(ApplicationTest, TheOpenersExitStatusIsKeptOnceItHasFinished) {
    const fs::path dir = fs::temp_directory_path() / ("furrow-failing-opener-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before it is made executable and started.
    std::ofstream(dir / "xdg-open") << "#!/bin/sh\nexit 3\n";
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    app.SetLaunchesOpener(true);
    ASSERT_TRUE(app.OpenURL("https://furrow.games/"));
    setenv("PATH", oldPath.c_str(), 1);
    const UrlRequest& request = app.urlRequests().back();
    ASSERT_TRUE(request.launched);
    // The status is a pointer that is set for a launched opener and stays null when the start
    // fails, so it has to be checked before the polling loop reads through it.
    ASSERT_NE(request.exitStatus, nullptr);
    // Waits for the opener process to finish, not a timing check.
    for (int i = 0; i < 500 && request.exitStatus->load() == UrlRequest::kRunning; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(request.exitStatus->load(), 3);
    fs::remove_all(dir);
}

TEST_F(ApplicationTest, AMissingOpenerIsALogLineAndTheGameGoesOn) {
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // PATH is replaced outright here, not extended, so that an xdg-open installed on the machine
    // is not found.
    setenv("PATH", "/nonexistent-furrow-dir", 1);
    app.SetLaunchesOpener(true);
    // Success means that the link was accepted. Whether the opener started is told by launched and
    // by the log.
    EXPECT_TRUE(app.OpenURL("https://furrow.games"));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_FALSE(app.urlRequests().back().launched);
    EXPECT_EQ(app.urlRequests().back().exitStatus, nullptr);
    EXPECT_TRUE(engine.log().captured().back().text.starts_with("OpenURL: could not start xdg-open: "));
}

TEST_F(ApplicationTest, PlatformNetworkAndMemoryFollowTheSettingsAndTheirOverrides) {
    EXPECT_EQ(app.platform(), RuntimePlatform::Linux);
    ASSERT_TRUE(
        settings.LoadText(R"({"platform": "android", "network": "carrier", "systemMemoryMB": 3072})", "app.json"));
    EXPECT_EQ(app.platform(), RuntimePlatform::Android);
    EXPECT_EQ(app.internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(app.systemMemorySize(), 3072);

    // Single settings are given as text, even the memory size, and they take the place of the
    // values loaded from app.json.
    settings.Set("platform", "windows-editor");
    settings.Set("network", "none");
    settings.Set("systemMemoryMB", "4096");
    EXPECT_EQ(app.platform(), RuntimePlatform::WindowsEditor);
    EXPECT_EQ(app.internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(app.systemMemorySize(), 4096);

    app.SetPlatform(RuntimePlatform::Linux);
    app.SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    app.SetSystemMemorySize(6144);
    // The setter stores its choice in Settings under the same lower-case name that a settings file
    // would use.
    EXPECT_EQ(settings.GetString("platform"), "linux");
    EXPECT_EQ(app.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(app.systemMemorySize(), 6144);
}

TEST_F(ApplicationTest, UnknownPlatformOrNetworkNamesAreLoggedAndFallBack) {
    settings.Set("platform", "ios");
    // The fallback is logged when the value is read, so this call has to come before the check of
    // the last log line.
    EXPECT_EQ(app.platform(), RuntimePlatform::Linux);
    EXPECT_EQ(engine.log().captured().back().text,
              "Settings: platform is \"ios\", not android, linux or windows-editor; ignored, linux stands");
    settings.Set("network", "wifi");
    // The expected value is asked of the machine, since it differs from one host to another.
    EXPECT_EQ(app.internetReachability(), ReadNetworkReachability());
    EXPECT_EQ(engine.log().captured().back().text,
              "Settings: network is \"wifi\", not none, carrier or lan; ignored, the machine's own network stands");
}

TEST_F(ApplicationTest, WithoutOverridesMemoryIsTheMachinesTotal) {
    const std::optional<int> machine = ReadSystemMemoryMB();
    ASSERT_TRUE(machine.has_value());
    EXPECT_GT(*machine, 0);
    EXPECT_EQ(app.systemMemorySize(), *machine);
}

TEST(ApplicationMachine, MemTotalIsReadInMegabytes) {
    // Kilobytes are divided by 1024 and rounded down: 16318164 / 1024 is about 15935.7, which
    // gives 15935. The line may stand anywhere in the text, but its label must match from the
    // start of the line, the value must be a number and the unit must be kB; otherwise there is no
    // result.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"MemTotal:       16318164 kB\nMemFree:  1 kB\n", 15935},
        {"MemFree:  100 kB\nMemTotal: 4194304 kB\n", 4096},
        {"MemTotal: 4193280 kB\n", 4095},
        {"MemFree:  100 kB\n", std::nullopt},
        {"MemTotal: lots\n", std::nullopt},
        {"MemTotal: 4096 MB\n", std::nullopt},
        {"XMemTotal: 4096 kB\n", std::nullopt},
    };
    for (const auto& [text, mb] : cases) EXPECT_EQ(ParseMemTotalMB(text), mb) << text;
}

TEST_F(ApplicationTest, QuitAsksTheEngineToStop) {
    EXPECT_FALSE(engine.quitRequested());
    app.Quit();
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace furrow
