#pragma once

#include "platform/prefs/CheckpointThread.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/MessageSink.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/text/ExpectedFwd.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace furrow {

// The profile file. Reads come from the in-memory values it inherits; writes
// are remembered as unsaved keys and committed together, so a burst of writes
// costs one transaction. The connection holds the file exclusively for the run.
// A commit only writes (it survives a crash of the game at once); the syncs
// that make it survive losing power are a checkpoint's, on a thread of its own.
//
// File format (PRAGMA user_version = 1), WAL journal:
//   prefs(key TEXT PRIMARY KEY, kind INTEGER, value) WITHOUT ROWID
// kind is a PrefKind number. value has no declared type so SQLite keeps each
// value exactly as bound: INTEGER for Int, REAL for Float (-0.0 keeps its
// sign; NaN is stored as NULL because SQLite has no NaN), TEXT for String.
class SqlitePreferenceStore final : public MemoryPreferenceStore {
public:
    enum class OpenFailure { Locked, Damaged, Unavailable };
    // Why a profile did not open: what the caller does next depends on the kind.
    struct OpenFault {
        OpenFailure failure = OpenFailure::Unavailable;
        std::string reason;        // plain words for a message
        bool salvageable = false;  // damaged, but a profile of this format whose rows may still read
    };
    template <class T = void>
    using Opened = Expected<T, OpenFault>;

    // The values of a profile file that still read, taken from a private copy
    // of it (and of its WAL, so the latest commits count), so that neither a
    // file another copy of the game holds nor a damaged one is touched.
    struct Salvage {
        std::vector<std::pair<std::string, PrefValue>> values;
        std::optional<int> lost;  // rows that did not read; nothing when the damage hides how many there were
        bool readable = false;    // the file is a profile whose table could be read at all
    };
    static Salvage ReadWhatReads(const std::string& path);

    // Writes a new profile file holding values, synced, in one file with no
    // journal beside it, so it can be renamed into place. A file already
    // there is refused. A failure leaves no file.
    static Expected<> WriteFresh(const std::string& path, const std::vector<std::pair<std::string, PrefValue>>& values);

    // Opens the profile at path, creating it owner-only when missing. The
    // folder must exist. Never modifies a file it cannot read.
    static Opened<std::unique_ptr<SqlitePreferenceStore>> Open(const std::string& path, MessageSink sink);

    // Clean exit: persists what is unsaved, and tells what could not be.
    ~SqlitePreferenceStore() override;

    void DeleteKey(const std::string& key) override;
    void Save() override;
    void Tick(double realSeconds) override;
    void Persist() override;
    std::optional<std::string> SaveFailure() const override { return saveFailure_; }

protected:
    void Write(const std::string& key, PrefValue value) override;

private:
    struct ConnectionCloser {
        void operator()(sqlite3* db) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    static void ReadRows(sqlite3* db, Salvage& salvage);

    SqlitePreferenceStore(std::string path, Connection db, MessageSink sink);

    Opened<> Attach();
    Opened<int> ReadVersion() const;
    Opened<> CheckIntegrity() const;
    // Whether the file is new and empty, so the tables are still to be made.
    Opened<bool> CheckLayout(int version) const;
    Opened<> LoadValues();
    bool PrepareStatements();
    OpenFault Problem(int resultCode) const;
    int Execute(const char* sql) const;

    void MarkUnsaved(const std::string& key);
    void Commit();
    Expected<> TryCommit();
    bool WriteRow(const std::string& key);
    void ReportSaveFailure(const std::string& why);
    void SavedAgain();

    std::string path_;
    MessageSink sink_;
    Connection db_;  // declared before the statements, so it closes after them
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    std::unique_ptr<CheckpointThread> checkpoints_;  // after the statements: stopped before they finalize

    std::set<std::string, std::less<>> unsaved_;
    double unsavedAge_ = 0.0;                 // real seconds since the oldest unsaved write
    std::optional<std::string> saveFailure_;  // reported once until a save succeeds again
};

}  // namespace furrow
