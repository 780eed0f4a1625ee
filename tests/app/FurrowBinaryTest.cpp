/*
 * Starts the built furrow program, or the launcher in the source tree, as a child process and
 * checks its exit code, its output and the files it leaves. The FurrowBinary fixture gives each
 * test an empty scratch folder; Script puts a scenario or a recording there, and Run passes words
 * to the program. Tests that need an environment, the launcher or another data folder call
 * FurrowProcess directly. Broken game data is made in the scratch folder, so the game's own data
 * stays as it is.
 */
#include "FurrowProcess.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

// Runs the built `furrow` with these arguments, as a user would (no shell).
Outcome RunFurrow(const std::vector<std::string>& args, const fs::path& scratch,
                  const std::map<std::string, std::string>& environment = {}) {
    return FurrowProcess(args, scratch, environment).Wait();
}

// The launcher runs build/dev's game: only a test of that tree may check it.
bool LauncherBuildsThisTree() {
    // The overload with an error code answers false when build/dev does not exist, where the plain
    // one would throw. Paths are compared as places on disk, so a symlink to build/dev counts as
    // the same tree.
    std::error_code ignored;
    return fs::equivalent(FURROW_BINARY_DIR, fs::path(FURROW_SOURCE_DIR) / "build" / "dev", ignored);
}

class FurrowBinary : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test programs running side by side. Tests within one process
        // share the name, one after the other, so each clears the folder before it starts.
        scratch_ = fs::temp_directory_path() / ("furrow-binary-" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // Writes text under name in the scratch folder and returns the full path, ready for a command
    // line. The temporary stream closes at the end of its statement, so the file is whole before a
    // child process opens it. A name used twice in a test replaces the first file.
    std::string Script(const std::string& name, const std::string& text) const {
        const fs::path path = scratch_ / name;
        std::ofstream(path) << text;
        return path.string();
    }
    Outcome Run(const std::vector<std::string>& args) const { return RunFurrow(args, scratch_); }

    fs::path scratch_;
};

// The table pins three codes: 0 when the expectations hold, 1 when a script fails or cannot be
// read, 2 when the command line itself is refused.
TEST_F(FurrowBinary, ExitCodesTellSuccessFailedScenariosAndBadCommandLines) {
    // Only expect lines count towards the totals: one set and two expects give "2 passed, 0
    // failed".
    const std::string passing =
        Script("pass.scn", "set pref int Cash 1\nexpect pref int Cash 1\nexpect no-pref Gold\n");
    const std::string failing = Script("fail.scn", "set pref int Cash 1\nexpect pref int Cash 2\n");
    // Run ahead of the passing script, its error counts as one failure and does not stop the next
    // script: 2 passed, 1 failed.
    const std::string erring = Script("error.scn", "fly away\n");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string out;  // stdout, whole
        std::string err;  // a part of stderr
    };
    const Case cases[] = {
        {{"run", passing}, 0, "2 passed, 0 failed\n", ""},
        {{"run", failing}, 1, failing + ":2: expected int Cash = 2, got int Cash = 1\n0 passed, 1 failed\n", ""},
        {{"run", erring, passing}, 1, erring + ":1: error: unknown command \"fly\"\n2 passed, 1 failed\n", ""},
        {{"run", (scratch_ / "missing.scn").string()}, 1, "", ""},
        {{"--bogus"}, 2, "", "furrow: unknown option \"--bogus\""},
        {{"run"}, 2, "", "run needs at least one scenario script"},
        {{"run", passing, "--seed", "many"}, 2, "", "--seed takes a whole number"},
        {{"play", "--headless", "--frames", "-1"}, 2, "", "--frames takes a whole number"},
        {{}, 2, "", "no command given"},
        {{"bench", "field", "--items", "0"}, 2, "", "--items takes a whole number"},
        {{"bench", "field", "--colour", "red"}, 2, "", "furrow bench field: unknown option \"--colour\""},
        {{"bench", "field", "--path"}, 2, "", "furrow bench field: --path needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.out << outcome.err;
        // stdout is compared whole, but only for the cases that give one; stderr is merely
        // searched for a part.
        if (!c.out.empty()) {
            EXPECT_EQ(outcome.out, c.out);
        }
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
    }
}

