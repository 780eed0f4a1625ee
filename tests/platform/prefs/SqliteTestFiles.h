#pragma once

#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/text/Expected.h"

#include <memory>
#include <string>
#include <vector>

namespace furrow::test {

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// Runs SQL on its own plain connection; returns SQLite's error text, empty when it worked.
std::string ExecuteSql(const std::string& path, const std::string& sql);
// Like ExecuteSql in WAL mode, but leaves path as a crashed program would:
// the changes still in path-wal, not yet checkpointed into path.
std::string ExecuteSqlLeavingWal(const std::string& path, const std::string& sql);
// The first line of PRAGMA integrity_check ("ok" for a sound file) or the error text.
std::string IntegrityCheck(const std::string& path);

// The store at path, or null when it does not open: the test says which it expects.
inline std::unique_ptr<SqlitePreferenceStore> OpenStoreOrNull(const std::string& path, MessageSink sink = {}) {
    auto opened = SqlitePreferenceStore::Open(path, std::move(sink));
    return opened ? std::move(*opened) : nullptr;
}

// Names of the entries in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

}  // namespace furrow::test
