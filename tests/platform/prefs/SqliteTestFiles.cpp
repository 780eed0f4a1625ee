/*
 * Reads and changes profile files behind the store's back, as raw bytes or through a separate
 * SQLite connection that is closed again before the helper returns. SQL errors come back as text,
 * copied before SQLite's own buffer is freed. ReadBytes gives an empty string for a file it cannot
 * open.
 */
#include "SqliteTestFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sqlite3.h>

namespace furrow::test {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ExecuteSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* error = nullptr;
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string result = error == nullptr ? "" : error;
    sqlite3_free(error);
    sqlite3_close(db);
    return result;
}

std::string ExecuteSqlLeavingWal(const std::string& path, const std::string& sql) {
    // Built under another name, so that the checkpoint on closing changes the scratch file and
    // leaves path and its WAL alone.
    const std::string scratch = path + ".scratch";
    sqlite3* db = nullptr;
    sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* error = nullptr;
    sqlite3_exec(db, ("PRAGMA journal_mode = WAL;" + sql).c_str(), nullptr, nullptr, &error);
    std::string result = error == nullptr ? "" : error;
    sqlite3_free(error);
    // Copied while the connection is open, before closing checkpoints the WAL.
    WriteBytes(path, ReadBytes(scratch));
    WriteBytes(path + "-wal", ReadBytes(scratch + "-wal"));
    sqlite3_close(db);
    // Closing the last connection has already removed the scratch file's WAL.
    std::filesystem::remove(scratch);
    return result;
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE, so checking a missing file does not create it.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::string result;
    char* error = nullptr;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* first, int, char** values, char**) {
            auto* line = static_cast<std::string*>(first);
            // Runs once per row; later rows are ignored, and returning 0 lets the query finish.
            if (line->empty() && values[0] != nullptr) {
                *line = values[0];
            }
            return 0;
        },
        &result, &error);
    if (error != nullptr) {
        result = error;
    }
    sqlite3_free(error);
    sqlite3_close(db);
    return result;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace furrow::test
