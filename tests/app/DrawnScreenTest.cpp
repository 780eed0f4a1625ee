/*
 * Runs the built furrow program on small fixture games and checks what it reports about the
 * screens it draws. The Crawl fixture gives each test a scratch folder and an Xvfb server.
 * OnFixture starts the program on the data of one fixture folder, and CrawlFixture builds the
 * words of a crawl on top of that. The tests then judge the exit code, the lines on stdout and the
 * pictures and HTML sheet left in the scratch folder.
 */
#include "FurrowProcess.h"
#include "PrivateDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kFixtures = fs::path(FURROW_SOURCE_DIR) / "tests" / "fixtures" / "crawl";

// The faults the faulty fixture's screens are built to have, one each.
const std::vector<std::string> kPlanted = {
    "Screens > DeadEnd | dead-end | -",
    "Screens > Home + LeakyPopup | leaky-popup | Canvas/LeakyPopup",
    "Screens > Overflow | overflow | Canvas/Overflow/Squeezed",
    "Screens > Covered | covered | Canvas/Covered/Hidden",
    "Screens > Home | stale-notice | Canvas/Notice",
};

// Turns stdout into sorted fault keys: the text after the 7 characters of "fault: ", up to the two
// spaces and bracket that open the details. With no such bracket, substr cuts the huge count at
// the line's end and the whole rest is the key. Duplicates stay, so a fault reported twice shows
// up in a comparison.
std::vector<std::string> FaultLines(const std::string& out) {
    std::vector<std::string> keys;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("fault: ", 0) == 0) keys.push_back(line.substr(7, line.find("  (") - 7));
    std::sort(keys.begin(), keys.end());
    return keys;
}

class Crawl : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef FURROW_HAS_WINDOW
        GTEST_SKIP() << "this build has no window front end";
#endif
        // The process id and the test name keep runs that go on at the same time out of each
        // other's folder.
        scratch_ = fs::temp_directory_path() / ("furrow-crawl-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        // Always an Xvfb of its own: the fixtures are laid out for 1280 x 720.
        server_.emplace(scratch_ / "x");
        display_ = server_->Start();
        if (!display_) GTEST_SKIP() << "no Xvfb (./furrow deps installs it): the crawler is not tested";
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a skip in SetUp as well, when server_ may hold nothing.
        // The server goes first because its folder lies inside scratch_.
        server_.reset();
        fs::remove_all(scratch_);
    }

    // `furrow WORDS...` on a fixture's own data, under a private Xvfb.
    Outcome OnFixture(const std::string& fixture, const std::vector<std::string>& words) {
        // display_ has a value here: SetUp skips the test body otherwise.
        std::map<std::string, std::string> environment = PrivateDisplay::On(*display_);
        environment["LIBGL_ALWAYS_SOFTWARE"] = "1";
        return FurrowProcess(words, scratch_, environment, FURROW_BINARY_DIR "/furrow", kFixtures / fixture).Wait(120s);
    }
    Outcome CrawlFixture(const std::string& fixture, std::vector<std::string> more = {}) {
        std::vector<std::string> words{"crawl", "--out", (scratch_ / "sheet").string()};
        words.insert(words.end(), more.begin(), more.end());
        return OnFixture(fixture, words);
    }

    fs::path scratch_;
    std::optional<PrivateDisplay> server_;
    std::optional<std::string> display_;
};

TEST_F(Crawl, FindsEachPlantedFaultAndNoOther) {
    const Outcome outcome = CrawlFixture("faulty");
    EXPECT_EQ(outcome.exitCode, 1) << outcome.out << outcome.err;
    // A sorted copy, to match the order FaultLines gives. The lists are compared whole, so a
    // missing, an extra or a doubled fault each fails.
    std::vector<std::string> planted = kPlanted;
    std::sort(planted.begin(), planted.end());
    EXPECT_EQ(FaultLines(outcome.out), planted) << outcome.out;

    // The sheet shows every screen's picture, and the way to it.
    const std::string sheet = ReadWholeFile(scratch_ / "sheet" / "index.html");
    for (const char* screen : {"Screens &gt; Home", "Screens &gt; DeadEnd", "Screens &gt; Covered"})
        EXPECT_NE(sheet.find(screen), std::string::npos) << screen;
    EXPECT_NE(sheet.find("click Canvas/Home/ToDeadEnd"), std::string::npos);
    EXPECT_TRUE(fs::exists(scratch_ / "sheet" / "screen-001.png"));
    EXPECT_NE(sheet.find("<img src=\"screen-001.png\">"), std::string::npos);
}

