#include "platform/prefs/SqlitePreferenceStore.h"

#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>

namespace furrow {
namespace {

constexpr int kFormatVersion = 1;
constexpr double kPersistAfterSeconds = 1.0;

// WAL that SQLite never syncs: a commit survives a crash of the game at once,
// and the checkpoint thread makes it survive losing power (see
// CheckpointThread). The WAL is cut back after a big commit: left to grow, it
// can take a small disk's last space, which the checkpoint would need to free
// it. Taking the write lock at once refuses a second game before this one writes.
constexpr const char* kTakeFile =
    "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
    "PRAGMA wal_autocheckpoint = 0; PRAGMA journal_size_limit = 32768;"
    "BEGIN EXCLUSIVE; COMMIT;";

// Format 1, inside a transaction.
constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";

constexpr const char* kForeignLayout = "its tables are not those of a Furrow profile";

// Creates a missing profile owner-only; SQLite gives its -wal the same mode.
// With mustBeNew, a file that is already there is an error too.
Expected<> CreateOwnerOnlyFile(const std::string& path, bool mustBeNew = false) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    if (errno == EEXIST && !mustBeNew) {
        return {};
    }
    return Fail(std::strerror(errno));
}

// Binds a row for kUpsert.
void BindRow(SqliteStatement& upsert, const std::string& key, const PrefValue& value) {
    upsert.BindText(1, key);
    upsert.BindInt(2, value.index());
    if (const auto* number = std::get_if<int32_t>(&value)) {
        upsert.BindInt(3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        if (std::isnan(*real)) {
            upsert.BindNull(3);
        } else {
            upsert.BindDouble(3, *real);
        }
    } else {
        upsert.BindText(3, std::get<std::string>(value));
    }
}

std::optional<PrefValue> DecodeValue(int64_t kind, const SqliteStatement& row) {
    constexpr int kValue = 2;
    const int type = row.ColumnType(kValue);
    switch (kind) {
    case static_cast<int>(PrefKind::Int): {
        const int64_t value = row.ColumnInt(kValue);
        if (type == SQLITE_INTEGER && value >= std::numeric_limits<int32_t>::min() &&
            value <= std::numeric_limits<int32_t>::max()) {
            return PrefValue(static_cast<int32_t>(value));
        }
        break;
    }
    case static_cast<int>(PrefKind::Float):
        if (type == SQLITE_FLOAT) {
            return PrefValue(static_cast<float>(row.ColumnDouble(kValue)));
        }
        if (type == SQLITE_NULL) {
            return PrefValue(std::numeric_limits<float>::quiet_NaN());
        }
        break;
    case static_cast<int>(PrefKind::String):
        if (type == SQLITE_TEXT) {
            return PrefValue(row.ColumnText(kValue));
        }
        break;
    default: break;
    }
    return std::nullopt;
}

}  // namespace

void SqlitePreferenceStore::ConnectionCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqlitePreferenceStore::Opened<std::unique_ptr<SqlitePreferenceStore>> SqlitePreferenceStore::Open(
    const std::string& path, MessageSink sink) {
    if (const Expected<> created = CreateOwnerOnlyFile(path); !created) {
        return OpenFault{OpenFailure::Unavailable, "cannot create the file: " + created.error()};
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection db(raw);
    if (opened != SQLITE_OK) {
        return OpenFault{OpenFailure::Unavailable, raw == nullptr ? "out of memory" : sqlite3_errmsg(raw)};
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, std::move(db), std::move(sink)));
    if (const Opened<> attached = store->Attach(); !attached) {
        return attached.faults();
    }
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, Connection db, MessageSink sink)
    : path_(std::move(path)), sink_(std::move(sink)), db_(std::move(db)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Persist();
    if (!unsaved_.empty() && saveFailure_ && sink_) {
        const std::size_t lost = unsaved_.size();
        sink_(std::to_string(lost) + (lost == 1 ? " change" : " changes") + " could not be saved: " + *saveFailure_ +
              ".");
    }
}

// Everything up to loading the values only reads, so a file that turns out
// not to be ours is left byte for byte as it was.
SqlitePreferenceStore::Opened<> SqlitePreferenceStore::Attach() {
    // Closing would otherwise checkpoint a leftover WAL into a file that is
    // about to be moved aside.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Exclusive locking keeps a second running game out of the file; it also
    // lets WAL work without a shared-memory file.
    if (const int result = Execute("PRAGMA locking_mode = EXCLUSIVE"); result != SQLITE_OK) {
        return Problem(result);
    }
    const Opened<int> version = ReadVersion();
    if (!version) {
        return version.faults();
    }
    if (const Opened<> intact = CheckIntegrity(); !intact) {
        return intact;
    }
    const Opened<bool> fresh = CheckLayout(*version);
    if (!fresh) {
        return fresh.faults();
    }
    if (!*fresh) {
        if (const Opened<> loaded = LoadValues(); !loaded) {
            return loaded;
        }
    }
    int result = Execute(kTakeFile);
    if (result == SQLITE_OK && *fresh) {
        result = Execute(("BEGIN;" + std::string(kSchema) + "COMMIT;").c_str());
    }
    if (result != SQLITE_OK) {
        return Problem(result);
    }
    if (!PrepareStatements()) {
        return OpenFault{OpenFailure::Unavailable, sqlite3_errmsg(db_.get())};
    }
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    checkpoints_ = std::make_unique<CheckpointThread>(db_.get());
    if (fresh) {
        checkpoints_->Request();  // the new file, synced
    }
    return {};
}

int SqlitePreferenceStore::Execute(const char* sql) const {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

SqlitePreferenceStore::Opened<int> SqlitePreferenceStore::ReadVersion() const {
    SqliteStatement query(db_.get(), "PRAGMA user_version");
    if (!query) {
        return Problem(sqlite3_errcode(db_.get()));
    }
    if (const int result = query.Step(); result != SQLITE_ROW) {
        return Problem(result);
    }
    return static_cast<int>(query.ColumnInt(0));
}

SqlitePreferenceStore::Opened<> SqlitePreferenceStore::CheckIntegrity() const {
    SqliteStatement check(db_.get(), "PRAGMA quick_check(1)");
    if (!check) {
        return Problem(sqlite3_errcode(db_.get()));
    }
    if (const int result = check.Step(); result != SQLITE_ROW) {
        return Problem(result);
    }
    if (check.ColumnText(0) != "ok") {
        return OpenFault{OpenFailure::Damaged, "it is damaged", true};
    }
    return {};
}

SqlitePreferenceStore::Opened<bool> SqlitePreferenceStore::CheckLayout(int version) const {
    if (version > kFormatVersion) {
        return OpenFault{OpenFailure::Damaged, "it was written by a newer version of the game (format " +
                                                   std::to_string(version) + ", this game reads format " +
                                                   std::to_string(kFormatVersion) + ")"};
    }
    if (version == kFormatVersion) {
        return false;  // the table itself is checked when the values load
    }
    if (version != 0) {
        return OpenFault{OpenFailure::Damaged, kForeignLayout};
    }
    SqliteStatement count(db_.get(), "SELECT count(*) FROM sqlite_schema");
    if (!count) {
        return Problem(sqlite3_errcode(db_.get()));
    }
    if (const int result = count.Step(); result != SQLITE_ROW) {
        return Problem(result);
    }
    // Version 0 is a new, empty file; anything already in it belongs to something else.
    if (count.ColumnInt(0) != 0) {
        return OpenFault{OpenFailure::Damaged, kForeignLayout};
    }
    return true;
}

SqlitePreferenceStore::Opened<> SqlitePreferenceStore::LoadValues() {
    SqliteStatement rows(db_.get(), "SELECT key, kind, value FROM prefs");
    if (!rows) {
        return OpenFault{OpenFailure::Damaged, kForeignLayout};
    }
    int result = SQLITE_ROW;
    while ((result = rows.Step()) == SQLITE_ROW) {
        std::string key = rows.ColumnText(0);
        std::optional<PrefValue> value = DecodeValue(rows.ColumnInt(1), rows);
        if (!value) {
            return OpenFault{OpenFailure::Damaged, "key \"" + key + "\" holds a value this game cannot read", true};
        }
        MemoryPreferenceStore::Write(key, std::move(*value));
    }
    if (result != SQLITE_DONE) {
        return Problem(result);
    }
    return {};
}

namespace {

// A private folder that is removed with everything in it.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "furrow-profile-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) {
            std::filesystem::remove_all(path, ec);
        }
    }
};

}  // namespace

