#include "SqliteTestFiles.h"
#include "TempDir.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace furrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string Value(int i) { return "value " + std::to_string(i * 7); }

// A profile with one row this game cannot read, and a stale WAL beside it:
// every other row is rescued.
struct DamagedProfile {
    int rows;
    std::string main;
    std::string wal = "stale write-ahead log";

    explicit DamagedProfile(int rowCount, const test::TempDir& scratch) : rows(rowCount) {
        const std::string path = scratch.File("template.sqlite");
        {
            auto store = test::OpenStoreOrNull(path, {});
            for (int i = 0; i < rows; ++i) {
                store->SetString("key " + std::to_string(i), Value(i));
            }
        }
        EXPECT_EQ(test::ExecuteSql(path, "INSERT INTO prefs VALUES('broken', 7, x'00');"), "");
        main = test::ReadBytes(path);
    }

    void WriteAt(const std::string& path) const {
        test::WriteBytes(path, main);
        test::WriteBytes(path + "-wal", wal);
    }
};

struct Messages {
    std::vector<std::string> lines;
    MessageSink Sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// Runs the game's start in a child process, which dies by SIGKILL either at
// a repair step (stopAt) or when the parent sends it after killAfter.
void StartAndKill(const std::string& path, const std::string& scratchFolder, std::optional<RepairStep> stopAt,
                  std::chrono::microseconds killAfter = {}) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("TMPDIR", scratchFolder.c_str(), 1);  // what the kill leaves of the salvage goes with the test
        OpenProfile(path, {}, [&](RepairStep step) {
            if (step == stopAt) {
                ::raise(SIGKILL);
            }
        });
        ::_exit(stopAt ? 3 : 0);  // a hook that is never told its step is a failure
    }
    if (!stopAt) {
        std::this_thread::sleep_for(killAfter);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (stopAt) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the start ended with " << status;
    }
}

// What every later start must find, whenever the repair was stopped: all the
// rescued values, and the damaged original kept whole beside them.
void ExpectRepaired(const test::TempDir& dir, const std::string& path, const DamagedProfile& damaged,
                    std::vector<std::string>* lines = nullptr) {
    Messages messages;
    auto store = OpenProfile(path, messages.Sink());
    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the rescued profile is the player's alone";
    ASSERT_EQ(store->Keys().size(), std::size_t(damaged.rows));
    for (int i = 0; i < damaged.rows; ++i) {
        ASSERT_EQ(store->GetString("key " + std::to_string(i)), Value(i)) << i;
    }
    store.reset();

    std::vector<std::string> others;
    std::string aside;
    for (const std::string& name : test::FolderEntries(dir.Path())) {
        if (name.starts_with("profile.sqlite.damaged-") && !name.ends_with("-wal")) {
            aside = dir.File(name);
        } else if (name != "profile.sqlite" && name != "profile.sqlite-wal" && !name.ends_with("-wal")) {
            others.push_back(name);
        }
    }
    EXPECT_THAT(others, IsEmpty());
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(test::ReadBytes(aside), damaged.main);
    EXPECT_EQ(test::ReadBytes(aside + "-wal"), damaged.wal);

    Messages again;
    OpenProfile(path, again.Sink());
    EXPECT_THAT(again.lines, IsEmpty());
    if (lines != nullptr) {
        *lines = messages.lines;
    }
}

TEST(ProfileRepair, AStartStoppedAtAnyStepOfTheRepairLosesNoRescuedValue) {
    test::TempDir scratch;
    const DamagedProfile damaged(2000, scratch);
    struct Case {
        RepairStep stopAt;
        const char* said;  // what the next start says of it
    };
    const Case cases[] = {
        {RepairStep::RescueWritten, "An earlier repair of it had been interrupted and was done again."},
        {RepairStep::RescueReady, "finished a repair that was interrupted"},
        {RepairStep::CompanionsAside, "finished a repair that was interrupted"},
        {RepairStep::OriginalAside, "finished a repair that was interrupted"},
        {RepairStep::InPlace, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stopAt));
        test::TempDir dir;
        const std::string path = dir.File("profile.sqlite");
        damaged.WriteAt(path);
        StartAndKill(path, scratch.Path(), c.stopAt);

        std::vector<std::string> lines;
        ExpectRepaired(dir, path, damaged, &lines);
        if (c.said == nullptr) {
            EXPECT_THAT(lines, IsEmpty());
        } else {
            EXPECT_THAT(lines, ElementsAre(HasSubstr(c.said)));
        }
    }
}

// Another copy of the game starting on the same damaged profile may take the
// rescue this one made ready: then the original stays where it is, untouched,
// and the repair is told as failed, never as done.
TEST(ProfileRepair, ARescueTakenByAnotherCopyLeavesTheOriginalInPlace) {
    test::TempDir scratch;
    const DamagedProfile damaged(20, scratch);
    test::TempDir dir;
    const std::string path = dir.File("profile.sqlite");
    damaged.WriteAt(path);
    Messages messages;
    const auto store = OpenProfile(path, messages.Sink(), [&](RepairStep step) {
        if (step != RepairStep::RescueReady) return;
        for (const std::string& name : test::FolderEntries(dir.Path()))
            if (name.ends_with(".rescued")) std::filesystem::remove(dir.File(name));
    });
    EXPECT_EQ(test::ReadBytes(path), damaged.main);
    EXPECT_EQ(test::ReadBytes(path + "-wal"), damaged.wal);
    ASSERT_EQ(messages.lines.size(), 1u);
    EXPECT_THAT(messages.lines[0], HasSubstr("could not be repaired"));
    EXPECT_THAT(messages.lines[0], ::testing::Not(HasSubstr("kept 20 values")));
}

TEST(ProfileRepair, KillsAtRandomMomentsOfTheRepairLoseNoRescuedValue) {
    test::TempDir scratch;
    const DamagedProfile damaged(20000, scratch);
    // How long one whole repair takes here, so the kills spread over all of it.
    std::chrono::microseconds whole{};
    {
        test::TempDir dir;
        damaged.WriteAt(dir.File("profile.sqlite"));
        const auto start = std::chrono::steady_clock::now();
        OpenProfile(dir.File("profile.sqlite"), {});
        whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }
    std::mt19937 random(20270103);
    std::uniform_int_distribution<long> moment(0, whole.count() * 5 / 4);
    for (int attempt = 0; attempt < 30; ++attempt) {
        SCOPED_TRACE(attempt);
        test::TempDir dir;
        const std::string path = dir.File("profile.sqlite");
        damaged.WriteAt(path);
        StartAndKill(path, scratch.Path(), std::nullopt, std::chrono::microseconds(moment(random)));
        ExpectRepaired(dir, path, damaged);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

}  // namespace
}  // namespace furrow
