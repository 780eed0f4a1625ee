/*
 * Checks what a SqlitePreferenceStore leaves on disk after a kill, after a commit and after a
 * failed save, and the permission bits of a new profile. The tests that kill fork a child with its
 * own store, and SIGKILL ends it without running a destructor, so nothing is saved by closing. The
 * parent then opens the same path and compares values. Child and parent share just the files and,
 * in RunGameUntilKilled, a pipe of int32_t numbers.
 */
#include "SqliteTestFiles.h"
#include "TempDir.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace furrow {
namespace {

std::unique_ptr<SqlitePreferenceStore> OpenOrNull(const std::string& path) { return test::OpenStoreOrNull(path, {}); }

// Zero keeps the read loop going until the pipe ends, and the check on the report count then holds
// even with no reports.
constexpr int kGameKillsItself = 0;

// Runs body in a child process that must die by SIGKILL: sent by body itself
// while its store is still open, or by the parent once killAfterReports
// numbers came through the pipe. Returns the last number reported.
int32_t RunGameUntilKilled(const std::function<void(int reportFd)>& body, int killAfterReports) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return 0;
    }
    // Both processes hold both pipe ends after the fork. The parent has to close its write end, or
    // read would wait forever once the child is dead.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // A body that returns is a failure: exit status 4 is no signal, so the WIFSIGNALED check
        // below reports it.
        body(pipeFds[1]);
        ::_exit(4);
    }
    ::close(pipeFds[1]);
    int32_t last = 0;
    int reports = 0;
    // The pipe ends when the child dies.
    while (killAfterReports == kGameKillsItself || reports < killAfterReports) {
        int32_t report = 0;
        if (::read(pipeFds[0], &report, sizeof report) != static_cast<ssize_t>(sizeof report)) {
            break;
        }
        last = report;
        ++reports;
    }
    // A child that dies early ends the loop through the failed read: with 10 reports out of 60,
    // this line fails.
    EXPECT_GE(reports, killAfterReports) << "the game stopped reporting";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself: " << status;
    return last;
}

// Payload(27) is 1500 times 'b' followed by "27", so values that share a letter still differ in
// their number.
std::string Payload(int index) {
    return std::string(1500, static_cast<char>('a' + index % 26)) + std::to_string(index);
}

// Enough data that the WAL checkpoints into the main file during the run.
constexpr int kSavedValues = 3000;

TEST(SqlitePreferenceStoreCrash, KillKeepsSavedPersistedAndTickedWrites) {
    test::TempDir dir;
    const std::string path = dir.File("profile.sqlite");
    RunGameUntilKilled(
        [&](int) {
            auto store = OpenOrNull(path);
            if (!store) {
                ::_exit(2);
            }
            for (int i = 0; i < kSavedValues; ++i) {
                store->SetString("saved " + std::to_string(i), Payload(i));
            }
            store->Save();
            store->SetFloat("persisted", 0.25f);
            store->Persist();
            store->SetInt("ticked", 7);
            // One tick of 0.6 is not yet a second; the second one makes 1.2, so "ticked" must be
            // on disk without a Save.
            store->Tick(0.6);
            store->Tick(0.6);
            store->SetInt("younger than a second", 8);
            // Half a second is too short for a commit. Even with 0.2 left over from the ticks
            // above, the sum of 0.7 stays under one second.
            store->Tick(0.5);
            ::raise(SIGKILL);
        },
        kGameKillsItself);

    auto store = OpenOrNull(path);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < kSavedValues; ++i) {
        ASSERT_EQ(store->GetString("saved " + std::to_string(i)), Payload(i)) << i;
    }
    EXPECT_EQ(store->GetFloat("persisted"), 0.25f);
    EXPECT_EQ(store->GetInt("ticked"), 7);
    EXPECT_FALSE(store->HasKey("younger than a second"));
    // Closed first, so that the integrity check runs with no store of this test on the file.
    store.reset();
    EXPECT_EQ(test::IntegrityCheck(path), "ok");
}

