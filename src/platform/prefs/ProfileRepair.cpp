#include "platform/prefs/ProfileRepair.h"

#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace furrow {
namespace {

constexpr int kMaxAsideAttempts = 100;
// SQLite's files beside a profile; moved with it, as a WAL left behind would be
// replayed into whatever takes the profile's name next.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};
constexpr std::string_view kPartial = ".rescue-partial";
constexpr std::string_view kReady = ".rescued";

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Returns 0 or an errno value; EEXIST when the target is taken.
int RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // This file system cannot refuse by itself, so look first.
    if (Exists(to)) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string Folder(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Makes the renames so far survive losing power. A file system that cannot
// sync a folder still keeps the renames in order, so its refusal is no failure.
void SyncFolder(const std::string& path) {
    const int fd = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name for the moved-aside copy that neither it, its companions nor its
// rescue take yet; empty when every one is taken.
std::string FreeAsideName(const std::string& path) {
    const std::string stem = path + ".damaged-" + LocalTimestamp();
    for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
        const std::string aside = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        const std::string taken[] = {aside, aside + kCompanionSuffixes[0], aside + kCompanionSuffixes[1],
                                     aside + std::string(kPartial), aside + std::string(kReady)};
        if (std::none_of(std::begin(taken), std::end(taken), Exists)) {
            return aside;
        }
    }
    return {};
}

// A companion that is not there is no
// failure; a rescue that is not there is (another copy of the game took it).
enum class Missing { Fine, Fails };
Expected<> Move(const std::string& from, const std::string& to, Missing missing = Missing::Fine) {
    const int moved = RenameWithoutReplacing(from, to);
    if (moved == 0 || (moved == ENOENT && missing == Missing::Fine)) {
        return {};
    }
    return Fail("cannot move " + Quoted(from) + " to " + Quoted(to) + ": " + std::strerror(moved));
}

Expected<> MoveCompanionsAside(const std::string& path, const std::string& aside) {
    for (const char* suffix : kCompanionSuffixes) {
        if (Expected<> moved = Move(path + suffix, aside + suffix); !moved) {
            return moved;
        }
    }
    SyncFolder(path);
    return {};
}

// The last steps, shared by a repair and the start that finishes one: from a
// ready rescue to the rescue in place.
Expected<> PutRescueInPlace(const std::string& path, const std::string& aside, const RepairStepHook& onStep) {
    const auto step = [&](RepairStep done) {
        if (onStep) {
            onStep(done);
        }
    };
    // Nothing of the original moves unless its rescue is there to take its place.
    const std::string ready = aside + std::string(kReady);
    if (!std::filesystem::exists(ready)) {
        return Fail("its rescue " + Quoted(ready) + " is gone");
    }
    if (Expected<> moved = MoveCompanionsAside(path, aside); !moved) {
        return moved;
    }
    step(RepairStep::CompanionsAside);
    if (Expected<> moved = Move(path, aside); !moved) {
        return moved;
    }
    SyncFolder(path);
    step(RepairStep::OriginalAside);
    if (Expected<> moved = Move(ready, path, Missing::Fails); !moved) {
        return moved;
    }
    SyncFolder(path);
    step(RepairStep::InPlace);
    return {};
}

// Names in the profile's folder of its rescues that end in suffix, oldest first.
std::vector<std::string> Rescues(const std::string& path, std::string_view suffix) {
    const std::string prefix = std::filesystem::path(path).filename().string() + ".damaged-";
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(path), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix)) {
            found.push_back((std::filesystem::path(Folder(path)) / name).string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string Counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the message says of the rows that did not read.
std::string LostPart(const SqlitePreferenceStore::Salvage& salvage) {
    if (salvage.lost) {
        return " and lost " + std::to_string(*salvage.lost);
    }
    return ", lost those on its damaged pages";
}

}  // namespace

Expected<> ResumeRepair(const std::string& path, const MessageSink& sink, bool& repeating) {
    repeating = false;
    for (const std::string& partial : Rescues(path, kPartial)) {
        std::remove(partial.c_str());
        repeating = true;
    }
    for (const std::string& ready : Rescues(path, kReady)) {
        const std::string aside = ready.substr(0, ready.size() - kReady.size());
        if (const Expected<> finished = PutRescueInPlace(path, aside, {}); !finished) {
            return Fail("an earlier repair was interrupted and cannot be finished (" + finished.error() + ")");
        }
        Tell(sink, "Profile " + Quoted(path) +
                       ": finished a repair that was interrupted; the values it kept are in place and the damaged "
                       "file is at " +
                       Quoted(aside) + ".");
    }
    return {};
}

Expected<> RepairProfile(const std::string& path, const std::string& reason,
                         const SqlitePreferenceStore::Salvage& salvage, bool repeating, const MessageSink& sink,
                         const RepairStepHook& onStep) {
    const std::string aside = FreeAsideName(path);
    if (aside.empty()) {
        return Fail("every name for the moved copy is taken");
    }
    const std::string partial = aside + std::string(kPartial);
    if (const Expected<> written = SqlitePreferenceStore::WriteFresh(partial, salvage.values); !written) {
        return Fail("its rescue " + Quoted(partial) + " could not be written: " + written.error());
    }
    if (onStep) {
        onStep(RepairStep::RescueWritten);
    }
    if (Expected<> moved = Move(partial, aside + std::string(kReady), Missing::Fails); !moved) {
        std::remove(partial.c_str());
        return moved;
    }
    SyncFolder(path);
    if (onStep) {
        onStep(RepairStep::RescueReady);
    }
    if (Expected<> moved = PutRescueInPlace(path, aside, onStep); !moved) {
        return moved;
    }
    std::string kept;
    if (salvage.readable) {
        kept = "; kept " + Counted(int(salvage.values.size()), "value", "values") + LostPart(salvage) + ",";
    }
    Tell(sink, "Profile " + Quoted(path) + " cannot be read (" + reason + ")" + (kept.empty() ? ";" : kept) +
                   " moved it to " + Quoted(aside) + " and started a fresh profile" +
                   (kept.empty() ? "." : " with the values kept.") +
                   (repeating ? " An earlier repair of it had been interrupted and was done again." : ""));
    return {};
}

}  // namespace furrow