SqlitePreferenceStore::Salvage SqlitePreferenceStore::ReadWhatReads(const std::string& path) {
    Salvage salvage;
    const ScratchFolder scratch;
    if (scratch.path.empty()) {
        return salvage;
    }
    const std::filesystem::path copy = scratch.path / "profile.sqlite";
    std::error_code ec;
    if (!std::filesystem::copy_file(path, copy, ec)) {
        return salvage;
    }
    std::filesystem::copy_file(path + "-wal", copy.string() + "-wal", ec);  // often there is none
    // The copies are ours to open, whatever the originals allow.
    for (const std::string& file : {copy.string(), copy.string() + "-wal"}) {
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     ec);
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection db(raw);
    if (opened == SQLITE_OK) {
        sqlite3_exec(raw, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        ReadRows(raw, salvage);
        // How many rows a damaged page held cannot be known: its own count may
        // be what is damaged. Only a file whose pages are sound gives a number.
        SqliteStatement check(raw, "PRAGMA quick_check(1)");
        if (!(check && check.Step() == SQLITE_ROW && check.ColumnText(0) == "ok")) {
            salvage.lost.reset();
        }
    }
    return salvage;
}

Expected<> SqlitePreferenceStore::WriteFresh(const std::string& path,
                                             const std::vector<std::pair<std::string, PrefValue>>& values) {
    // Another copy of the game repairing the same profile gets a file of its own or none.
    if (const Expected<> created = CreateOwnerOnlyFile(path, true); !created) {
        return Fail("cannot create the file: " + created.error());
    }
    const auto fill = [&]() -> Expected<> {
        sqlite3* raw = nullptr;
        int result = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        Connection db(raw);
        if (result != SQLITE_OK) {
            return Fail(raw == nullptr ? "out of memory" : sqlite3_errmsg(raw));
        }
        // No journal: a file cut short is never used, only one that was written whole.
        const std::string write = "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL; BEGIN;" + std::string(kSchema);
        result = sqlite3_exec(raw, write.c_str(), nullptr, nullptr, nullptr);
        {
            SqliteStatement upsert(raw, kUpsert);
            if (result == SQLITE_OK && !upsert) {
                result = sqlite3_errcode(raw);
            }
            for (auto value = values.begin(); result == SQLITE_OK && value != values.end(); ++value) {
                BindRow(upsert, value->first, value->second);
                result = upsert.Run() == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(raw);
            }
        }
        if (result == SQLITE_OK) {
            result = sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        }
        if (result != SQLITE_OK) {
            return Fail(sqlite3_errmsg(raw));
        }
        db.reset();
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        return synced ? Expected<>() : Fail(std::strerror(error));
    };
    Expected<> filled = fill();
    if (!filled) {
        std::remove(path.c_str());  // what was cut short is of no use
    }
    return filled;
}

// Front to back until a damaged page stops the walk, then back to front up to
// the same place, so rows on both sides of the damage count.
void SqlitePreferenceStore::ReadRows(sqlite3* db, Salvage& salvage) {
    std::set<std::string, std::less<>> seen;
    int unreadable = 0;
    // SQLITE_DONE when the walk reached the end of the table (or rows already read).
    const auto walk = [&](const char* sql) {
        SqliteStatement rows(db, sql);
        if (!rows) {
            return SQLITE_ERROR;
        }
        salvage.readable = true;
        int result = SQLITE_ROW;
        while ((result = rows.Step()) == SQLITE_ROW) {
            std::string key = rows.ColumnText(0);
            if (!seen.insert(key).second) {
                return SQLITE_DONE;
            }
            if (std::optional<PrefValue> value = DecodeValue(rows.ColumnInt(1), rows)) {
                salvage.values.emplace_back(std::move(key), std::move(*value));
            } else {
                ++unreadable;
            }
        }
        return result;
    };
    if (walk("SELECT key, kind, value FROM prefs") == SQLITE_DONE) {
        // Only rows whose value did not read: unless the file is damaged
        // elsewhere too, which the caller's check tells.
        salvage.lost = unreadable;
    } else if (salvage.readable) {
        walk("SELECT key, kind, value FROM prefs ORDER BY key DESC");
    }
}

bool SqlitePreferenceStore::PrepareStatements() {
    sqlite3* db = db_.get();
    begin_ = SqliteStatement(db, "BEGIN");
    commit_ = SqliteStatement(db, "COMMIT");
    rollback_ = SqliteStatement(db, "ROLLBACK");
    upsert_ = SqliteStatement(db, kUpsert);
    erase_ = SqliteStatement(db, "DELETE FROM prefs WHERE key = ?1");
    return begin_ && commit_ && rollback_ && upsert_ && erase_;
}

SqlitePreferenceStore::OpenFault SqlitePreferenceStore::Problem(int resultCode) const {
    switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return {OpenFailure::Locked, "it is in use"};
    case SQLITE_NOTADB: return {OpenFailure::Damaged, "it is not an SQLite database"};
    case SQLITE_CORRUPT: return {OpenFailure::Damaged, "it is damaged", true};
    default: return {OpenFailure::Unavailable, sqlite3_errmsg(db_.get())};
    }
}