// What is not a script, a seed past 2^63, a window asked for where none can
// open, a user folder that cannot be made: each has its own exit code and line.
TEST_F(FurrowBinary, EdgesOfTheCommandLineGetTheirOwnExitCodeAndLine) {
    fs::create_directories(scratch_ / "folder.scn");
    // A path below a regular file cannot be created by any user, root included, so the --userdir
    // case does not hang on permissions.
    const std::string blocker = Script("blocker", "a file where a folder would be");
    const std::map<std::string, std::string> noDisplay = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> environment;
        int exitCode;
        std::string said;  // a part of stdout or stderr
    };
    // 18446744073709551615 is 2^64 - 1, the largest seed taken; one more is refused with exit code
    // 2. 3000000000 lies above 2^31 - 1 = 2147483647, so it would not survive a signed 32-bit int
    // on the way.
    const Case cases[] = {
        {{"run", (scratch_ / "folder.scn").string()},
         {},
         1,
         "folder.scn: error: is a folder, not a file\n0 passed, 1 failed"},
        {{"run", "/dev/null"}, {}, 1, "/dev/null: error: is a device, not a regular file"},
        {{"run", Script("empty.scn", "# only a comment\n\n")}, {}, 1, "holds no line of a script"},
        {{"demo", "--level", "1", "--seed", "18446744073709551615"}, {}, 0, "demo: 1 of 1 levels won, 0 error lines"},
        {{"demo", "--level", "1", "--seed", "3000000000"}, {}, 0, "demo: 1 of 1 levels won, 0 error lines"},
        {{"demo", "--seed", "18446744073709551616"},
         {},
         2,
         "--seed takes a whole number from 0 to 18446744073709551615"},
        {{"demo", "--seed", "-1"}, {}, 2, "--seed takes a whole number from 0"},
        {{"play", "--bench-frames", "5", "--userdir", (scratch_ / "u").string()},
         noDisplay,
         1,
         "Play: --bench-frames needs a window; "},
        {{"demo", "--level", "1", "--userdir", blocker + "/user"}, {}, 1, "cannot create " + blocker + "/user"},
        {{"play", "--headless", "--frames", "1"},
         {{"HOME", "home"}, {"XDG_DATA_HOME", ""}},
         0,
         "No profile location: XDG_DATA_HOME is not set and HOME is relative (\"home\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome outcome = FurrowProcess(c.args, scratch_, c.environment).Wait();
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.out << outcome.err;
        EXPECT_NE((outcome.out + outcome.err).find(c.said), std::string::npos) << outcome.out << outcome.err;
        EXPECT_EQ(outcome.err.find("seed is"), std::string::npos) << outcome.err;
    }
}

TEST_F(FurrowBinary, HelpAndVersion) {
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: furrow COMMAND")) << help.out;
    const Outcome benchHelp = Run({"bench", "field", "--help"});
    EXPECT_EQ(benchHelp.exitCode, 0);
    EXPECT_TRUE(benchHelp.out.starts_with("usage: furrow bench field")) << benchHelp.out;
    EXPECT_NE(benchHelp.out.find("--items N"), std::string::npos) << benchHelp.out;
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Compared whole with the FURROW_VERSION this test was compiled with, so test and program must
    // be built from the same version.
    EXPECT_EQ(version.out, std::string("furrow ") + FURROW_VERSION + "\n");
}

