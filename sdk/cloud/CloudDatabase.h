#pragma once
// The embedded store under every local cloud stand-in: one SQLite database, "Cloud.sqlite" in
// the data folder, so documents, accounts and sign-ins outlive a relaunch. A record is a JSON
// value kept by (space, group, key): a document is ("doc", collection path, id). Every write is
// its own transaction, so a crash loses no committed write. Statements are prepared with bound
// values only. Opened on first use; the connection closes with the engine.
//
// Records are kept within the limits of sdk/cloud/RecordLimits.h: a write outside them is
// refused, and a stored record outside them (another device's, or damaged) is measured before it
// is decoded and passed over as missing, with one line on stderr. A database file that SQLite
// finds damaged is kept aside as "Cloud.sqlite.corrupt-N" and a new one is started, with one line
// on stderr.
//
// The records of a scored group (a group whose name starts with kScoredGroupPrefix) that hold a
// whole-number "value" are also kept in an index of (filterValue, value, key). A board's order is
// read from it once into a ranked tree in memory (each node counts the entries under it), kept in
// step with every committed write, so a rank, a page at any offset and the neighbours of an entry
// take time logarithmic in the board's size.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

class CloudDatabase {
public:
    static constexpr const char* kFileName = "Cloud.sqlite";
    static CloudDatabase& Shared();

    CloudDatabase() = default;
    CloudDatabase(const CloudDatabase&) = delete;
    CloudDatabase& operator=(const CloudDatabase&) = delete;
    ~CloudDatabase();

    std::optional<nlohmann::json> Get(const std::string& space, const std::string& group,
                                      const std::string& key);
    bool Put(const std::string& space, const std::string& group, const std::string& key,
             const nlohmann::json& value);
    bool Remove(const std::string& space, const std::string& group, const std::string& key);
    // Every record of a group, by key.
    std::vector<std::pair<std::string, nlohmann::json>> List(const std::string& space,
                                                             const std::string& group);
    // Removes every record of a space (one statement, so all or nothing).
    bool Clear(const std::string& space);
    // Reads, changes and writes one record in one transaction: change gets the stored value
    // (none when missing) and answers false to leave it; a value set to none removes it.
    bool Update(const std::string& space, const std::string& group, const std::string& key,
                const std::function<bool(std::optional<nlohmann::json>&)>& change);

    static constexpr const char* kScoredGroupPrefix = "leaderboardEntries/";
    // A board's order: by value (highest first when descending), ties by key; only the entries
    // of one "filterValue" when a filter is given (an entry without one has the filter "").
    struct Order {
        std::string space, group;
        std::optional<std::string> filter;
        bool descending = true;
    };
    // The number of entries ranked before (value, key), the entries in all, and the keys of the
    // entries from offset on, at most limit of them. From the ranked tree.
    int64_t CountAhead(const Order& order, int64_t value, const std::string& key);
    int64_t CountScores(const Order& order);
    std::vector<std::string> ScoreKeys(const Order& order, int64_t offset, int64_t limit);
    // The keys of at most limit entries next to (value, key): those ranked before it, nearest
    // first, or (behind) the entry itself and those after it, in rank order. From the ranked
    // tree.
    std::vector<std::string> Neighbours(const Order& order, int64_t value, const std::string& key,
                                        int64_t limit, bool behind);

    // Closes the connection; the next call opens the file again (and checks it).
    void Close();

    // The number of committed writes since the engine started.
    int commitCount() const { return commits_; }

private:
    bool Open();
    bool OpenFile(const std::string& path, std::string& damage);
    void Index(const std::string& space, const std::string& group, const std::string& key,
               const std::optional<nlohmann::json>& value);
    void BuildIndex();
    std::optional<nlohmann::json> Decoded(const void* bytes, int size, const std::string& space,
                                          const std::string& group, const std::string& key);
    // One board's order in memory, and a score change waiting for its transaction's commit.
    struct Ranking;
    struct ScoreChange;
    Ranking& RankingOf(const Order& order);
    void ApplyScoreChange(const ScoreChange& change);
    struct Handle;
    Handle* db_ = nullptr;
    std::vector<std::unique_ptr<Ranking>> rankings_;
    std::unique_ptr<ScoreChange> pending_;
    std::string openedAt_;
    int commits_ = 0;
    std::set<std::string> reported_;  // records already logged as unreadable
};

}  // namespace sdk
