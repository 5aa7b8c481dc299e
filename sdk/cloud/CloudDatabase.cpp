#include "sdk/cloud/CloudDatabase.h"

#include <sqlite3.h>

#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace sdk {
namespace {

struct State {
    std::unique_ptr<CloudDatabase> db = std::make_unique<CloudDatabase>();
};

// One prepared statement, finalized on every path out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return stmt_ != nullptr; }
    void Text(int i, const std::string& s) {
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    void Blob(int i, const std::vector<uint8_t>& b) {
        sqlite3_bind_blob(stmt_, i, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(stmt_); }
    std::string ColumnText(int i) const {
        const auto* p = sqlite3_column_text(stmt_, i);
        return p ? std::string(reinterpret_cast<const char*>(p),
                               static_cast<size_t>(sqlite3_column_bytes(stmt_, i)))
                 : std::string();
    }
    std::optional<nlohmann::json> ColumnValue(int i) const {
        const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, i));
        const int n = sqlite3_column_bytes(stmt_, i);
        std::vector<uint8_t> bytes(p, p + (p ? n : 0));
        auto v = nlohmann::json::from_cbor(bytes, true, false);
        if (v.is_discarded()) return std::nullopt;
        return v;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS records (space TEXT NOT NULL, grp TEXT NOT NULL, "
    "key TEXT NOT NULL, value BLOB NOT NULL, PRIMARY KEY (space, grp, key))";

}  // namespace

struct CloudDatabase::Handle {
    sqlite3* db = nullptr;
};

CloudDatabase& CloudDatabase::Shared() { return *engine::PerEngine<State>().db; }

CloudDatabase::~CloudDatabase() { Close(); }

void CloudDatabase::Close() {
    if (!db_) return;
    sqlite3_close_v2(db_->db);
    delete db_;
    db_ = nullptr;
}

bool CloudDatabase::Open() {
    const std::string path = engine::Files::InData(kFileName).string();
    if (db_ && openedAt_ == path) return true;
    Close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        engine::Log::Error("CloudDatabase - cannot open ", path, ": ",
                           db ? sqlite3_errmsg(db) : "no memory");
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::Log::Error("CloudDatabase - cannot create the schema: ", sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return false;
    }
    db_ = new Handle{db};
    openedAt_ = path;
    return true;
}

std::optional<nlohmann::json> CloudDatabase::Get(const std::string& space, const std::string& group,
                                                 const std::string& key) {
    if (!Open()) return std::nullopt;
    Statement s(db_->db, "SELECT value FROM records WHERE space = ?1 AND grp = ?2 AND key = ?3");
    if (!s.ok()) return std::nullopt;
    s.Text(1, space);
    s.Text(2, group);
    s.Text(3, key);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return s.ColumnValue(0);
}

std::vector<std::pair<std::string, nlohmann::json>> CloudDatabase::List(const std::string& space,
                                                                        const std::string& group) {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    if (!Open()) return out;
    Statement s(db_->db,
                "SELECT key, value FROM records WHERE space = ?1 AND grp = ?2 ORDER BY key");
    if (!s.ok()) return out;
    s.Text(1, space);
    s.Text(2, group);
    while (s.Step() == SQLITE_ROW)
        if (auto v = s.ColumnValue(1)) out.emplace_back(s.ColumnText(0), std::move(*v));
    return out;
}

bool CloudDatabase::Clear(const std::string& space) {
    if (!Open()) return false;
    Statement s(db_->db, "DELETE FROM records WHERE space = ?1");
    if (!s.ok()) return false;
    s.Text(1, space);
    if (s.Step() != SQLITE_DONE) return false;
    ++commits_;
    return true;
}

bool CloudDatabase::Put(const std::string& space, const std::string& group, const std::string& key,
                        const nlohmann::json& value) {
    return Update(space, group, key, [&](std::optional<nlohmann::json>& v) {
        v = value;
        return true;
    });
}

bool CloudDatabase::Remove(const std::string& space, const std::string& group,
                           const std::string& key) {
    return Update(space, group, key, [](std::optional<nlohmann::json>& v) {
        v.reset();
        return true;
    });
}

bool CloudDatabase::Update(const std::string& space, const std::string& group,
                           const std::string& key,
                           const std::function<bool(std::optional<nlohmann::json>&)>& change) {
    if (!Open()) return false;
    sqlite3* db = db_->db;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    auto rollback = [db] {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    std::optional<nlohmann::json> value = Get(space, group, key);
    if (!change(value)) return rollback();
    if (value) {
        Statement s(db,
                    "INSERT INTO records (space, grp, key, value) VALUES (?1, ?2, ?3, ?4) "
                    "ON CONFLICT (space, grp, key) DO UPDATE SET value = excluded.value");
        if (!s.ok()) return rollback();
        s.Text(1, space);
        s.Text(2, group);
        s.Text(3, key);
        s.Blob(4, nlohmann::json::to_cbor(*value));
        if (s.Step() != SQLITE_DONE) return rollback();
    } else {
        Statement s(db, "DELETE FROM records WHERE space = ?1 AND grp = ?2 AND key = ?3");
        if (!s.ok()) return rollback();
        s.Text(1, space);
        s.Text(2, group);
        s.Text(3, key);
        if (s.Step() != SQLITE_DONE) return rollback();
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return rollback();
    ++commits_;
    return true;
}

}  // namespace sdk
