#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace furrow {

// A prepared statement that is kept and reused; finalized when destroyed.
class SqliteStatement {
public:
    SqliteStatement() = default;
    // Leaves the statement empty (false) when the SQL does not prepare.
    SqliteStatement(sqlite3* db, std::string_view sql);
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    explicit operator bool() const { return statement_ != nullptr; }

    // Parameters are numbered from 1. Bound text must outlive the next Step or Run.
    void BindText(int index, std::string_view text);
    void BindInt(int index, int64_t value);
    void BindDouble(int index, double value);
    void BindNull(int index);

    // Returns SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Steps once, then resets and clears the bindings for the next use.
    int Run();
    void Reset();

    // Columns are numbered from 0.
    int ColumnType(int column) const;
    int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

// What the connection's last failed call ran into, in the player's words.
std::string SqliteFailureWords(sqlite3* db);

}  // namespace furrow
