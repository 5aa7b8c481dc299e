/*
 * Opens one database file, sets its journal and sync modes, runs the schema and only then
 * publishes the handle, so db() is null after any failure. Asking again for the path already open
 * returns at once without running the schema.
 */
#include "sdk/sqlite/SqlStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace sdk {

bool SqlStore::OpenAt(const std::string& path) {
    if (db_ && openedAt_ == path) return true;
    Close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        engine::Log::Error(owner_, " - cannot open ", path, ": ",
                           db ? sqlite3_errmsg(db) : "no memory");
        // SQLite can hand back a handle even when the open fails; it carries the error message and
        // must still be closed.
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db, schema_, nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::Log::Error(owner_, " - cannot create the schema: ", sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    openedAt_ = path;
    return true;
}

void SqlStore::Close() {
    if (!db_) return;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    openedAt_.clear();
}

}  // namespace sdk
