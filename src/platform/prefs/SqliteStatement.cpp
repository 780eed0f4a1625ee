/*
 * Wraps one SQLite prepared statement as a move-only owner that prepares once and is then bound,
 * stepped and reset many times. Parameters are bound first, then Run does a single step and clears
 * up, while a caller that reads columns uses Step and calls Reset itself when done. A separate
 * function turns the connection's last error into words.
 */
#include "platform/prefs/SqliteStatement.h"

#include <cerrno>
#include <sqlite3.h>
#include <utility>

namespace furrow {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    // The length is passed because a string_view need not end in a zero byte.
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this check a self-move would finalize the handle and then store it again.
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::BindText(int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    const char* bytes = text.empty() ? "" : text.data();
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the caller's
    // bytes must stay alive and unchanged.
    sqlite3_bind_text(statement_, index, bytes, static_cast<int>(text.size()), SQLITE_STATIC);
}

void SqliteStatement::BindInt(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }

void SqliteStatement::BindDouble(int index, double value) { sqlite3_bind_double(statement_, index, value); }

void SqliteStatement::BindNull(int index) { sqlite3_bind_null(statement_, index); }

int SqliteStatement::Step() { return sqlite3_step(statement_); }

int SqliteStatement::Run() {
    const int result = Step();
    // Resetting also drops the bindings, so no pointer to the caller's text is left behind.
    Reset();
    return result;
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_, column); }

int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its byte count, since fetching may convert the value; NULL gives
    // an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(statement_, column));
}

std::string SqliteFailureWords(sqlite3* db) {
    const int system = sqlite3_system_errno(db);
    // The mask reduces an extended code to its primary one, 778 to 10 for instance. The system
    // error also catches a full disk or used-up quota reported as an I/O error.
    if ((sqlite3_errcode(db) & 0xff) == SQLITE_FULL || system == ENOSPC || system == EDQUOT) {
        return "disk full";
    }
    return sqlite3_errmsg(db);
}

}  // namespace furrow
