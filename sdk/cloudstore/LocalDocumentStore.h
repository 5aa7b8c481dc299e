#pragma once
// The local document store: documents are records of the embedded cloud database
// (CloudDatabase), so they outlive a relaunch; answers come on a later frame, and CloudControl
// makes it offline, slow or failing on demand.
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "sdk/cloudstore/DocumentRules.h"
#include "sdk/cloudstore/IDocumentStore.h"

namespace sdk {

class LocalDocumentStore : public IDocumentStore {
public:
    static LocalDocumentStore& Shared();
    // With the server's access rules of the local backend in place.
    LocalDocumentStore();

    void Get(const std::string& collection, const std::string& id,
             std::function<void(DocumentResult)> done) override;
    void Merge(const std::string& collection, const std::string& id, const nlohmann::json& fields,
               Done done) override;
    void Set(const std::string& collection, const std::string& id, const nlohmann::json& fields,
             Done done) override;
    void UpdateField(const std::string& collection, const std::string& id, const std::string& field,
                     const nlohmann::json& value, Done done) override;
    void Add(const std::string& collection, const nlohmann::json& fields,
             std::function<void(bool ok, std::string error, std::string id)> done) override;
    void Delete(const std::string& collection, const std::string& id, Done done) override;
    void Query(const std::string& collection, const std::vector<QueryStep>& steps,
               std::function<void(QueryResult)> done) override;
    // Counted as a query of the collection: the same faults and access rule.
    void Count(const std::string& collection,
               std::function<void(bool ok, std::string error, int64_t count)> done) override;
    int Listen(const std::string& collection, const std::vector<QueryStep>& steps,
               std::function<void(QueryResult)> onResult) override;
    void StopListening(int registration) override;
    // The device's cache lives in the embedded database too, so it outlives a relaunch.
    void SetPersistence(bool enabled) override;
    bool persistence() const { return persistence_; }

    // Immediate access, for seeding and inspecting the store (markers are resolved).
    std::optional<nlohmann::json> Read(const std::string& collection, const std::string& id) const;
    bool Write(const std::string& collection, const std::string& id, const nlohmann::json& doc);
    std::vector<DocumentSnapshot> ReadAll(const std::string& collection) const;
    // The server's own writes, past the access rules: a merge-write (markers resolved) and a
    // removal; live queries see them like any commit.
    bool MergeFields(const std::string& collection, const std::string& id,
                     const nlohmann::json& fields);
    bool Remove(const std::string& collection, const std::string& id);
    // A new 20-character document id.
    std::string NewId();

    // The rule of a top-level collection and its sub-collections (replacing any earlier one).
    void SetRule(const std::string& collection, DocumentRule rule);

    // Like the database client's own cache: a live query delivers a write of this client at
    // once, with its server times still unset (null), and again once the write is committed.
    void SetLocalEcho(bool on) { localEcho_ = on; }

    // Shorthands of CloudControl.
    void SetOffline(bool offline);
    void SetDelay(double seconds);
    // Committed document writes since the engine started.
    int writeCount() const { return writes_; }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    struct Listener {
        std::string collection;
        std::vector<QueryStep> steps;
        std::function<void(QueryResult)> onResult;
        std::optional<nlohmann::json> last;  // the result last delivered
        bool faultFirst = false;
        std::string faultText;
        bool pending = false;
    };
    // Delivers, to each live query of the collection, its result as if the pending write of
    // fields (a merge onto the stored document, or a new one) had landed.
    void Echo(const std::string& collection, const std::string& id, const nlohmann::json& fields,
              bool merge);
    bool Commit(const std::string& collection, const std::string& id, const nlohmann::json& fields,
                bool merge);
    // Merge and Set: refused at once when nested too deeply, else checked and committed on a
    // later frame (a merge echoed to live queries first).
    void Write(const std::string& collection, const std::string& id, const nlohmann::json& fields,
               bool merge, Done done);
    // Sets (or, with the delete marker, removes) one field of an existing document.
    bool CommitField(const std::string& collection, const std::string& id,
                     const std::vector<std::string>& path, const nlohmann::json& value);
    void Changed(const std::string& collection);
    void Deliver(int registration);
    // The refusal of the rule that governs the access, or none.
    std::optional<std::string> Refusal(const DocumentAccess& access) const;
    void Redact(const std::string& caller, DocumentSnapshot& doc) const;
    const DocumentRule* RuleOf(const std::string& collection) const;

    // Keeps what a read brought to the device (none: the document is gone).
    void Remember(const std::string& collection, const std::string& id,
                  const std::optional<nlohmann::json>& doc);
    std::map<std::string, DocumentRule> rules_;
    bool persistence_ = false;  // until the database client switches it on

    bool localEcho_ = false;
    int writes_ = 0;
    int nextListener_ = 1;
    std::map<int, Listener> listeners_;
    std::mt19937_64 ids_{std::random_device{}()};
};

}  // namespace sdk
