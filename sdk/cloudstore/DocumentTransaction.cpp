/*
 * Runs a transaction body against the local document store and commits its writes if what it read
 * still holds. Run posts the work with a delay; RunOnce then calls the body, compares its
 * remembered reads with the store, and either starts over or hands the writes to Commit. The
 * commit rules, the test hook and the run counter live in a State kept per engine. Each path of an
 * attempt ends in one Finish, which gives the caller its answer.
 */
#include "sdk/cloudstore/DocumentTransaction.h"

#include <memory>

#include "engine/core/PerEngine.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ICloudAuth.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/cloudstore/TotalFlowerBreedingRules.h"

namespace sdk {

namespace {

// Starts with one rule, that of the total flower collection; other collections refuse transaction
// writes until SetCommitRule opens them.
struct State {
    std::map<std::string, CommitRule> rules{
        {backend::kTotalFlowerCollection, backend::TotalFlowerCommitRule()}};
    std::function<void()> beforeCommit;
    int bodyRuns = 0;
};
State& Shared() { return engine::PerEngine<State>(); }

// "A/x/B" gives "A". Without a slash, find answers npos and substr returns the whole name.
std::string TopLevel(const std::string& collection) {
    return collection.substr(0, collection.find('/'));
}

// Shared by all runs of one transaction, so the run count survives a rerun while each run gets a
// new Transaction.
struct Attempt {
    DocumentTransactions::Body body;
    std::function<void(TransactionResult)> done;
    int runs = 0;
};

void Finish(const std::shared_ptr<Attempt>& attempt, bool ok, std::string error) {
    if (attempt->done) attempt->done({ok, std::move(error)});
}

// Writes in order; the first refusal puts back what the earlier ones replaced.
std::optional<std::string> Commit(const std::vector<std::pair<std::string, std::string>>& places,
                                  const std::vector<nlohmann::json>& fields) {
    auto& store = LocalDocumentStore::Shared();
    const auto user = ICloudAuth::Current().CurrentUser();
    const std::string caller = user ? user->uid : std::string();
    std::vector<std::optional<nlohmann::json>> previous;
    for (size_t i = 0; i < places.size(); ++i) {
        const auto& [collection, id] = places[i];
        // Read just before each write and not all at once: a second write to the same place must
        // see the first one, both for its rule and for the undoing.
        previous.push_back(store.Read(collection, id));
        const auto rule = Shared().rules.find(TopLevel(collection));
        // Stands as the refusal unless a rule is found and is not empty; the rule's own answer
        // then replaces it.
        std::optional<std::string> refusal = "no commit rule opens " + collection;
        if (rule != Shared().rules.end() && rule->second)
            refusal = rule->second({caller, collection, id, &previous.back(), &fields[i]});
        if (!refusal && !store.Write(collection, id, fields[i])) refusal = "internal";
        if (refusal) {
            // Undoes backwards from the write before the refused one: when i is 2, it restores 1,
            // then 0. With two writes to one place, the oldest version is thus put back last. A
            // document that did not exist before is removed.
            for (size_t k = i; k-- > 0;) {
                if (previous[k])
                    store.Write(places[k].first, places[k].second, *previous[k]);
                else
                    store.Remove(places[k].first, places[k].second);
            }
            return "permission-denied: " + *refusal;
        }
    }
    return std::nullopt;
}

void RunOnce(std::shared_ptr<Attempt> attempt) {
    Transaction t;
    ++attempt->runs;
    ++Shared().bodyRuns;
    // An abort skips the hook and the comparison, so nothing the body set reaches the store.
    if (auto abort = attempt->body(t)) return Finish(attempt, false, *abort);
    if (Shared().beforeCommit) Shared().beforeCommit();
    auto& store = LocalDocumentStore::Shared();
    for (const auto& [place, seen] : t.Reads()) {
        // Whole values are compared, and a document missing both then and now counts as unchanged.
        // When a fifth run still finds a change, the transaction fails without a sixth.
        if (store.Read(place.collection, place.id) == seen) continue;
        // A read document changed before the commit: run the body again on what is stored now.
        if (attempt->runs >= DocumentTransactions::kMaxAttempts)
            return Finish(attempt, false, "aborted: too much contention");
        return RunOnce(std::move(attempt));
    }
    std::vector<std::pair<std::string, std::string>> places;
    std::vector<nlohmann::json> fields;
    for (const auto& [place, data] : t.Writes()) {
        places.emplace_back(place.collection, place.id);
        fields.push_back(data);
    }
    if (auto refusal = Commit(places, fields)) return Finish(attempt, false, *refusal);
    Finish(attempt, true, "");
}

}  // namespace

std::optional<nlohmann::json> Transaction::Get(const std::string& collection,
                                               const std::string& id) {
    auto doc = LocalDocumentStore::Shared().Read(collection, id);
    // emplace keeps the first value seen for a place, so the commit check compares against the
    // earliest read. Get looks at the store only and does not show what Set has queued in this
    // body.
    reads_.emplace(Place{collection, id}, doc);
    return doc;
}

void Transaction::Set(const std::string& collection, const std::string& id, nlohmann::json fields) {
    writes_.emplace_back(Place{collection, id}, std::move(fields));
}

void DocumentTransactions::Run(Body body, std::function<void(TransactionResult)> done) {
    // The fault is drawn when Run is called, but offline is checked after the delay, so going
    // offline in between still fails the transaction. In both cases the body does not run.
    auto fault = CloudControl::Shared().Begin(CloudCall::Set, "transaction");
    auto attempt = std::make_shared<Attempt>(Attempt{std::move(body), std::move(done)});
    Deferred::Post(CloudControl::Shared().Delay(CloudCall::Set), [attempt, fault] {
        if (fault) return Finish(attempt, false, fault->code + ": " + fault->message);
        if (CloudControl::Shared().offline())
            return Finish(attempt, false, "unavailable: the backend is offline");
        RunOnce(attempt);
    });
}

void DocumentTransactions::SetCommitRule(const std::string& collection, CommitRule rule) {
    // Replaces an earlier rule of the collection. An empty rule closes it, as Commit refuses
    // writes without a callable rule.
    Shared().rules[collection] = std::move(rule);
}

void DocumentTransactions::SetBeforeCommit(std::function<void()> hook) {
    Shared().beforeCommit = std::move(hook);
}

int DocumentTransactions::BodyRuns() { return Shared().bodyRuns; }

}  // namespace sdk
