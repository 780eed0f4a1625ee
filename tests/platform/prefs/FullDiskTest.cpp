#include "SqliteTestFiles.h"
#include "TempDir.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace furrow {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCannotMount = 77;

// Runs body in a child process with a size-limited tmpfs of its own at
// folder, which goes away with the child. Its checks print as usual; the
// child's exit status says whether any failed.
void OnSmallDisk(const std::string& folder, const char* size, const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string options = std::string("size=") + size + ",mode=0700";
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("furrow-test", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            ::_exit(kCannotMount);
        }
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount) {
        GTEST_SKIP() << "this test needs to mount a small tmpfs (root in a mount namespace of its own); it cannot here";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the checks on the small disk failed: " << status;
}

// Takes every free byte of the disk that holds folder.
void FillDisk(const std::string& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {}
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
}

struct Messages {
    std::vector<std::string> lines;
    MessageSink Sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// A profile on a disk little larger than itself keeps saving: its own
// write-ahead log must not fill the disk.
TEST(ProfileOnAFullDisk, ItsOwnLogDoesNotFillASmallDisk) {
    test::TempDir dir;
    OnSmallDisk(dir.Path(), "64k", [&] {
        const std::string path = dir.File("profile.sqlite");
        constexpr int kLevels = 40;
        Messages messages;
        {
            auto store = test::OpenStoreOrNull(path, messages.Sink());
            ASSERT_NE(store, nullptr);
            for (int level = 1; level <= kLevels; ++level) {
                store->SetInt("Coins", level * 20);
                store->SetString("level " + std::to_string(level), std::string(200, char('a' + level % 26)));
                store->Persist();
            }
        }
        EXPECT_THAT(messages.lines, IsEmpty());
        auto reopened = test::OpenStoreOrNull(path, {});
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt("Coins"), kLevels * 20);
        EXPECT_EQ(reopened->Keys().size(), std::size_t(kLevels + 1));
    });
}

// Another file takes the disk: saving fails, is told once and shown, keeps
// every value for the run, saves them when space returns, and at exit says
// plainly what it could not save. The file is never damaged.
TEST(ProfileOnAFullDisk, FailureIsToldShownAndRecoveredAndTheFileStaysSound) {
    test::TempDir dir;
    OnSmallDisk(dir.Path(), "256k", [&] {
        const std::string path = dir.File("profile.sqlite");
        const std::string quoted = "\"" + path + "\"";
        const std::string filler = dir.File("filler");
        const std::string bulk(96 * 1024, 'b');
        Messages messages;
        {
            auto store = test::OpenStoreOrNull(path, messages.Sink());
            ASSERT_NE(store, nullptr);
            store->SetInt("Coins", 100);
            store->Save();
            FillDisk(filler);

            store->SetString("bulk", bulk);
            store->SetInt("Coins", 150);
            store->Save();
            store->Tick(1.5);
            EXPECT_THAT(messages.lines, ElementsAre("Profile " + quoted +
                                                    " could not be saved (disk full); changes are kept for this "
                                                    "run and saving is retried."));
            EXPECT_EQ(store->SaveFailure(), "disk full at " + quoted);
            EXPECT_TRUE(store->GetString("bulk") == bulk);

            ::unlink(filler.c_str());
            store->Tick(1.5);
            EXPECT_EQ(store->SaveFailure(), std::nullopt);
            EXPECT_EQ(messages.lines.back(), "Profile " + quoted + " is saved again.");

            // More than the whole disk held free before the filler took it.
            FillDisk(filler);
            store->SetString("more", std::string(160 * 1024, 'm'));
            store->SetInt("Coins", 175);
        }
        EXPECT_EQ(messages.lines.back(), "2 changes could not be saved: disk full at " + quoted + ".");

        ::unlink(filler.c_str());
        EXPECT_EQ(test::IntegrityCheck(path), "ok");
        auto reopened = test::OpenStoreOrNull(path, {});
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt("Coins"), 150);
        EXPECT_TRUE(reopened->GetString("bulk") == bulk);
        EXPECT_FALSE(reopened->HasKey("more"));
    });
}

// A damaged profile that cannot be repaired for want of space is left as it
// is, its values shown for the run, and repaired by a start that has space.
TEST(ProfileOnAFullDisk, ADamagedProfileWaitsForSpaceToBeRepaired) {
    test::TempDir dir;
    OnSmallDisk(dir.Path(), "256k", [&] {
        const std::string path = dir.File("profile.sqlite");
        {
            auto store = test::OpenStoreOrNull(path, {});
            ASSERT_NE(store, nullptr);
            store->SetInt("Coins", 640);
        }
        ASSERT_EQ(test::ExecuteSql(path, "INSERT INTO prefs VALUES('broken', 7, x'00');"), "");
        const std::string damaged = test::ReadBytes(path);
        const std::string filler = dir.File("filler");
        FillDisk(filler);

        Messages messages;
        auto store = OpenProfile(path, messages.Sink());
        ASSERT_EQ(messages.lines.size(), 1u);
        EXPECT_THAT(messages.lines[0], ::testing::HasSubstr("and could not be repaired ("));
        EXPECT_THAT(messages.lines[0], ::testing::EndsWith("); showing the values that still read, changes will "
                                                           "not be kept."));
        EXPECT_EQ(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
        EXPECT_EQ(store->GetInt("Coins"), 640);
        store.reset();
        EXPECT_EQ(test::ReadBytes(path), damaged);
        // Nothing moved aside and no half-written rescue left behind.
        EXPECT_THAT(test::FolderEntries(dir.Path()),
                    ::testing::Each(::testing::Not(::testing::HasSubstr(".damaged-"))));

        ::unlink(filler.c_str());
        Messages later;
        auto repaired = OpenProfile(path, later.Sink());
        EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(repaired.get()), nullptr);
        EXPECT_EQ(repaired->GetInt("Coins"), 640);
        ASSERT_EQ(later.lines.size(), 1u);
        EXPECT_THAT(later.lines[0], ::testing::HasSubstr("kept 1 value and lost 1"));
    });
}

}  // namespace
}  // namespace furrow