TEST_F(FurrowBinary, TheLauncherNamesAMisspeltCommandAndWhereTheHelpIs) {
    if (!LauncherBuildsThisTree()) GTEST_SKIP() << "the launcher builds build/dev, not this tree";
    const Outcome outcome = FurrowProcess({"plya"}, scratch_, {}, FURROW_SOURCE_DIR "/furrow").Wait();
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(
        outcome.err.ends_with("furrow: unknown command \"plya\"\n(furrow --help lists the commands and options)\n"))
        << outcome.err;
    // The text it points at lists the launcher's own commands too.
    const std::string help = Run({"--help"}).out;
    // The line break and two spaces tie a command to the start of a help line, and the space after
    // it stops a longer name from matching: "\n  run " is not found in a sentence that mentions
    // run.
    for (const char* part :
         {"\n  play ", "\n  run ", "\n  scenes ", "\n  bench field ", "\n  deps ", "\n  test [CTEST ARGS] ",
          "go to ctest as they are", "\n  bench [ARGS] ", "\n  package ", "--after T", "--userdir DIR"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

// Every command the game's help lists reaches the game through the launcher
// (which builds first); a command added to the help without a case here fails.
// `bench field` is left out: the launcher times it on the release build.
TEST_F(FurrowBinary, TheLauncherPassesEveryCommandOfTheHelpToTheGame) {
    if (!LauncherBuildsThisTree()) GTEST_SKIP() << "the launcher builds build/dev, not this tree";
    struct Case {
        std::vector<std::string> args;
        std::string out;  // a piece of what the command prints
        int exitCode = 0;
    };
    const std::map<std::string, Case> cases = {
        {"play", {{"play", "--headless", "--frames", "2", "--userdir", scratch_.string()}, ""}},
        {"demo", {{"demo", "--level", "1"}, "demo: 1 of 1 levels won"}},
        {"replay", {{"replay", FURROW_SOURCE_DIR "/tests/replays/level1.json"}, ""}},
        {"run", {{"run", Script("p.scn", "set pref int Cash 1\nexpect pref int Cash 1\n")}, "1 passed, 0 failed"}},
        {"scenes", {{"scenes"}, "0 Boot"}},
        {"check-scenes", {{"check-scenes"}, ""}},
        {"help", {{"help"}, "Usage: furrow COMMAND"}},
        {"new-level",
         {{"new-level", "first", "--task", "plough", "--userdir", (scratch_ / "user").string()}, "wrote "}},
        // The crawl needs a window: here it reaches the game and says so.
        {"crawl", {{"crawl", "--out", (scratch_ / "crawl").string()}, "crawl needs a window", 1}},
    };
    const std::string help = Run({"--help"}).out;
    // Cuts the help down to the game's own commands, which stand between the two headings. The
    // launcher's list after the second heading is not tried.
    const std::size_t from = help.find("commands:\n"), to = help.find("\ncommands of the ./furrow launcher");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    std::istringstream lines(help.substr(from, to - from));
    std::vector<std::string> listed;
    // A command stands after exactly two spaces; deeper lines are passed over. For "  play ..."
    // the space after the name is at index 6, so substr(2, 6 - 2) gives "play".
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("  ") && line[2] != ' ') listed.push_back(line.substr(2, line.find(' ', 2) - 2));
    // Guards the loop below: if the help's layout changed and few names were found, the checks
    // would pass without trying the commands.
    EXPECT_GE(listed.size(), cases.size());
    for (const std::string& command : listed) {
        // The scan keeps the first word of a line, so `bench field` arrives here as bench.
        if (command == "bench") continue;
        SCOPED_TRACE(command);
        const auto c = cases.find(command);
        // ASSERT leaves the test here when there is no case, before the end iterator would be read
        // below.
        ASSERT_NE(c, cases.end()) << "no launcher case for the game's command " << command;
        // With XDG_DATA_HOME in the scratch folder, the cases without --userdir keep their data
        // out of the home of whoever runs the tests. The crawl case relies on no window opening on
        // display :4242.
        const Outcome outcome =
            FurrowProcess(c->second.args, scratch_,
                          {{"XDG_DATA_HOME", scratch_.string()}, {"DISPLAY", ":4242"}, {"WAYLAND_DISPLAY", ""}},
                          FURROW_SOURCE_DIR "/furrow")
                .Wait();
        EXPECT_EQ(outcome.exitCode, c->second.exitCode) << outcome.out << outcome.err;
        EXPECT_NE((outcome.out + outcome.err).find(c->second.out), std::string::npos) << outcome.out;
        EXPECT_EQ(outcome.err.find("unknown command"), std::string::npos) << outcome.err;
    }
}

TEST_F(FurrowBinary, ScenesMarksTheEntriesThatCannotLoad) {
    const fs::path data = scratch_ / "game" / "data" / "scenes";
    fs::create_directories(data);
    // One entry of each kind: Boot loads, Gone has no file, and Torn has one that breaks off.
    std::ofstream(data / "build.json") << R"({"scenes": ["Boot", "Gone", "Torn"]})";
    std::ofstream(data / "Boot.json") << R"({"objects": [{"id": 1, "name": "Camera"}]})";
    // The text is 31 characters long and ends where the value of "name" should begin, so the
    // parser gives up at column 32, one past the end. Changing this line changes the column
    // expected below.
    std::ofstream(data / "Torn.json") << R"({"objects": [{"id": 1, "name": )";
    const Outcome outcome =
        FurrowProcess({"scenes"}, scratch_, {}, FURROW_BINARY_DIR "/furrow", scratch_ / "game").Wait();
    EXPECT_EQ(outcome.exitCode, 1) << outcome.err;
    EXPECT_TRUE(outcome.out.starts_with(
        "0 Boot\n"
        "1 Gone  [cannot load: data/scenes/Gone.json: cannot be read: No such file or directory]\n"
        "2 Torn  [cannot load: data/scenes/Torn.json: malformed JSON: parse error at line 1, column 32: "))
        << outcome.out;
    EXPECT_NE(outcome.err.find("furrow: 2 scenes of the build list cannot load"), std::string::npos) << outcome.err;
    // The game's own list is whole.
    const Outcome own = Run({"scenes"});
    EXPECT_EQ(own.exitCode, 0) << own.out << own.err;
    EXPECT_EQ(own.out.find("cannot load"), std::string::npos) << own.out;
}

// `run --level` goes from the boot scene, whose profile singleton comes
// along, straight into the level's farm scene with the vehicle chosen.
TEST_F(FurrowBinary, RunWithALevelStartsTheScriptsInThatLevel) {
    // The level given as 4 is checked twice, as the CurrentLevel pref and as index 4 of Levels, so
    // a shift by one between the two would show. The script's five expects make up the "5 passed".
    const Outcome outcome = Run({"run", "--level", "4", "--vehicle", "2",
                                 Script("l.scn",
                                        "boot\nexpect scene GamePlay_Desert\nexpect active _DataManager\n"
                                        "expect pref int CurrentLevel 4\nexpect pref int CurrentCarNo 2\n"
                                        "expect active GamePlayHandlerNew.Levels[4]\n")});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out, "5 passed, 0 failed\n");
}

// The game's own data passes; a copy with a level that lost its countdown, a
// field whose items lost their tag, a silo lifted out of reach and a level
// pointing at an empty root fails, and says so per level.
TEST_F(FurrowBinary, CheckScenesNamesWhatAPlayerWouldRunInto) {
    // The unchanged data has to come out without problems first, otherwise the findings on the
    // edited copy could not be put down to the edits.
    const Outcome own = Run({"check-scenes"});
    EXPECT_EQ(own.exitCode, 0) << own.out << own.err;
    EXPECT_EQ(own.out, "scenes: no problems\n");

    const fs::path game = scratch_ / "game";
    fs::create_directories(game);
    fs::copy(FURROW_SOURCE_DIR "/data", game / "data", fs::copy_options::recursive);
    // Replaces the first place where from occurs in one scene file of the copy. The file is read
    // whole before it is opened for writing, which empties it, and edits to the same file add up.
    // When from is not found, ASSERT_NE leaves only the lambda: the test is marked as failed but
    // goes on without that edit.
    auto edit = [&](const char* scene, const std::string& from, const std::string& to) {
        const fs::path file = game / "data" / "scenes" / scene;
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(file) << text;
    };
    edit("GamePlay_City.json", R"({"Timer": 180,)", R"({"Timer": 0,)");
    edit("GamePlay_City.json", R"("name": "Flower", "tag": "Flower")", R"("name": "Flower", "tag": "Untagged")");
    // Level 7 pointing at level 6's root, which the city leaves empty.
    edit("GamePlay_City.json", R"({"ref": 106}, {"ref": 107})", R"({"ref": 106}, {"ref": 106})");
    // The swap above takes 107 out of the level list, where 106 now stands twice; object 107
    // itself is made inactive as well. The check must name Level6 as the empty root of level 7.
    edit("GamePlay_City.json", R"({"id": 107, "name": "Level7",)", R"({"id": 107, "name": "Level7", "active": false,)");
    // Only the height changes, from 0 to 50. The trigger is inactive before and after, and its x
    // and z stay, so the finding must come from the height.
    edit("GamePlay_Desert.json",
         R"("name": "DeliverToSilo", "parent": 202, "active": false, "transform": {"position": [4, 0, 75]})",
         R"("name": "DeliverToSilo", "parent": 202, "active": false, "transform": {"position": [4, 50, 75]})");
    // A fixed view anchored on the ground, and a road without its roadside camera.
    edit("GamePlay_City.json", R"("harvesterPosInLevel2": {"ref": 5})",
         R"("harvesterPosInLevel2": {"ref": 5}, "targetFixedPosition": {"ref": 3})");
    edit("Gameplay.json", R"("name": "RoadsideCamera", )", R"("name": "RoadsideCamera", "active": false, )");
    const Outcome broken = FurrowProcess({"check-scenes"}, scratch_, {}, FURROW_BINARY_DIR "/furrow", game).Wait();
    EXPECT_EQ(broken.exitCode, 1) << broken.out << broken.err;
    // Each line is looked for on its own, so the order of the findings is free. The near plane
    // line ends at its bracket, which leaves the figures after it open.
    for (const char* line : {"GamePlay_City level 3: has no countdown (Timer is 0)\n",
                             "GamePlay_City level 1: field item Flower has no item tag (it has \"Untagged\")\n",
                             "GamePlay_Desert level 2: finish trigger DeliverToSilo cannot be reached by a vehicle\n",
                             "GamePlay_City level 7: level root Level6 is empty\n",
                             "GamePlay_City level 1, Tractor, fixed view: the near plane is under the ground (",
                             "Gameplay route 1, Pickup, roadside view: the camera key does not reach it\n"})
        EXPECT_NE(broken.out.find(line), std::string::npos) << line << broken.out;
    EXPECT_EQ(broken.out.find("GamePlay_City level 5:"), std::string::npos) << broken.out;
}

TEST_F(FurrowBinary, AProfileGivenOnTheCommandLineOutlivesTheProcess) {
    const std::string profile = (scratch_ / "profile.sqlite").string();
    // Three processes run in turn: the first writes Farmer to the file, the second reads it back,
    // and the third, given no --profile, must not find it. The option is written once with a space
    // and once with an equals sign.
    const Outcome writes = Run({"run", Script("w.scn", "set pref string Farmer \"Ann Lee\"\n"), "--profile", profile});
    EXPECT_EQ(writes.exitCode, 0) << writes.out;
    const Outcome reads =
        Run({"run", Script("r.scn", "expect pref string Farmer \"Ann Lee\"\n"), "--profile=" + profile});
    EXPECT_EQ(reads.out, "1 passed, 0 failed\n");
    const Outcome fresh = Run({"run", Script("f.scn", "expect no-pref Farmer\n")});
    EXPECT_EQ(fresh.out, "1 passed, 0 failed\n");
}

TEST_F(FurrowBinary, TheUserDirectoryHoldsProfileLogsAnalyticsAndScreenshots) {
    const fs::path user = scratch_ / "user";
    // One headless frame is enough to lay out the folder. The outcome is dropped; what counts is
    // what is on disk afterwards.
    Run({"play", "--headless", "--frames", "1", "--userdir", user.string()});
    EXPECT_TRUE(fs::exists(user / "profile.sqlite"));
    EXPECT_TRUE(fs::exists(user / "logs" / "furrow.log"));
    EXPECT_TRUE(fs::is_directory(user / "analytics"));
    EXPECT_TRUE(fs::is_directory(user / "screenshots"));
}

// The recorded run of level 1 with another ending: the replay names what
// differs and fails; a level the autopilot loses fails the demo.
TEST_F(FurrowBinary, ReplayAndDemoFailWithWhatWentDifferently) {
    std::ifstream in(std::string(FURROW_SOURCE_DIR) + "/tests/replays/level1.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The pattern holds the line break and the three spaces of the recording's layout, so a
    // recording saved with other spacing is not matched and the ASSERT below stops the test.
    const std::string cash = "\"UserCash\": {\n   \"int\": 500";
    // Searched from the back, because the cash at the recording's end is the one to change, not an
    // equal amount further up.
    const std::size_t at = text.rfind(cash);
    ASSERT_NE(at, std::string::npos) << "the recording's end has no UserCash of 500";
    text.replace(at, cash.size(), "\"UserCash\": {\n   \"int\": 900");
    // The recorded inputs are unchanged, so the run still ends with 500 and the replay has to
    // report that against the 900 in the file.
    const Outcome replay = Run({"replay", Script("tampered.json", text)});
    EXPECT_EQ(replay.exitCode, 1) << replay.out << replay.err;
    EXPECT_NE(replay.out.find("profile key \"UserCash\" is {\"int\":500}, recorded {\"int\":900}"), std::string::npos)
        << replay.out;

    const Outcome lost = Run({"demo", "--level", "1", "--scene", "CollectingPractice"});
    EXPECT_EQ(lost.exitCode, 1) << lost.err;
    EXPECT_NE(lost.out.find("level 1: lost: the level failed"), std::string::npos) << lost.out;
    EXPECT_NE(lost.out.find("demo: 0 of 1 levels won"), std::string::npos) << lost.out;
}

// A recording that says one frame more than its level took is found out;
// one asking for more frames than a replay runs is refused unless allowed.
TEST_F(FurrowBinary, AReplayChecksTheFramesTakenAndRunsNoMoreThanItsCap) {
    nlohmann::json recording =
        nlohmann::json::parse(ReadWholeFile(fs::path(FURROW_SOURCE_DIR) / "tests/replays/level1.json"));
    const int frames = recording["frames"];
    recording["frames"] = frames + 1;
    const Outcome longer = Run({"replay", Script("longer.json", recording.dump())});
    EXPECT_EQ(longer.exitCode, 1) << longer.err;
    EXPECT_NE(longer.out.find("differs: the run took " + std::to_string(frames) + " frames, the recording " +
                              std::to_string(frames + 1)),
              std::string::npos)
        << longer.out;

    // The largest signed 32-bit number. 2147483647 / 3600 = 596523.2 minutes, so the message
    // reckons with 60 frames a second, and the cap of 72000 frames is 20 minutes of game time.
    recording["frames"] = 2147483647;
    const std::string endless = Script("endless.json", recording.dump());
    // This recording is turned away on stderr, whereas the differences a finished replay finds are
    // looked for on stdout.
    const Outcome refused = Run({"replay", endless});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("runs 2147483647 frames (596523.2 minutes of game time), more than the 72000 a replay "
                               "runs; --max-frames 2147483647 runs it"),
              std::string::npos)
        << refused.err;
    // Raised past it, a level that ends earlier is named as the difference.
    const Outcome raised = Run({"replay", endless, "--max-frames", "2147483647"});
    EXPECT_NE(raised.out.find("differs: the run took " + std::to_string(frames) + " frames"), std::string::npos)
        << raised.out << raised.err;
}

}  // namespace
}  // namespace furrow::test