void SqlitePreferenceStore::Write(const std::string& key, PrefValue value) {
    MemoryPreferenceStore::Write(key, std::move(value));
    MarkUnsaved(key);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    MemoryPreferenceStore::DeleteKey(key);
    MarkUnsaved(key);
}

void SqlitePreferenceStore::MarkUnsaved(const std::string& key) {
    if (unsaved_.empty()) {
        unsavedAge_ = 0.0;
    }
    unsaved_.insert(key);
}

// The commit is kept once it returns; the checkpoint thread syncs it moments later.
void SqlitePreferenceStore::Save() { Persist(); }

void SqlitePreferenceStore::Tick(double realSeconds) {
    // A checkpoint that failed is told here, on the game's thread; the next commit asks for another.
    if (checkpoints_) {
        if (std::optional<std::string> failed = checkpoints_->TakeFailure()) {
            ReportSaveFailure(*failed);
        }
    }
    if (unsaved_.empty() || !(realSeconds > 0.0)) {
        return;
    }
    unsavedAge_ += realSeconds;
    if (unsavedAge_ >= kPersistAfterSeconds) {
        Persist();
    }
}

void SqlitePreferenceStore::Persist() {
    if (!unsaved_.empty()) {
        Commit();
    }
}

void SqlitePreferenceStore::Commit() {
    const Expected<> committed = TryCommit();
    unsavedAge_ = 0.0;
    if (!committed) {
        ReportSaveFailure(committed.error());
        return;
    }
    unsaved_.clear();
    SavedAgain();
}

