#include "platform/prefs/OpenProfile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/text/Quoted.h"

namespace furrow {
namespace {

constexpr int kMaxAsideAttempts = 100;
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

void Tell(const MessageSink& sink, const std::string& message) {
    if (sink) {
        sink(message);
    }
}

std::unique_ptr<PreferenceStore> TemporaryProfile(const MessageSink& sink, const std::string& problem) {
    Tell(sink, problem + "; using a temporary profile for this run, changes will not be kept.");
    return std::make_unique<MemoryPreferenceStore>();
}

// Creates the missing folders owner-only; folders that exist are left as they are.
bool CreateFolders(const std::filesystem::path& folder, std::string& error) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create folder " + Quoted(partial.string()) + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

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

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves the file and its SQLite companions to a name not yet taken and
// returns that name; empty (with error set) when it stays where it is.
std::string MoveAside(const std::string& path, std::string& error) {
    const std::string stem = path + ".damaged-" + LocalTimestamp();
    for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
        const std::string aside = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        if (Exists(aside + kCompanionSuffixes[0]) || Exists(aside + kCompanionSuffixes[1])) {
            continue;
        }
        const int moved = RenameWithoutReplacing(path, aside);
        if (moved == EEXIST) {
            continue;
        }
        if (moved != 0) {
            error = std::strerror(moved);
            return {};
        }
        // A WAL left behind would be replayed into the fresh profile.
        for (const char* suffix : kCompanionSuffixes) {
            const int companionMoved = RenameWithoutReplacing(path + suffix, aside + suffix);
            if (companionMoved != 0 && companionMoved != ENOENT) {
                error = "its " + Quoted(path + suffix) + " stayed behind: " + std::strerror(companionMoved);
                return {};
            }
        }
        return aside;
    }
    error = "every name for the moved copy is taken";
    return {};
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenProfile(const std::string& pathOrMemory, MessageSink sink) {
    if (pathOrMemory == kMemoryProfile) {
        return std::make_unique<MemoryPreferenceStore>();
    }
    const std::string path = ResolveProfilePath(pathOrMemory);
    if (path.empty()) {
        return TemporaryProfile(sink, "No profile location: neither XDG_DATA_HOME nor HOME is set");
    }
    const std::string profile = "Profile " + Quoted(path);
    std::string error;
    if (!CreateFolders(std::filesystem::path(path).parent_path(), error)) {
        return TemporaryProfile(sink, profile + " cannot be opened (" + error + ")");
    }

    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(path, sink);
    if (opened.failure == SqlitePreferenceStore::OpenFailure::Damaged) {
        const std::string aside = MoveAside(path, error);
        if (aside.empty()) {
            return TemporaryProfile(sink, profile + " cannot be read (" + opened.reason +
                                              ") and could not be moved aside (" + error + ")");
        }
        Tell(sink, profile + " cannot be read (" + opened.reason + "); moved it to " + Quoted(aside) +
                       " and started a fresh profile.");
        opened = SqlitePreferenceStore::Open(path, sink);
    }
    switch (opened.failure) {
        case SqlitePreferenceStore::OpenFailure::None:
            return std::move(opened.store);
        case SqlitePreferenceStore::OpenFailure::Locked:
            return TemporaryProfile(sink, profile + " is in use by another running copy of the game");
        default:
            return TemporaryProfile(sink, profile + " cannot be opened (" + opened.reason + ")");
    }
}

}  // namespace furrow
