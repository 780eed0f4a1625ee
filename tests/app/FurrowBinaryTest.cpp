#include "FurrowProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

class FurrowBinary : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("furrow-binary-" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    std::string Script(const std::string& name, const std::string& text) const {
        const fs::path path = scratch_ / name;
        std::ofstream(path) << text;
        return path.string();
    }
    Outcome Run(const std::vector<std::string>& args) const { return RunFurrow(args, scratch_); }

    fs::path scratch_;
};

TEST_F(FurrowBinary, ExitCodesTellSuccessFailedScenariosAndBadCommandLines) {
    const std::string passing = Script("pass.scn", "set pref int Cash 1\nexpect pref int Cash 1\nexpect no-pref Gold\n");
    const std::string failing = Script("fail.scn", "set pref int Cash 1\nexpect pref int Cash 2\n");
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
        if (!c.out.empty()) {
            EXPECT_EQ(outcome.out, c.out);
        }
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
    }
}

TEST_F(FurrowBinary, HelpAndVersion) {
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("usage: furrow COMMAND")) << help.out;
    const Outcome benchHelp = Run({"bench", "field", "--help"});
    EXPECT_EQ(benchHelp.exitCode, 0);
    EXPECT_TRUE(benchHelp.out.starts_with("usage: furrow bench field")) << benchHelp.out;
    EXPECT_NE(benchHelp.out.find("--items N"), std::string::npos) << benchHelp.out;
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("furrow ") + FURROW_VERSION + "\n");
}

TEST_F(FurrowBinary, TheLauncherNamesAMisspeltCommandAndWhereTheHelpIs) {
    const Outcome outcome = FurrowProcess({"plya"}, scratch_, {}, FURROW_SOURCE_DIR "/furrow").Wait();
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.err, "furrow: unknown command \"plya\"\n(./furrow --help lists the commands and options)\n");
    // The text it points at lists the launcher's own commands too.
    const std::string help = Run({"--help"}).out;
    for (const char* part : {"\n  play ", "\n  run ", "\n  scenes ", "\n  bench field ", "\n  deps ", "\n  test [CTEST ARGS] ",
                             "go to ctest as they are", "\n  bench [ARGS] ", "\n  package ", "--after T", "--userdir DIR"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

TEST_F(FurrowBinary, ScenesMarksTheEntriesThatCannotLoad) {
    const fs::path data = scratch_ / "game" / "data" / "scenes";
    fs::create_directories(data);
    std::ofstream(data / "build.json") << R"({"scenes": ["Boot", "Gone", "Torn"]})";
    std::ofstream(data / "Boot.json") << R"({"objects": [{"id": 1, "name": "Camera"}]})";
    std::ofstream(data / "Torn.json") << R"({"objects": [{"id": 1, "name": )";
    const Outcome outcome = FurrowProcess({"scenes"}, scratch_, {}, FURROW_BINARY_DIR "/furrow", scratch_ / "game").Wait();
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
    const Outcome outcome = Run({"run", "--level", "4", "--vehicle", "2",
                                 Script("l.scn", "boot\nexpect scene GamePlay_Desert\nexpect active _DataManager\n"
                                                 "expect pref int CurrentLevel 4\nexpect pref int CurrentCarNo 2\n"
                                                 "expect active GamePlayHandlerNew.Levels[4]\n")});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out, "5 passed, 0 failed\n");
}

// The game's own data passes; a copy with a level that lost its countdown, a
// field whose items lost their tag and a silo lifted out of reach fails, and
// says so per level.
TEST_F(FurrowBinary, CheckScenesNamesWhatAPlayerWouldRunInto) {
    const Outcome own = Run({"check-scenes"});
    EXPECT_EQ(own.exitCode, 0) << own.out << own.err;
    EXPECT_EQ(own.out, "scenes: no problems\n");

    const fs::path game = scratch_ / "game";
    fs::create_directories(game);
    fs::copy(FURROW_SOURCE_DIR "/data", game / "data", fs::copy_options::recursive);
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
    edit("GamePlay_Desert.json", R"("name": "DeliverToSilo", "parent": 202, "active": false, "transform": {"position": [4, 0, 75]})",
         R"("name": "DeliverToSilo", "parent": 202, "active": false, "transform": {"position": [4, 50, 75]})");
    // A fixed view anchored on the ground, and a road without its roadside camera.
    edit("GamePlay_City.json", R"("harvesterPosInLevel2": {"ref": 5})",
         R"("harvesterPosInLevel2": {"ref": 5}, "targetFixedPosition": {"ref": 3})");
    edit("Gameplay.json", R"("name": "RoadsideCamera", )", R"("name": "RoadsideCamera", "active": false, )");
    const Outcome broken = FurrowProcess({"check-scenes"}, scratch_, {}, FURROW_BINARY_DIR "/furrow", game).Wait();
    EXPECT_EQ(broken.exitCode, 1) << broken.out << broken.err;
    for (const char* line : {"GamePlay_City level 3: has no countdown (Timer is 0)\n",
                             "GamePlay_City level 1: field item Flower has no item tag (it has \"Untagged\")\n",
                             "GamePlay_Desert level 2: finish trigger DeliverToSilo cannot be reached by a vehicle\n",
                             "GamePlay_City level 1, Tractor, fixed view: the near plane is under the ground (",
                             "Gameplay route 1, Pickup, roadside view: the camera key does not reach it\n"})
        EXPECT_NE(broken.out.find(line), std::string::npos) << line << broken.out;
    EXPECT_EQ(broken.out.find("GamePlay_City level 5:"), std::string::npos) << broken.out;
}

TEST_F(FurrowBinary, AProfileGivenOnTheCommandLineOutlivesTheProcess) {
    const std::string profile = (scratch_ / "profile.sqlite").string();
    const Outcome writes = Run({"run", Script("w.scn", "set pref string Farmer \"Ann Lee\"\n"), "--profile", profile});
    EXPECT_EQ(writes.exitCode, 0) << writes.out;
    const Outcome reads = Run({"run", Script("r.scn", "expect pref string Farmer \"Ann Lee\"\n"), "--profile=" + profile});
    EXPECT_EQ(reads.out, "1 passed, 0 failed\n");
    const Outcome fresh = Run({"run", Script("f.scn", "expect no-pref Farmer\n")});
    EXPECT_EQ(fresh.out, "1 passed, 0 failed\n");
}

TEST_F(FurrowBinary, TheUserDirectoryHoldsProfileLogsAnalyticsAndScreenshots) {
    const fs::path user = scratch_ / "user";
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
    const std::string cash = "\"UserCash\": {\n   \"int\": 500";
    const std::size_t at = text.rfind(cash);
    ASSERT_NE(at, std::string::npos) << "the recording's end has no UserCash of 500";
    text.replace(at, cash.size(), "\"UserCash\": {\n   \"int\": 900");
    const Outcome replay = Run({"replay", Script("tampered.json", text)});
    EXPECT_EQ(replay.exitCode, 1) << replay.out << replay.err;
    EXPECT_NE(replay.out.find("profile key \"UserCash\" is {\"int\":500}, recorded {\"int\":900}"), std::string::npos)
        << replay.out;

    const Outcome lost = Run({"demo", "--level", "1", "--scene", "CollectingPractice"});
    EXPECT_EQ(lost.exitCode, 1) << lost.err;
    EXPECT_NE(lost.out.find("level 1: lost: the level failed"), std::string::npos) << lost.out;
    EXPECT_NE(lost.out.find("demo: 0 of 1 levels won"), std::string::npos) << lost.out;
}

} // namespace
} // namespace furrow::test