// Unsaved keys stay unsaved on failure, so the next attempt writes them again.
// A checkpoint under way holds the connection; a commit waits for it.
Expected<> SqlitePreferenceStore::TryCommit() {
    std::lock_guard connection(checkpoints_->connection());
    bool written = begin_.Run() == SQLITE_DONE;
    for (auto key = unsaved_.begin(); written && key != unsaved_.end(); ++key) {
        written = WriteRow(*key);
    }
    written = written && commit_.Run() == SQLITE_DONE;
    if (written) {
        return {};
    }
    std::string why = SqliteFailureWords(db_.get());
    rollback_.Run();
    return Fail(std::move(why));
}

bool SqlitePreferenceStore::WriteRow(const std::string& key) {
    const PrefValue* value = Find(key);
    if (value == nullptr) {
        erase_.BindText(1, key);
        return erase_.Run() == SQLITE_DONE;
    }
    BindRow(upsert_, key, *value);
    return upsert_.Run() == SQLITE_DONE;
}

void SqlitePreferenceStore::ReportSaveFailure(const std::string& why) {
    if (saveFailure_) {
        return;
    }
    saveFailure_ = why + " at " + Quoted(path_);
    if (sink_) {
        sink_("Profile " + Quoted(path_) + " could not be saved (" + why +
              "); changes are kept for this run and saving is retried.");
    }
}

void SqlitePreferenceStore::SavedAgain() {
    if (!saveFailure_) {
        return;
    }
    saveFailure_.reset();
    if (sink_) {
        sink_("Profile " + Quoted(path_) + " is saved again.");
    }
}

}  // namespace furrow
