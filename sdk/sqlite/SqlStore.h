#pragma once
// The file of a stand-in's embedded store, opened read-write (created when missing), durable
// (write-ahead log, full sync) and with the store's schema in place. The stand-ins open it on
// first use and open it anew when the data folder moves, so a store follows the folder it was
// given.
#include <string>

struct sqlite3;

namespace sdk {

class SqlStore {
public:
    // owner names the store in the log; schema is run on every open.
    SqlStore(const char* owner, const char* schema) : owner_(owner), schema_(schema) {}
    ~SqlStore() { Close(); }
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    // True with the file at path open; a file already open elsewhere is closed first. A failure
    // is logged and leaves the store closed.
    bool OpenAt(const std::string& path);
    void Close();
    // The open handle; null while closed.
    sqlite3* db() const { return db_; }

private:
    const char* owner_;
    const char* schema_;
    sqlite3* db_ = nullptr;
    std::string openedAt_;
};

}  // namespace sdk
