/*
 * Drives OpenProfile through the states a profile on disk can be in and checks three things each
 * time: the exact message, the kind of store handed back, and what is left on disk. Unreadable
 * files must be moved aside unchanged and replaced by a fresh profile, with whatever values could
 * be saved; files that are locked or cannot be written are shown but not altered; paths that
 * cannot hold a profile give a temporary one. Cases that need a second game or an ordinary user
 * run in a forked child, which reports through pipes and its exit status. Stores are closed before
 * a file is reopened, because closing is what writes pending values and lets go of the file.
 */
#include "SqliteTestFiles.h"
#include "TempDir.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace furrow {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Endings of the messages, beginning with the semicolon that follows the reason in brackets. The
// tests compare them word for word, so rewording a message means changing it here too.
const std::string kTemporary = "; using a temporary profile for this run, changes will not be kept.";
const std::string kReadOnly = "; showing its progress read-only, changes will not be kept.";

// Collects what OpenProfile says. The sink holds a pointer to this object, so it must outlive any
// store given the sink and must not be moved meanwhile; the tests declare it before the store for
// that reason.
struct Messages {
    std::vector<std::string> lines;
    MessageSink Sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

bool IsFile(const PreferenceStore& store) { return dynamic_cast<const SqlitePreferenceStore*>(&store) != nullptr; }

// Matches names such as profile.sqlite.damaged-20240131-235959, with a further -1 or the like when
// that second is taken. The whole name has to match, so a -wal file moved along with its database
// is not counted as another copy.
std::vector<std::string> MovedAsideCopies(const test::TempDir& dir) {
    static const std::regex kAside(R"(profile\.sqlite\.damaged-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::string> copies;
    for (const std::string& name : test::FolderEntries(dir.Path())) {
        if (std::regex_match(name, kAside)) {
            copies.push_back(name);
        }
    }
    return copies;
}

// The store closes when this returns, so callers can then read or damage a finished file.
void WriteRealProfile(const std::string& path, const std::function<void(PreferenceStore&)>& fill) {
    auto store = test::OpenStoreOrNull(path, {});
    ASSERT_NE(store, nullptr);
    fill(*store);
}

// Three hundred values of 500 bytes are at least 150,000 bytes of text, spread over many pages, so
// the number of bytes cut decides how much survives. The size check keeps the subtraction below
// from wrapping round when the file is shorter than the cut.
void WriteTruncatedProfile(const std::string& path, size_t bytesCut) {
    WriteRealProfile(path, [](PreferenceStore& store) {
        for (int i = 0; i < 300; ++i) {
            store.SetString("field " + std::to_string(i), std::string(500, 'x'));
        }
    });
    const std::string whole = test::ReadBytes(path);
    ASSERT_GT(whole.size(), bytesCut);
    test::WriteBytes(path, whole.substr(0, whole.size() - bytesCut));
}

// One way for a file to be unreadable. make leaves it at the path, reason is the text expected in
// brackets, and cases that leave out the last two fields expect an empty fresh profile.
struct DamagedCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    std::string reason;
    std::string salvaged = {};  // what the message says of the values kept, when some read
    std::size_t keysKept = 0;
};

const DamagedCase kDamagedCases[] = {
    {"garbage bytes with a stale WAL",
     [](const std::string& path) {
         // At least 4096 bytes without a database header. The log beside it belongs to no
         // database, yet it has to be moved along with the file and not be applied to the fresh
         // profile.
         std::string garbage;
         while (garbage.size() < 4096) {
             garbage += "not a profile at all \x01\x02\xff ";
         }
         test::WriteBytes(path, garbage);
         test::WriteBytes(path + "-wal", "stale write-ahead log");
     },
     "it is not an SQLite database"},
    {"profile cut in half", [](const std::string& path) { WriteTruncatedProfile(path, 90000); }, "it is damaged"},
    {"profile missing part of its last page", [](const std::string& path) { WriteTruncatedProfile(path, 1000); },
     "it is damaged", "; kept 299 values, lost those on its damaged pages,", 299},
    {"page whose count of rows is damaged",
     [](const std::string& path) {
         WriteRealProfile(path, [](PreferenceStore& store) {
             store.SetInt("Coins", 900);
             for (int i = 0; i < 10; ++i) {
                 store.SetInt("level " + std::to_string(i), i);
             }
         });
         // The table's one page says it holds 1 row of its 11.
         std::string bytes = test::ReadBytes(path);
         // The offsets below are right only for a file of exactly two 4096-byte pages, with the
         // table in the second.
         ASSERT_EQ(bytes.size(), 8192u);
         // In an SQLite page header, bytes 3 and 4 are the number of cells, high byte first, so 0
         // and 1 make it 1. The value that can still be found is Coins, which the test recognises
         // by its 900.
         bytes[4096 + 3] = 0;
         bytes[4096 + 4] = 1;
         test::WriteBytes(path, bytes);
     },
     "it is damaged", "; kept 1 value, lost those on its damaged pages,", 1},
    {"database of another program",
     [](const std::string& path) {
         ASSERT_EQ(test::ExecuteSql(path,
                                    "CREATE TABLE settings(name TEXT, value TEXT);"
                                    "INSERT INTO settings VALUES('volume', '7');"),
                   "");
     },
     "its tables are not those of a Furrow profile"},
    {"database of another program with its changes still in the WAL",
     [](const std::string& path) {
         // The changes stay in the -wal file, so the database can be recognised and preserved only
         // if both files are taken together.
         ASSERT_EQ(test::ExecuteSqlLeavingWal(path,
                                              "CREATE TABLE settings(name TEXT, value TEXT);"
                                              "INSERT INTO settings VALUES('volume', '7');"),
                   "");
     },
     "its tables are not those of a Furrow profile"},
    {"format 1 with another prefs table",
     [](const std::string& path) {
         // The table's name and the format number are both right and only the columns differ, so
         // neither of the first two is enough to accept a file.
         ASSERT_EQ(test::ExecuteSql(path,
                                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, data BLOB);"
                                    "PRAGMA user_version = 1;"),
                   "");
     },
     "its tables are not those of a Furrow profile"},
    {"newer format",
     [](const std::string& path) {
         // The file is sound and holds Coins, yet nothing is expected to be carried over: a newer
         // format is set aside whole rather than read by guesswork.
         WriteRealProfile(path, [](PreferenceStore& store) { store.SetInt("Coins", 900); });
         ASSERT_EQ(test::ExecuteSql(path, "PRAGMA user_version = 2;"), "");
     },
     "it was written by a newer version of the game (format 2, this game reads format 1)"},
    {"value of an unknown kind",
     [](const std::string& path) {
         WriteRealProfile(path, [](PreferenceStore& store) { store.SetInt("Coins", 900); });
         // Kind 7 is one this game does not know. The row spoils the profile as a whole but not
         // its neighbour, so Coins is kept and Cars is lost.
         ASSERT_EQ(test::ExecuteSql(path, "INSERT INTO prefs VALUES('Cars', 7, x'00');"), "");
     },
     "key \"Cars\" holds a value this game cannot read", "; kept 1 value and lost 1,", 1},
};

