#include "platform/prefs/CheckpointThread.h"

#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>
#include <utility>

namespace furrow {
namespace {

// A WAL this long is moved by the commit that made it, not left for the thread.
constexpr int kMostWalPages = 4;

// Syncs one of the connection's files through SQLite's own file layer: the WAL
// (SQLITE_FCNTL_JOURNAL_POINTER) or the profile (SQLITE_FCNTL_FILE_POINTER).
int SyncFile(sqlite3* db, int which) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", which, &file) != SQLITE_OK || file == nullptr || file->pMethods == nullptr)
        return SQLITE_OK;  // no such file open (no WAL yet): nothing to sync
    return file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
}

}  // namespace

CheckpointThread::CheckpointThread(sqlite3* db) : db_(db), thread_([this] { Run(); }) {
    sqlite3_wal_hook(db_, &CheckpointThread::AfterCommit, this);
}

CheckpointThread::~CheckpointThread() {
    {
        std::lock_guard lock(state_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_wal_hook(db_, nullptr, nullptr);
}

void CheckpointThread::Request() {
    {
        std::lock_guard lock(state_);
        wanted_ = true;
    }
    wake_.notify_one();
}

std::optional<std::string> CheckpointThread::TakeFailure() {
    std::lock_guard lock(state_);
    return std::exchange(failure_, std::nullopt);
}

// Runs inside the commit, on the committing thread, which holds connection().
int CheckpointThread::AfterCommit(void* self, sqlite3*, const char*, int walPages) {
    auto& thread = *static_cast<CheckpointThread*>(self);
    if (walPages >= kMostWalPages) thread.Checkpoint();
    else thread.Request();
    return SQLITE_OK;
}

void CheckpointThread::Run() {
    std::unique_lock lock(state_);
    for (;;) {
        wake_.wait(lock, [this] { return wanted_ || stopping_; });
        if (!wanted_) return;
        wanted_ = false;
        lock.unlock();
        {
            std::lock_guard connection(connection_);
            Checkpoint();
        }
        lock.lock();
    }
}

void CheckpointThread::Checkpoint() {
    // The WAL is on the disk before any of it is copied into the profile, and
    // the profile is before the next commit may start the WAL over. The
    // profile is held exclusively, so no reader keeps the checkpoint from finishing.
    int result = SyncFile(db_, SQLITE_FCNTL_JOURNAL_POINTER);
    if (result == SQLITE_OK)
        result = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result == SQLITE_OK) result = SyncFile(db_, SQLITE_FCNTL_FILE_POINTER);
    if (result == SQLITE_OK) return;
    std::string why = SqliteFailureWords(db_);
    std::lock_guard lock(state_);
    failure_ = std::move(why);
}

}  // namespace furrow
