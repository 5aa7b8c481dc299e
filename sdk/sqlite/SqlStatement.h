/*
 * Compiles the SQL in the constructor, binds parameters, then runs or advances with Step and reads
 * the current row through the column readers. A failed prepare leaves the statement null, so ok()
 * comes before any other call. SQLite counts parameters from 1 but columns from 0.
 */
#pragma once
// One prepared SQLite statement of the stand-ins' embedded stores, finalized on every path out.
// Values are bound, never spliced into the text.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

class SqlStatement {
public:
    SqlStatement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~SqlStatement() { sqlite3_finalize(stmt_); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    bool ok() const { return stmt_ != nullptr; }
    void Text(int i, const std::string& s) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so s need not outlive it.
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    void Blob(int i, const std::vector<uint8_t>& b) {
        sqlite3_bind_blob(stmt_, i, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    }
    void Int(int i, int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
    void Null(int i) { sqlite3_bind_null(stmt_, i); }
    int Step() { return sqlite3_step(stmt_); }
    std::string ColumnText(int i) const {
        const auto* p = sqlite3_column_text(stmt_, i);
        // A NULL column reads as an empty string. The length is asked for after the text, since
        // converting to text can change it.
        return p ? std::string(reinterpret_cast<const char*>(p),
                               static_cast<size_t>(sqlite3_column_bytes(stmt_, i)))
                 : std::string();
    }
    int64_t ColumnInt(int i) const { return sqlite3_column_int64(stmt_, i); }
    // Valid only until the next Step, a type conversion of the column or the destructor.
    const void* ColumnBlob(int i) const { return sqlite3_column_blob(stmt_, i); }
    int ColumnBytes(int i) const { return sqlite3_column_bytes(stmt_, i); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace sdk