TEST(OpenProfile, UnreadableFileIsMovedAsideIntactAndAFreshProfileStarts) {
    for (const DamagedCase& damaged : kDamagedCases) {
        SCOPED_TRACE(damaged.name);
        test::TempDir dir;
        const std::string path = dir.File("profile.sqlite");
        damaged.make(path);
        // Read before OpenProfile runs, since afterwards the path holds the fresh profile.
        const std::string original = test::ReadBytes(path);
        const std::string originalWal = test::ReadBytes(path + "-wal");

        Messages messages;
        auto store = OpenProfile(path, messages.Sink());

        const std::vector<std::string> copies = MovedAsideCopies(dir);
        // Stops here unless there is exactly one copy, because the next line takes the first.
        ASSERT_EQ(copies.size(), 1u);
        const std::string aside = dir.File(copies[0]);
        // Chooses between the two wordings of the message: with values kept, their count stands
        // between the reason and the move, and the sentence ends differently.
        const bool salvaged = !damaged.salvaged.empty();
        EXPECT_THAT(messages.lines,
                    ElementsAre("Profile \"" + path + "\" cannot be read (" + damaged.reason + ")" +
                                (salvaged ? damaged.salvaged : ";") + " moved it to \"" + aside +
                                "\" and started a fresh profile" + (salvaged ? " with the values kept." : ".")));
        EXPECT_EQ(test::ReadBytes(aside), original);
        EXPECT_EQ(test::ReadBytes(aside + "-wal"), originalWal);
        EXPECT_TRUE(IsFile(*store));
        EXPECT_EQ(store->Keys().size(), damaged.keysKept);
        // The cases that keep a single key all stored Coins as 900. The case with 299 values is
        // checked by count alone.
        if (damaged.keysKept == 1) {
            EXPECT_EQ(store->GetInt("Coins"), 900);
        }
        // Save is not called, so closing the store has to write the value. The reopening below
        // then proves both that and the soundness of the fresh file, which must open without a
        // message.
        store->SetInt("Coins", 5);
        store.reset();

        Messages reopenMessages;
        auto reopened = OpenProfile(path, reopenMessages.Sink());
        EXPECT_THAT(reopenMessages.lines, IsEmpty());
        EXPECT_EQ(reopened->GetInt("Coins"), 5);
    }
}

