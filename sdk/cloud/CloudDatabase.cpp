#include "sdk/cloud/CloudDatabase.h"

#include <sqlite3.h>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <tuple>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"
#include "sdk/cloud/RecordLimits.h"
#include "sdk/sqlite/SqlStatement.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

struct State {
    std::unique_ptr<CloudDatabase> db = std::make_unique<CloudDatabase>();
};

// One transaction: a new file commits (and syncs) once instead of once per statement.
constexpr const char* kSchema =
    "BEGIN;"
    "CREATE TABLE IF NOT EXISTS records (space TEXT NOT NULL, grp TEXT NOT NULL, "
    "key TEXT NOT NULL, value BLOB NOT NULL, PRIMARY KEY (space, grp, key));"
    "CREATE TABLE IF NOT EXISTS scores (space TEXT NOT NULL, grp TEXT NOT NULL, "
    "key TEXT NOT NULL, filter TEXT NOT NULL, value INTEGER NOT NULL, "
    "PRIMARY KEY (space, grp, key));"
    "CREATE INDEX IF NOT EXISTS scores_by_value ON scores (space, grp, value, key);"
    "CREATE INDEX IF NOT EXISTS scores_by_filter ON scores (space, grp, filter, value, key);"
    "COMMIT";

bool Scored(const std::string& group) {
    return engine::Text::StartsWith(group, CloudDatabase::kScoredGroupPrefix);
}

// SQLite's answers that say the file itself is damaged, not that a call went wrong.
bool Damaged(int code) {
    code &= 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

fs::path CorruptName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path p = file;
        p += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(p, ec)) return p;
    }
}

}  // namespace

struct CloudDatabase::Handle {
    sqlite3* db = nullptr;
};

namespace {

using Ranked = std::pair<int64_t, std::string>;  // (value, key)

// Rank order: by value (highest first when descending), ties by key.
struct RankOrder {
    bool descending = true;
    bool operator()(const Ranked& a, const Ranked& b) const {
        if (a.first != b.first) return descending ? a.first > b.first : a.first < b.first;
        return a.second < b.second;
    }
};

// A balanced tree whose nodes count the entries under them: the position of a value and the
// entry at a position in logarithmic time.
using RankTree = __gnu_pbds::tree<Ranked, __gnu_pbds::null_type, RankOrder, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;

}  // namespace

struct CloudDatabase::Ranking {
    Order order;
    RankTree tree;
    explicit Ranking(Order o) : order(std::move(o)), tree(RankOrder{order.descending}) {}
    bool Holds(const std::string& space, const std::string& group,
               const std::string& filter) const {
        return order.space == space && order.group == group &&
               (!order.filter || *order.filter == filter);
    }
};

// An entry of the score index before and after one write.
struct CloudDatabase::ScoreChange {
    std::string space, group, key;
    std::optional<std::pair<std::string, int64_t>> before, after;  // (filter, value)
};

CloudDatabase& CloudDatabase::Shared() { return *engine::PerEngine<State>().db; }

CloudDatabase::~CloudDatabase() { Close(); }

void CloudDatabase::Close() {
    rankings_.clear();
    pending_.reset();
    if (!db_) return;
    sqlite3_close_v2(db_->db);
    delete db_;
    db_ = nullptr;
}

