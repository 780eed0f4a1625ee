#include "platform/prefs/OpenProfile.h"

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/text/Quoted.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

// Writes a value read from a file into a store, whatever its kind.
void Put(PreferenceStore& store, const std::string& key, const PrefValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        store.SetInt(key, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        store.SetFloat(key, *real);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

// The player still sees their progress; this run's changes stay in memory.
std::unique_ptr<PreferenceStore> ReadOnlyView(const std::string& path, const MessageSink& sink,
                                              const std::string& problem) {
    const SqlitePreferenceStore::Salvage read = SqlitePreferenceStore::ReadWhatReads(path);
    if (!read.readable) {
        return TemporaryProfile(sink, problem + " and cannot be read");
    }
    auto view = std::make_unique<MemoryPreferenceStore>();
    for (const auto& [key, value] : read.values) {
        Put(*view, key, value);
    }
    Tell(sink, problem + "; showing its progress read-only, changes will not be kept.");
    return view;
}

// Why this run cannot write the profile (it exists), or nothing when it can.
std::optional<std::string> Unwritable(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (::access(path.c_str(), W_OK) != 0 && errno == EACCES) {
        return std::string("the file is not writable");
    }
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0 && errno == EACCES) {
        return "its folder " + Quoted(folder) + " is not writable";
    }
    return std::nullopt;
}

std::string Counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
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
        return TemporaryProfile(sink, WhyNoProfileLocation());
    }
    const std::string profile = "Profile " + Quoted(path);
    std::string error;
    if (!CreateFolders(std::filesystem::path(path).parent_path(), error)) {
        return TemporaryProfile(sink, profile + " cannot be opened (" + error + ")");
    }

    if (Exists(path)) {
        if (const std::optional<std::string> why = Unwritable(path)) {
            return ReadOnlyView(path, sink, profile + " is read-only (" + *why + ")");
        }
    }

    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(path, sink);
    SqlitePreferenceStore::Salvage salvage;
    if (opened.failure == SqlitePreferenceStore::OpenFailure::Damaged) {
        // Every row that still reads goes into the fresh profile.
        if (opened.salvageable) {
            salvage = SqlitePreferenceStore::ReadWhatReads(path);
        }
        const std::string aside = MoveAside(path, error);
        if (aside.empty()) {
            return TemporaryProfile(
                sink, profile + " cannot be read (" + opened.reason + ") and could not be moved aside (" + error + ")");
        }
        std::string kept;
        if (salvage.readable) {
            kept = "; kept " + Counted(int(salvage.values.size()), "value", "values") +
                   (salvage.lost ? " and lost " + std::to_string(*salvage.lost) : ", lost those on its damaged pages") +
                   ",";
        }
        Tell(sink, profile + " cannot be read (" + opened.reason + ")" + (kept.empty() ? ";" : kept) + " moved it to " +
                       Quoted(aside) + " and started a fresh profile" +
                       (kept.empty() ? "." : " with the values kept."));
        opened = SqlitePreferenceStore::Open(path, sink);
    }
    switch (opened.failure) {
    case SqlitePreferenceStore::OpenFailure::None:
        for (const auto& [key, value] : salvage.values) {
            Put(*opened.store, key, value);
        }
        if (!salvage.values.empty()) {
            opened.store->Save();
        }
        return std::move(opened.store);
    case SqlitePreferenceStore::OpenFailure::Locked:
        return ReadOnlyView(path, sink, profile + " is in use by another running copy of the game");
    default: return TemporaryProfile(sink, profile + " cannot be opened (" + opened.reason + ")");
    }
}

}  // namespace furrow