// Builds the name in local time, as OpenProfile does, so the test can occupy it beforehand.
std::string AsideNameAt(const test::TempDir& dir, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return dir.File(std::string("profile.sqlite.damaged-") + stamp);
}

TEST(OpenProfile, NeverOverwritesAnEarlierMovedAsideCopy) {
    test::TempDir dir;
    const std::string path = dir.File("profile.sqlite");
    // Earlier copies under every name the next few seconds would pick first.
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> earlier;
    // Three seconds in a row, so that the clock may tick while the test runs and the name is still
    // taken.
    for (std::time_t second = now; second < now + 3; ++second) {
        earlier.push_back(AsideNameAt(dir, second));
        test::WriteBytes(earlier.back(), "earlier copy " + std::to_string(second));
    }
    std::vector<std::string> garbage = {"first garbage", "second garbage"};
    for (const std::string& bytes : garbage) {
        test::WriteBytes(path, bytes);
        Messages messages;
        // The returned store is dropped at once, which closes the fresh profile before the next
        // round writes garbage over it. The second round usually falls in the same second, so it
        // has to step past the first round's copy as well.
        OpenProfile(path, messages.Sink());
        EXPECT_EQ(messages.lines.size(), 1u);
    }

    std::vector<std::string> moved;
    for (const std::string& name : MovedAsideCopies(dir)) {
        if (std::find(earlier.begin(), earlier.end(), dir.File(name)) == earlier.end()) {
            moved.push_back(test::ReadBytes(dir.File(name)));
        }
    }
    // Compared without order, since the names do not say reliably which garbage was moved first.
    EXPECT_THAT(moved, ::testing::UnorderedElementsAreArray(garbage));
    for (std::time_t second = now; second < now + 3; ++second) {
        EXPECT_EQ(test::ReadBytes(earlier[second - now]), "earlier copy " + std::to_string(second));
    }
}

