#pragma once
// Transactions of the local document store: a body reads documents, then writes whole
// documents; the writes land together, on a later frame, only when no document the body read
// changed meanwhile, else the body runs again on what the store holds then (up to kMaxAttempts
// runs). A body must keep to its own data: the service may run it more than once, and on a
// thread of its own (this stand-in runs it on the main loop). Each write must pass the commit
// rule of its top-level collection (none: refused); the first refusal undoes the writes before
// it and fails the transaction. Answers arrive on the main loop, after CloudControl's faults
// (kind Set) and delay.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

class Transaction {
public:
    // The document as the store holds it now (none: missing); remembered for the commit check.
    std::optional<nlohmann::json> Get(const std::string& collection, const std::string& id);
    // The document becomes exactly these fields at the commit.
    void Set(const std::string& collection, const std::string& id, nlohmann::json fields);

    struct Place {
        std::string collection, id;
        auto operator<=>(const Place&) const = default;
    };
    // What the body read (as it was then) and wrote, for the commit.
    const std::map<Place, std::optional<nlohmann::json>>& Reads() const { return reads_; }
    const std::vector<std::pair<Place, nlohmann::json>>& Writes() const { return writes_; }

private:
    std::map<Place, std::optional<nlohmann::json>> reads_;
    std::vector<std::pair<Place, nlohmann::json>> writes_;
};

// What a commit rule sees: the caller (the signed-in user, empty when nobody), the place, the
// stored document before this write (none: new) and the fields written. Writes of the same
// commit before this one are already in the store.
struct TransactionWrite {
    std::string caller;
    std::string collection;
    std::string id;
    const std::optional<nlohmann::json>* before = nullptr;
    const nlohmann::json* fields = nullptr;
};
using CommitRule = std::function<std::optional<std::string>(const TransactionWrite&)>;

struct TransactionResult {
    bool ok = false;
    std::string error;
};

class DocumentTransactions {
public:
    static constexpr int kMaxAttempts = 5;
    // The body answers a failure text to abort (nothing is written), or none to commit.
    using Body = std::function<std::optional<std::string>(Transaction&)>;

    static void Run(Body body, std::function<void(TransactionResult)> done);
    // The commit rule of a top-level collection and its sub-collections.
    static void SetCommitRule(const std::string& collection, CommitRule rule);
    // Runs after a body and before its commit check: where a test commits a rival write.
    static void SetBeforeCommit(std::function<void()> hook);
    // Bodies run since the engine started (reruns included).
    static int BodyRuns();
};

}  // namespace sdk