// Opens the file and checks it; damage names what SQLite found wrong with the file itself.
bool CloudDatabase::OpenFile(const std::string& path, std::string& damage) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        engine::Log::Error("CloudDatabase - cannot open ", path, ": ",
                           db ? sqlite3_errmsg(db) : "no memory");
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    auto fail = [&](const char* what) {
        const int code = sqlite3_extended_errcode(db);
        const std::string message = sqlite3_errmsg(db);
        if (Damaged(code))
            damage = message;
        else
            engine::Log::Error("CloudDatabase - ", what, ": ", message);
        sqlite3_close_v2(db);
        return false;
    };
    bool hadScores = false;
    {
        SqlStatement s(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'scores'");
        if (!s.ok()) return fail("cannot read the schema");
        const int rc = s.Step();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail("cannot read the schema");
        hadScores = rc == SQLITE_ROW;
    }
    {
        SqlStatement s(db, "PRAGMA quick_check");
        if (!s.ok() || s.Step() != SQLITE_ROW) return fail("cannot check the file");
        if (s.ColumnText(0) != "ok") {
            damage = s.ColumnText(0);
            sqlite3_close_v2(db);
            return false;
        }
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("cannot create the schema");
    db_ = new Handle{db};
    openedAt_ = path;
    // A file from before the score index: index the boards it already holds, once.
    if (!hadScores) BuildIndex();
    return true;
}

bool CloudDatabase::Open() {
    const std::string path = engine::Files::InData(kFileName).string();
    if (db_ && openedAt_ == path) return true;
    Close();
    std::string damage;
    if (OpenFile(path, damage)) return true;
    if (damage.empty()) return false;
    // A damaged file would keep the cloud off at every start: keep it aside and start anew.
    const fs::path aside = CorruptName(path);
    const bool kept = engine::Files::Move(path, aside);
    std::error_code ec;
    for (const char* side : {"-wal", "-shm"}) {
        const fs::path from = path + side;
        if (!fs::exists(from, ec)) continue;
        if (kept && std::string(side) == "-wal")
            engine::Files::Move(from, aside.string() + side);
        else
            fs::remove(from, ec);
    }
    engine::Log::Report("CloudDatabase - ", path, " is damaged (", damage, "); ",
                        kept ? "kept as " + aside.string() : std::string("could not be kept aside"),
                        ", starting a new one");
    if (!kept) return false;
    damage.clear();
    return OpenFile(path, damage);
}

void CloudDatabase::BuildIndex() {
    std::vector<std::tuple<std::string, std::string, std::string, nlohmann::json>> found;
    {
        SqlStatement s(db_->db,
                       "SELECT space, grp, key, value FROM records WHERE substr(grp, 1, ?1) = ?2");
        if (!s.ok()) return;
        const std::string prefix = kScoredGroupPrefix;
        s.Int(1, static_cast<int64_t>(prefix.size()));
        s.Text(2, prefix);
        while (s.Step() == SQLITE_ROW) {
            std::string space = s.ColumnText(0), group = s.ColumnText(1), key = s.ColumnText(2);
            if (auto v = Decoded(s.ColumnBlob(3), s.ColumnBytes(3), space, group, key))
                found.emplace_back(std::move(space), std::move(group), std::move(key),
                                   std::move(*v));
        }
    }
    for (const auto& [space, group, key, value] : found) Index(space, group, key, value);
    pending_.reset();  // no ranking is read yet: each reads the index it needs when asked
}

std::optional<nlohmann::json> CloudDatabase::Decoded(const void* bytes, int size,
                                                     const std::string& space,
                                                     const std::string& group,
                                                     const std::string& key) {
    std::string why;
    auto v = record::Decode(static_cast<const uint8_t*>(bytes),
                            bytes ? static_cast<size_t>(size) : 0, &why);
    if (!v && reported_.insert(space + "\n" + group + "\n" + key).second)
        engine::Log::Report("CloudDatabase - skipping the unreadable record ", space, " ", group,
                            "/", key, " (", why, ")");
    return v;
}

// Keeps the score index of a scored group in step with the record just written (inside the
// record's own transaction).
void CloudDatabase::Index(const std::string& space, const std::string& group,
                          const std::string& key, const std::optional<nlohmann::json>& value) {
    if (!Scored(group)) return;
    auto change = std::make_unique<ScoreChange>();
    change->space = space;
    change->group = group;
    change->key = key;
    {
        SqlStatement s(
            db_->db, "SELECT filter, value FROM scores WHERE space = ?1 AND grp = ?2 AND key = ?3");
        s.Text(1, space);
        s.Text(2, group);
        s.Text(3, key);
        if (s.ok() && s.Step() == SQLITE_ROW)
            change->before.emplace(s.ColumnText(0), s.ColumnInt(1));
    }
    const nlohmann::json* score = nullptr;
    if (value && value->is_object()) {
        auto it = value->find("value");
        if (it != value->end() && it->is_number_integer() &&
            !(it->is_number_unsigned() && it->get<uint64_t>() > INT64_MAX))
            score = &*it;
    }
    if (!score) {
        SqlStatement s(db_->db, "DELETE FROM scores WHERE space = ?1 AND grp = ?2 AND key = ?3");
        s.Text(1, space);
        s.Text(2, group);
        s.Text(3, key);
        if (s.Step() == SQLITE_DONE) pending_ = std::move(change);
        return;
    }
    auto f = value->find("filterValue");
    SqlStatement s(
        db_->db,
        "INSERT INTO scores (space, grp, key, filter, value) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (space, grp, key) DO UPDATE SET filter = excluded.filter, "
        "value = excluded.value");
    s.Text(1, space);
    s.Text(2, group);
    s.Text(3, key);
    const std::string filter =
        f != value->end() && f->is_string() ? f->get<std::string>() : std::string();
    s.Text(4, filter);
    s.Int(5, score->get<int64_t>());
    if (s.Step() != SQLITE_DONE) return;
    change->after.emplace(filter, score->get<int64_t>());
    pending_ = std::move(change);
}

// A committed score change reaches every ranking of its board that holds the entry's filter.
void CloudDatabase::ApplyScoreChange(const ScoreChange& c) {
    for (auto& r : rankings_) {
        if (c.before && r->Holds(c.space, c.group, c.before->first))
            r->tree.erase(Ranked{c.before->second, c.key});
        if (c.after && r->Holds(c.space, c.group, c.after->first))
            r->tree.insert(Ranked{c.after->second, c.key});
    }
}

CloudDatabase::Ranking& CloudDatabase::RankingOf(const Order& o) {
    for (auto& r : rankings_)
        if (r->order.space == o.space && r->order.group == o.group && r->order.filter == o.filter &&
            r->order.descending == o.descending)
            return *r;
    // Read once from the index; every later write keeps it in step.
    auto made = std::make_unique<Ranking>(o);
    std::string sql = "SELECT value, key FROM scores WHERE space = ?1 AND grp = ?2";
    if (o.filter) sql += " AND filter = ?3";
    SqlStatement s(db_->db, sql.c_str());
    if (s.ok()) {
        s.Text(1, o.space);
        s.Text(2, o.group);
        if (o.filter) s.Text(3, *o.filter);
        while (s.Step() == SQLITE_ROW) made->tree.insert(Ranked{s.ColumnInt(0), s.ColumnText(1)});
    }
    rankings_.push_back(std::move(made));
    return *rankings_.back();
}

std::optional<nlohmann::json> CloudDatabase::Get(const std::string& space, const std::string& group,
                                                 const std::string& key) {
    if (!Open()) return std::nullopt;
    SqlStatement s(db_->db, "SELECT value FROM records WHERE space = ?1 AND grp = ?2 AND key = ?3");
    if (!s.ok()) return std::nullopt;
    s.Text(1, space);
    s.Text(2, group);
    s.Text(3, key);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return Decoded(s.ColumnBlob(0), s.ColumnBytes(0), space, group, key);
}

std::vector<std::pair<std::string, nlohmann::json>> CloudDatabase::List(const std::string& space,
                                                                        const std::string& group) {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    if (!Open()) return out;
    SqlStatement s(db_->db,
                   "SELECT key, value FROM records WHERE space = ?1 AND grp = ?2 ORDER BY key");
    if (!s.ok()) return out;
    s.Text(1, space);
    s.Text(2, group);
    while (s.Step() == SQLITE_ROW) {
        std::string key = s.ColumnText(0);
        if (auto v = Decoded(s.ColumnBlob(1), s.ColumnBytes(1), space, group, key))
            out.emplace_back(std::move(key), std::move(*v));
    }
    return out;
}

bool CloudDatabase::Clear(const std::string& space) {
    if (!Open()) return false;
    if (sqlite3_exec(db_->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    for (const char* sql :
         {"DELETE FROM records WHERE space = ?1", "DELETE FROM scores WHERE space = ?1"}) {
        SqlStatement s(db_->db, sql);
        if (!s.ok()) break;
        s.Text(1, space);
        if (s.Step() != SQLITE_DONE) {
            sqlite3_exec(db_->db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (sqlite3_exec(db_->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    std::erase_if(rankings_, [&](const auto& r) { return r->order.space == space; });
    ++commits_;
    return true;
}

bool CloudDatabase::Put(const std::string& space, const std::string& group, const std::string& key,
                        const nlohmann::json& value) {
    // Measured before the copy below, which would walk a value of any depth.
    if (!record::DepthWithin(value)) {
        engine::Log::Error("CloudDatabase - refusing the record ", space, " ", group, "/", key,
                           ": nested too deeply");
        return false;
    }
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
        // Nothing is written that the reader would pass over.
        if (!record::DepthWithin(*value)) {
            engine::Log::Error("CloudDatabase - refusing the record ", space, " ", group, "/", key,
                               ": nested too deeply");
            return rollback();
        }
        const std::vector<uint8_t> bytes = nlohmann::json::to_cbor(*value);
        if (bytes.size() > record::kMaxRecordBytes) {
            engine::Log::Error("CloudDatabase - refusing the record ", space, " ", group, "/", key,
                               ": ", bytes.size(), " bytes");
            return rollback();
        }
        SqlStatement s(db,
                       "INSERT INTO records (space, grp, key, value) VALUES (?1, ?2, ?3, ?4) "
                       "ON CONFLICT (space, grp, key) DO UPDATE SET value = excluded.value");
        if (!s.ok()) return rollback();
        s.Text(1, space);
        s.Text(2, group);
        s.Text(3, key);
        s.Blob(4, bytes);
        if (s.Step() != SQLITE_DONE) return rollback();
    } else {
        SqlStatement s(db, "DELETE FROM records WHERE space = ?1 AND grp = ?2 AND key = ?3");
        if (!s.ok()) return rollback();
        s.Text(1, space);
        s.Text(2, group);
        s.Text(3, key);
        if (s.Step() != SQLITE_DONE) return rollback();
    }
    pending_.reset();
    Index(space, group, key, value);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        pending_.reset();
        return rollback();
    }
    if (pending_) ApplyScoreChange(*pending_);
    pending_.reset();
    reported_.erase(space + "\n" + group + "\n" + key);
    ++commits_;
    return true;
}

int64_t CloudDatabase::CountAhead(const Order& o, int64_t value, const std::string& key) {
    if (!Open()) return 0;
    return static_cast<int64_t>(RankingOf(o).tree.order_of_key(Ranked{value, key}));
}

int64_t CloudDatabase::CountScores(const Order& o) {
    if (!Open()) return 0;
    return static_cast<int64_t>(RankingOf(o).tree.size());
}

std::vector<std::string> CloudDatabase::ScoreKeys(const Order& o, int64_t offset, int64_t limit) {
    std::vector<std::string> out;
    if (!Open() || limit <= 0) return out;
    const RankTree& tree = RankingOf(o).tree;
    for (auto it = tree.find_by_order(static_cast<size_t>(std::max<int64_t>(0, offset)));
         it != tree.end() && static_cast<int64_t>(out.size()) < limit; ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> CloudDatabase::Neighbours(const Order& o, int64_t value,
                                                   const std::string& key, int64_t limit,
                                                   bool behind) {
    std::vector<std::string> out;
    if (!Open() || limit <= 0) return out;
    const RankTree& tree = RankingOf(o).tree;
    // The entry's place: behind it are the entry itself and what follows; ahead, what precedes,
    // nearest first.
    auto at = tree.lower_bound(Ranked{value, key});
    if (behind) {
        for (; at != tree.end() && static_cast<int64_t>(out.size()) < limit; ++at)
            out.push_back(at->second);
    } else {
        while (at != tree.begin() && static_cast<int64_t>(out.size()) < limit)
            out.push_back((--at)->second);
    }
    return out;
}

}  // namespace sdk
