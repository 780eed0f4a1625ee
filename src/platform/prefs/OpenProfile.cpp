/*
 * Picks the store a run plays with, so that a profile that cannot be used still leaves the game a
 * store in memory. The steps run in order: resolve the path, create its folders, check write
 * access, resume a repair, open the file, and on damage repair it and open it once more. Where a
 * step fails, the sink is told why, and the run continues either with the values that could be
 * read or with an empty store.
 */
#include "platform/prefs/OpenProfile.h"

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/prefs/ProfileRepair.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace furrow {
namespace {

std::unique_ptr<PreferenceStore> TemporaryProfile(const MessageSink& sink, const std::string& problem) {
    Tell(sink, problem + "; using a temporary profile for this run, changes will not be kept.");
    return std::make_unique<MemoryPreferenceStore>();
}

// Creates the missing folders owner-only; folders that exist are left as they are.
Expected<> CreateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    // For a/b this tries a, then a/b, since mkdir makes one level at a time. An empty path makes
    // nothing and succeeds.
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return Fail("cannot create folder " + Quoted(partial.string()) + ": " + std::strerror(errno));
        }
    }
    return {};
}

// Writes a value read from a file into a store, whatever its kind.
void Put(PreferenceStore& store, const std::string& key, const PrefValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        store.SetInt(key, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        store.SetFloat(key, *real);
    } else {
        // The last kind left is text; std::get would throw for a further kind added to PrefValue
        // without a branch here.
        store.SetString(key, std::get<std::string>(value));
    }
}

// The player still sees their progress; this run's changes stay in memory.
std::unique_ptr<PreferenceStore> ReadOnlyView(const std::string& path, const MessageSink& sink,
                                              const std::string& problem) {
    // The values are copied into memory, so later changes by the game do not reach the file.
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

// Whether this run can write the profile (it exists); why not when it cannot.
Expected<> Writable(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // Only a refused permission counts here; other errors are left for the opening to report.
    if (::access(path.c_str(), W_OK) != 0 && errno == EACCES) {
        return Fail("the file is not writable");
    }
    // SQLite creates its journal or WAL beside the database, so a writable file in a locked folder
    // is not enough. A bare file name has an empty parent, which means the current folder.
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0 && errno == EACCES) {
        return Fail("its folder " + Quoted(folder) + " is not writable");
    }
    return {};
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenProfile(const std::string& pathOrMemory, MessageSink sink,
                                             const RepairStepHook& onRepairStep) {
    // Asked for by name, so no message is sent, unlike the fallbacks below.
    if (pathOrMemory == kMemoryProfile) {
        return std::make_unique<MemoryPreferenceStore>();
    }
    const std::string path = ResolveProfilePath(pathOrMemory);
    if (path.empty()) {
        return TemporaryProfile(sink, WhyNoProfileLocation());
    }
    const std::string profile = "Profile " + Quoted(path);
    if (const Expected<> folders = CreateFolders(std::filesystem::path(path).parent_path()); !folders) {
        return TemporaryProfile(sink, profile + " cannot be opened (" + folders.error() + ")");
    }

    // A profile that does not exist yet skips this check and goes on to the opening.
    if (::access(path.c_str(), F_OK) == 0) {
        if (const Expected<> writable = Writable(path); !writable) {
            return ReadOnlyView(path, sink, profile + " is read-only (" + writable.error() + ")");
        }
    }
    bool repeating = false;
    // Comes before the opening, and a failure here ends the attempt, so the file is not opened
    // with a repair still pending.
    if (const Expected<> resumed = ResumeRepair(path, sink, repeating); !resumed) {
        return TemporaryProfile(sink, profile + " cannot be opened (" + resumed.error() + ")");
    }

    using OpenFailure = SqlitePreferenceStore::OpenFailure;
    auto opened = SqlitePreferenceStore::Open(path, sink);
    // Only damage leads to a repair; a locked file or another failure goes straight to the
    // fallbacks at the end.
    if (!opened && opened.faults().failure == OpenFailure::Damaged) {
        const std::string reason = opened.faults().reason;
        SqlitePreferenceStore::Salvage salvage;
        // Read before the repair, which is given these values; they also fill the memory store if
        // the repair fails. Without anything to salvage they stay empty.
        if (opened.faults().salvageable) {
            salvage = SqlitePreferenceStore::ReadWhatReads(path);
        }
        if (const Expected<> repaired = RepairProfile(path, reason, salvage, repeating, sink, onRepairStep);
            !repaired) {
            // The damaged file stays for the next start to repair; this run shows what read.
            auto kept = std::make_unique<MemoryPreferenceStore>();
            for (const auto& [key, value] : salvage.values) {
                Put(*kept, key, value);
            }
            Tell(sink, profile + " cannot be read (" + reason + ") and could not be repaired (" + repaired.error() +
                           "); showing the values that still read, changes will not be kept.");
            return kept;
        }
        // Tried once more only: a file that is still damaged now ends in the temporary profile
        // below, not in another repair.
        opened = SqlitePreferenceStore::Open(path, sink);
    }
    if (opened) return std::move(*opened);
    // Another copy holds the file, so its progress is shown from a read of it, or an empty store
    // is used if that read fails.
    if (opened.faults().failure == OpenFailure::Locked)
        return ReadOnlyView(path, sink, profile + " is in use by another running copy of the game");
    return TemporaryProfile(sink, profile + " cannot be opened (" + opened.faults().reason + ")");
}

}  // namespace furrow