TEST(OpenProfile, ProfileHeldByAnotherGameIsShownReadOnlyAndLeftAlone) {
    test::TempDir dir;
    const std::string path = dir.File("profile.sqlite");
    // Two pipes keep the processes in step: ready tells the parent that the child has opened and
    // saved, and go tells the child that the parent has finished looking.
    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    // Forked before this process opens the profile, because an SQLite connection must not be
    // carried across a fork.
    const pid_t otherGame = ::fork();
    if (otherGame == 0) {
        Messages messages;
        auto store = OpenProfile(path, messages.Sink());
        store->SetInt("owner", 1);
        store->Save();
        char signal = 'r';
        // Blocks in read while the parent opens the same file, so the profile stays held all that
        // time. Leaving by _exit keeps the child from running the parent's destructors or the rest
        // of the tests.
        if (::write(ready[1], &signal, 1) != 1 || ::read(go[0], &signal, 1) != 1) {
            ::_exit(2);
        }
        store->SetInt("after", 2);
        store->Save();
        // A failed expectation in the child would not reach the parent's results, so the checks
        // are folded into the exit status.
        const bool healthy = IsFile(*store) && store->GetInt("owner") == 1 && messages.lines.empty();
        // Closed by hand, because _exit runs no destructors and the last changes might not be
        // written.
        store.reset();
        ::_exit(healthy ? 0 : 1);
    }
    char signal = 0;
    // Waits until the owner's first save is done; opening earlier could find no profile at all.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);

    Messages messages;
    auto second = OpenProfile(path, messages.Sink());
    EXPECT_THAT(messages.lines,
                ElementsAre("Profile \"" + path + "\" is in use by another running copy of the game" + kReadOnly));
    EXPECT_FALSE(IsFile(*second));
    EXPECT_EQ(second->GetInt("owner"), 1);  // its latest save, though still in the other game's WAL
    // Accepted without complaint, but it must not reach the file, as the last reopening confirms.
    second->SetInt("intruder", 3);
    second->Save();
    second.reset();

    // Lets the child write once more after the second store has come and gone, to show that
    // looking did not disturb the owner.
    ASSERT_EQ(::write(go[1], &signal, 1), 1);
    int status = 0;
    ::waitpid(otherGame, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    Messages reopenMessages;
    auto reopened = OpenProfile(path, reopenMessages.Sink());
    EXPECT_THAT(reopenMessages.lines, IsEmpty());
    EXPECT_EQ(reopened->GetInt("owner"), 1);
    EXPECT_EQ(reopened->GetInt("after"), 2);
    EXPECT_FALSE(reopened->HasKey("intruder"));
    EXPECT_THAT(MovedAsideCopies(dir), IsEmpty());
}

// What OpenProfile says and shows for a player whom file permissions bind: a
// child process, which drops to "nobody" when the tests run as root. It also
// writes and saves, which must change nothing on disk.
struct PlayerView {
    std::vector<std::string> lines;
    // Stays -1 when the child reports nothing, which no expected value matches.
    int totalLocks = -1;
};

PlayerView OpenAsPlayer(const std::string& path, const std::vector<std::string>& owned) {
    constexpr uid_t kNobody = 65534;
    // Permission bits do not hold root back, so as root the child has to become someone else for
    // the read-only cases to mean anything.
    const bool root = ::geteuid() == 0;
    if (root) {
        // Handed over before the fork, while this process still may. The enclosing folders are
        // included because they are closed to everyone but their owner.
        for (const std::string& file : owned) {
            EXPECT_EQ(::chown(file.c_str(), kNobody, kNobody), 0) << file;
        }
    }
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // The order matters: once the user id is given up, the process may no longer change its
        // groups.
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(2);
        }
        Messages messages;
        auto store = OpenProfile(path, messages.Sink());
        // The first line is the value read, and each message follows on a line of its own, which
        // works as long as messages contain no line breaks.
        std::string report = std::to_string(store->GetInt("totalLocks")) + "\n";
        for (const std::string& line : messages.lines) {
            report += line + "\n";
        }
        // Tries to change the profile after the value has been reported. The caller compares the
        // file's bytes afterwards.
        store->SetInt("totalLocks", 5);
        store->Save();
        store.reset();
        const bool written = ::write(pipe[1], report.data(), report.size()) == ssize_t(report.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipe[1]);
    std::string report;
    char buffer[512];
    // read returns 0 once every write end is closed, which is why the parent closes its own copy
    // first. Emptying the pipe before waiting also means that a long report cannot leave the child
    // stuck in write.
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, std::size_t(n));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    PlayerView view;
    std::istringstream lines(report);
    std::string line;
    if (std::getline(lines, line)) {
        view.totalLocks = std::stoi(line);
    }
    while (std::getline(lines, line)) {
        view.lines.push_back(line);
    }
    return view;
}