TEST_F(Crawl, KnownFaultsPassAndAListedFaultThatIsGoneFails) {
    std::ofstream list(scratch_ / "known.txt");
    list << "# owned by their issues\n";
    for (const std::string& key : kPlanted) list << "25 | " << key << '\n';
    // The program reads the list from disk, so the buffered lines must be written out before it
    // starts.
    list.close();
    const Outcome known = CrawlFixture("faulty", {"--known-faults", (scratch_ / "known.txt").string()});
    EXPECT_EQ(known.exitCode, 0) << known.out << known.err;

    // None of the five planted keys is this one. The run before passed with the other entries, so
    // the exit code of 1 can be put down to this line. The temporary stream closes at the
    // semicolon, before the next crawl starts.
    std::ofstream(scratch_ / "known.txt", std::ios::app) << "26 | Screens > Home | covered | Canvas/Home/ToLeaky\n";
    const Outcome gone = CrawlFixture("faulty", {"--known-faults", (scratch_ / "known.txt").string()});
    EXPECT_EQ(gone.exitCode, 1) << gone.out << gone.err;
    EXPECT_NE(gone.out.find("listed fault no longer found: Screens > Home | covered | Canvas/Home/ToLeaky (issue 26)"),
              std::string::npos)
        << gone.out;
}

TEST_F(Crawl, ACleanGamePasses) {
    const Outcome outcome = CrawlFixture("clean");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    EXPECT_EQ(FaultLines(outcome.out), std::vector<std::string>{}) << outcome.out;
    // Its two screens and the popup were all reached.
    const std::string sheet = ReadWholeFile(scratch_ / "sheet" / "index.html");
    // The closing tag ends each name, so Home is not found merely because Home + Question is
    // there.
    for (const char* screen : {"Clean &gt; Home</h2>", "Clean &gt; Second</h2>", "Clean &gt; Home + Question</h2>"})
        EXPECT_NE(sheet.find(screen), std::string::npos) << screen;
}

// The lines a script uses to look at the window, on the faulty fixture's screens.
TEST_F(Crawl, ScriptLinesLookAtTheDrawnFrameAndAreNotesHeadless) {
    const fs::path script = scratch_ / "look.scn";
    const fs::path shot = scratch_ / "home.png";
    std::ofstream(script) << "boot\nframes 2\nscreenshot " << shot.string() << "\n"
                          << "expect drawn Canvas/Home/ToLeaky\nexpect clickable Canvas/Home/ToLeaky\n"
                             "expect fits Canvas/Home/ToLeaky\nexpect not-covered Canvas/Home/ToLeaky\n"
                             "deactivate Canvas/Home\nactivate Canvas/Covered\nactivate Canvas/Overflow/Squeezed\n"
                             "frames 1\n"
                             "expect not-covered Canvas/Covered/Hidden\nexpect clickable Canvas/Covered/Hidden\n"
                             "expect fits Canvas/Overflow/Squeezed\nexpect drawn Canvas/Home/ToLeaky\n";
    const Outcome window = OnFixture("faulty", {"run", "--window", script.string()});
    EXPECT_EQ(window.exitCode, 1) << window.out << window.err;
    EXPECT_NE(window.out.find("4 passed, 4 failed"), std::string::npos) << window.out;
    for (const char* failed :
         {":12: expected Canvas/Covered/Hidden not covered, got it lies under Canvas/Covered/Cover",
          ":13: expected a click at the centre of Canvas/Covered/Hidden to reach it, got it reaches no button",
          ":14: expected the text of Canvas/Overflow/Squeezed to fit",
          ":15: expected Canvas/Home/ToLeaky drawn, got it is not drawn"})
        EXPECT_NE(window.out.find(failed), std::string::npos) << failed << "\n" << window.out;
    EXPECT_TRUE(fs::exists(shot));

    const Outcome headless = OnFixture("faulty", {"run", script.string()});
    EXPECT_EQ(headless.exitCode, 0) << headless.out << headless.err;
    EXPECT_NE(headless.out.find(":4: note: nothing is drawn headless: expect drawn Canvas/Home/ToLeaky skipped"),
              std::string::npos)
        << headless.out;
}

}  // namespace
}  // namespace furrow::test
