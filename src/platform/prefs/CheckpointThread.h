#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace furrow {

// Makes the profile's commits survive losing power, on a thread of its own,
// so no sync ever stalls a frame. SQLite itself never syncs (synchronous is
// OFF): after a commit this thread syncs the WAL, moves it into the profile
// and syncs the profile, in that order, which is what keeps the file whole
// through a power cut. Only a WAL that grows past a few pages before the
// thread gets to it (a burst of commits) is moved by the commit itself, so it
// cannot take a small disk's last space. The connection is shared: both
// threads hold connection() while they use it.
class CheckpointThread {
public:
    // Hooks itself to the connection's commits.
    explicit CheckpointThread(sqlite3* db);
    // Finishes a checkpoint the last commits asked for, then stops.
    ~CheckpointThread();
    CheckpointThread(const CheckpointThread&) = delete;
    CheckpointThread& operator=(const CheckpointThread&) = delete;

    std::mutex& connection() { return connection_; }
    // Asks for a checkpoint as a commit does (the newly created profile).
    void Request();
    // What the checkpoints since the last call ran into; nothing when all went through.
    std::optional<std::string> TakeFailure();

private:
    static int AfterCommit(void* self, sqlite3* db, const char* schema, int walPages);
    void Run();
    void Checkpoint();  // with connection() held

    sqlite3* db_;
    std::mutex connection_;
    std::mutex state_;  // guards the flags and failure_; taken after connection_, never before
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stopping_ = false;
    std::optional<std::string> failure_;
    std::thread thread_;  // last, so it starts once the rest is set up
};

}  // namespace furrow