TEST(OpenProfile, AProfileThisRunCannotWriteIsShownReadOnly) {
    struct Case {
        const char* name;
        mode_t fileMode;
        mode_t folderMode;
    };
    // The second case has a writable file in a folder where nothing can be created. That counts as
    // read-only too, since SQLite has to put its journal or log beside the database.
    for (const Case& c : {Case{"read-only file", 0400, 0700}, Case{"read-only folder", 0600, 0500}}) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string folder = dir.File("furrow");
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        const std::string path = folder + "/profile.sqlite";
        WriteRealProfile(path, [](PreferenceStore& store) { store.SetInt("totalLocks", 4); });
        const std::string before = test::ReadBytes(path);
        ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);

        const PlayerView view = OpenAsPlayer(path, {dir.Path(), folder, path});
        const std::string why =
            c.folderMode == 0700 ? "the file is not writable" : "its folder \"" + folder + "\" is not writable";
        EXPECT_THAT(view.lines, ElementsAre("Profile \"" + path + "\" is read-only (" + why + ")" + kReadOnly));
        EXPECT_EQ(view.totalLocks, 4);
        ::chmod(folder.c_str(), 0700);
        // Byte for byte the same, so neither opening the profile nor the attempt to store 5 left a
        // mark.
        EXPECT_EQ(test::ReadBytes(path), before);
        // No log, lock or moved-aside file may remain beside the profile.
        EXPECT_THAT(test::FolderEntries(folder), ElementsAre("profile.sqlite"));
    }
}

TEST(OpenProfile, FolderThatCannotBeCreatedGivesATemporaryProfile) {
    test::TempDir dir;
    // A plain file where a folder is needed makes creating the folder fail even for root, so this
    // case needs no change of user.
    test::WriteBytes(dir.File("plain file"), "in the way");
    const std::string path = dir.File("plain file/furrow/profile.sqlite");

    Messages messages;
    auto store = OpenProfile(path, messages.Sink());

    EXPECT_THAT(messages.lines, ElementsAre("Profile \"" + path + "\" cannot be opened (cannot create folder \"" +
                                            dir.File("plain file/furrow") + "\": Not a directory)" + kTemporary));
    EXPECT_FALSE(IsFile(*store));
    store->SetInt("Coins", 3);
    // A temporary profile still has to hold values while the game runs.
    EXPECT_EQ(store->GetInt("Coins"), 3);
}

TEST(OpenProfile, ProfilePathThatIsAFolderGivesATemporaryProfileAndIsKept) {
    test::TempDir dir;
    const std::string path = dir.File("profile.sqlite");
    // A folder in the profile's place is not a damaged profile: it must stay where it is and not
    // be moved aside. The reason in the message is left open, and only its beginning and end are
    // compared.
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);

    Messages messages;
    auto store = OpenProfile(path, messages.Sink());

    ASSERT_EQ(messages.lines.size(), 1u);
    EXPECT_THAT(messages.lines[0], ::testing::StartsWith("Profile \"" + path + "\" cannot be opened ("));
    EXPECT_THAT(messages.lines[0], ::testing::EndsWith(kTemporary));
    EXPECT_FALSE(IsFile(*store));
    EXPECT_THAT(MovedAsideCopies(dir), IsEmpty());
}

TEST(OpenProfile, MemoryProfileTouchesNoFile) {
    test::TempDir dir;
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    // Taken as a path, ":memory:" would create a file of that name in the working folder, so the
    // test moves into an empty folder where such a file would show.
    std::filesystem::current_path(dir.Path());
    Messages messages;
    auto store = OpenProfile(":memory:", messages.Sink());
    store->SetInt("Coins", 1);
    store->Save();
    EXPECT_THAT(messages.lines, IsEmpty());
    EXPECT_FALSE(IsFile(*store));
    EXPECT_THAT(test::FolderEntries(dir.Path()), IsEmpty());
    // The working folder belongs to the whole process, so it is put back before the temporary one
    // is removed and other tests run.
    std::filesystem::current_path(workingFolder);
}

}  // namespace
}  // namespace furrow
