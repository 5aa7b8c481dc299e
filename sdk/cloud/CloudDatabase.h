#pragma once
// The embedded store under every local cloud stand-in: one SQLite database, "Cloud.sqlite" in
// the data folder, so documents, accounts and sign-ins outlive a relaunch. A record is a JSON
// value kept by (space, group, key): a document is ("doc", collection path, id). Every write is
// its own transaction, so a crash loses no committed write. Statements are prepared with bound
// values only. Opened on first use; the connection closes with the engine.
#include <functional>
#include <optional>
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

    // The number of committed writes since the engine started.
    int commitCount() const { return commits_; }

private:
    bool Open();
    void Close();
    struct Handle;
    Handle* db_ = nullptr;
    std::string openedAt_;
    int commits_ = 0;
};

}  // namespace sdk
