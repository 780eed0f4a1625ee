#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace furrow {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the built `furrow` with these arguments, as a user would (no shell).
Outcome RunFurrow(const std::vector<std::string>& args, const fs::path& scratch) {
    const std::string binary = FURROW_BINARY_DIR "/furrow";
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string outPath = (scratch / "stdout").string(), errPath = (scratch / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Outcome outcome;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = ReadFile(outPath);
    outcome.err = ReadFile(errPath);
    return outcome;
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

} // namespace
} // namespace furrow