TEST(SqlitePreferenceStoreCrash, KillDuringSavesKeepsEveryFinishedSave) {
    test::TempDir dir;
    const std::string path = dir.File("profile.sqlite");
    const int32_t lastReported = RunGameUntilKilled(
        [&](int reportFd) {
            auto store = OpenOrNull(path);
            if (!store) {
                ::_exit(2);
            }
            for (int32_t saves = 1;; ++saves) {
                store->SetInt("saves", saves);
                // From save 200 on the keys repeat (save 201 writes "bulk 1" again), so a long run
                // also overwrites rows.
                store->SetString("bulk " + std::to_string(saves % 200), Payload(saves));
                store->Save();
                // Reported after Save has returned, so each number the parent reads stands for a
                // finished save.
                if (::write(reportFd, &saves, sizeof saves) != static_cast<ssize_t>(sizeof saves)) {
                    ::_exit(3);
                }
            }
        },
        60);

    auto store = OpenOrNull(path);
    ASSERT_NE(store, nullptr);
    const int32_t saves = store->GetInt("saves");
    // The child may go on saving between its last report and the kill: after report 60 the file
    // may well hold 63.
    EXPECT_GE(saves, lastReported);
    // Both values were set before the same Save, so a counter without its matching payload would
    // mean half a commit survived.
    EXPECT_EQ(store->GetString("bulk " + std::to_string(saves % 200)), Payload(saves));
    store.reset();
    EXPECT_EQ(test::IntegrityCheck(path), "ok");
}

// A commit reaches the profile file itself, not only its WAL, with no other
// call: the checkpoint thread syncs it and moves it there on its own.
TEST(SqlitePreferenceStoreFiles, ACommitIsMovedIntoTheProfileFileByItself) {
    test::TempDir dir;
    const std::string path = dir.File("profile.sqlite");
    OpenOrNull(path)->SetInt("Coins", 1);  // closed: the WAL is empty from here on
    auto store = OpenOrNull(path);
    ASSERT_NE(store, nullptr);
    store->SetInt("Coins", 42);  // a page or two: too few for the commit to move them itself
    store->Persist();
    // A copy of the file alone, without its WAL, holds the value once the thread has been.
    const std::string copy = dir.File("alone.sqlite");
    bool moved = false;
    for (int tries = 0; tries < 1000 && !moved; ++tries) {
        ::unlink(copy.c_str());
        // The thread may be writing while this copies. A copy that does not open counts as not
        // moved yet and is taken again.
        test::WriteBytes(copy, test::ReadBytes(path));
        auto alone = OpenOrNull(copy);
        // The file already holds Coins as 1 from the first store, so only 42 proves that the new
        // commit arrived.
        moved = alone && alone->HasKey("Coins") && alone->GetInt("Coins") == 42;
        if (!moved) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(moved);
}

// In a child process, whose file-size limit makes the disk look full.
TEST(SqlitePreferenceStoreFiles, FailedSaveIsToldOnceAndRetriedWithTheWritesKept) {
    test::TempDir dir;
    const std::string path = dir.File("profile.sqlite");
    const std::string bulk(1 << 20, 'b');
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<std::string> messages;
        auto store = test::OpenStoreOrNull(path, [&](const std::string& line) { messages.push_back(line); });
        if (!store) {
            ::_exit(2);
        }
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // 64 KiB is far less than the 1 MiB value, so the save must fail. With SIGXFSZ ignored,
        // the write returns an error instead of killing the child. Keeping the hard limit allows
        // the soft one to be raised again.
        const rlimit full{64 * 1024, limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
        store->SetString("bulk", bulk);
        store->Save();
        // Fails like the first, but must add no second message.
        store->Save();
        const std::vector<std::string> expected = {"Profile \"" + path +
                                                   "\" could not be saved (disk I/O error); changes are "
                                                   "kept for this run and saving is retried."};
        // Told through the exit status, because a gtest failure recorded in the child would not
        // count in the parent.
        if (messages != expected || store->GetString("bulk") != bulk) {
            ::_exit(3);
        }
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The kill follows at once, so the value the parent finds must come from this retry and
        // not from closing the store.
        store->Save();
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended with " << status;

    auto store = OpenOrNull(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("bulk"), bulk);
}

mode_t PermissionBits(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    // Drops the file type and keeps the permission, set-id and sticky bits.
    return status.st_mode & 07777;
}

TEST(SqlitePreferenceStoreFiles, ProfileAndTheFoldersItCreatesAreOwnerOnly) {
    test::TempDir dir;
    const std::string path = dir.File("share/furrow/profile.sqlite");
    std::vector<std::string> messages;
    auto store = OpenProfile(path, [&](const std::string& line) { messages.push_back(line); });
    store->SetInt("Coins", 1);
    store->Persist();

    EXPECT_THAT(messages, ::testing::IsEmpty());
    EXPECT_EQ(PermissionBits(dir.File("share")), 0700u);
    EXPECT_EQ(PermissionBits(dir.File("share/furrow")), 0700u);
    EXPECT_EQ(PermissionBits(path), 0600u);
    // Needs the store still open: SQLite removes the WAL when the last connection closes.
    EXPECT_EQ(PermissionBits(path + "-wal"), 0600u);
}

}  // namespace
}  // namespace furrow
