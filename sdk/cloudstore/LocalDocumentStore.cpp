/*
 * Keeps documents in CloudDatabase and answers clients the way a remote database would, with
 * faults, delays, access rules and live queries. A client's read or write notes its fault and
 * caller at once, then posts a task that checks fault, arguments and rule before it touches the
 * documents. Commits and removals that succeed end in Changed, which schedules Deliver for the
 * listeners of that collection; with local echo on, merges and adds show those listeners a
 * predicted result beforehand. Direct calls such as Read, MergeFields and Remove skip rules and
 * faults. Tasks capture the store itself, so it has to outlive them.
 */
#include "sdk/cloudstore/LocalDocumentStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ICloudAuth.h"
#include "sdk/cloud/RecordLimits.h"
#include "sdk/cloud/ServiceSlot.h"
#include "sdk/cloudstore/ChatMailRules.h"
#include "sdk/cloudstore/MergeRules.h"
#include "sdk/cloudstore/SocialRules.h"
#include "sdk/cloudstore/UserRules.h"

namespace sdk {
namespace {

using Slot = ServiceSlot<IDocumentStore, LocalDocumentStore>;
// Stored documents and the device's copies sit in separate spaces of the same CloudDatabase, so
// clearing the cache leaves the documents alone.
constexpr const char* kSpace = "doc";
// The device's own copies of documents it has read (offline persistence).
constexpr const char* kDeviceCache = "deviceCache";

// A read that finds the service unreachable (not one failed on purpose) may use the cache.
bool Unreachable(const std::optional<CloudError>& fault) {
    return fault && fault->code == "unavailable";
}

bool ValidPlace(const std::string& collection, const std::string& id) {
    return document::ValidCollection(collection) && document::ValidId(id);
}

nlohmann::json ServerTime() {
    int64_t s = 0;
    int32_t n = 0;
    CloudControl::Shared().ServerNow(s, n);
    return document::Timestamp(s, n);
}

// Reduces a result to [[id, data], ...] for comparison. Order counts, so two documents trading
// places is a change even when their data is the same. An empty result gives [], which still
// differs from a listener that has had no result yet.
nlohmann::json ResultKey(const std::vector<DocumentSnapshot>& docs) {
    nlohmann::json key = nlohmann::json::array();
    for (const auto& d : docs) key.push_back({d.id, d.data});
    return key;
}

// An empty text stands for nobody signed in; the rules receive it as the caller.
std::string Caller() {
    auto user = ICloudAuth::Current().CurrentUser();
    return user ? user->uid : std::string();
}

std::string Denied(const std::string& reason) { return "permission-denied: " + reason; }

// The server-time markers of a write become null, as a pending write shows them.
void UnsetServerTimes(const nlohmann::json& fields, nlohmann::json& doc) {
    // Walks the written fields and the resolved document side by side, because the markers survive
    // only in the fields. With fields {"at": marker, "n": 1} the document's "at" becomes null and
    // "n" stays.
    if (!fields.is_object() || !doc.is_object()) return;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        auto at = doc.find(it.key());
        // A field the write deleted, or one absent from the document, has nothing to reset.
        if (at == doc.end()) continue;
        // The marker is itself a JSON object, so it has to be recognised before the test for
        // nested maps, which would otherwise descend into it.
        if (it.value() == document::ServerTimestamp())
            *at = nullptr;
        else if (it.value().is_object())
            UnsetServerTimes(it.value(), *at);
    }
}

// The database's own limits on what a client writes, before any collection's rule: no deeper
// than the engine's JSON limit (measured without walking the value recursively) and no larger
// than a stored record may be.
std::optional<std::string> OutsideLimits(const nlohmann::json& fields) {
    // Depth comes first because to_cbor recurses through the value, and a very deep one could
    // exhaust the stack. The size is that of the CBOR encoding, not of the JSON text.
    if (!record::DepthWithin(fields)) return "the document is nested too deeply";
    if (nlohmann::json::to_cbor(fields).size() > record::kMaxRecordBytes)
        return "the document is larger than 1 MiB";
    return std::nullopt;
}

}  // namespace

// Opens the known collections by giving each a rule. Any other collection stays closed to clients
// until SetRule is called for it, since Refusal turns down a collection without a rule.
LocalDocumentStore::LocalDocumentStore() {
    SetRule(backend::kUserCollection, backend::UserDocumentRule());
    for (const char* c :
         {backend::kTeamCollection, backend::kBoardCollection, backend::kHistoryCollection})
        SetRule(c, backend::ServerWrittenRule());
    SetRule(backend::kApplicationCollection, backend::ApplicationRule());
    SetRule(backend::kInvitationCollection, backend::InvitationRule());
    SetRule(backend::kChatCollection, backend::ChatDocumentRule());
    SetRule(backend::kMailCollection, backend::MailDocumentRule());
    SetRule(backend::kUserFlowerCollection, backend::UserFlowerRule());
    SetRule(backend::kTotalFlowerCollection, backend::TotalFlowerRule());
    SetRule(backend::kMergeOtherInfoCollection, backend::MergeOtherInfoRule());
}

void LocalDocumentStore::SetRule(const std::string& collection, DocumentRule rule) {
    // Replaces an earlier rule for the same name. RuleOf looks up by first path segment, so a key
    // containing "/" would not be found.
    rules_[collection] = std::move(rule);
}

const DocumentRule* LocalDocumentStore::RuleOf(const std::string& collection) const {
    // A subcollection falls under the rule of its top collection: "Leaderboard/abc/TopItems" is
    // looked up as "Leaderboard". Without a slash, find gives npos and substr keeps the whole
    // path.
    auto it = rules_.find(collection.substr(0, collection.find('/')));
    return it == rules_.end() ? nullptr : &it->second;
}

// Gives the reason for refusing, or nothing when access is granted. The general limits are checked
// before the collection's own rule, and apply only when the access carries fields.
std::optional<std::string> LocalDocumentStore::Refusal(const DocumentAccess& access) const {
    // A collection no rule opens is closed to every client, signed in or not.
    const DocumentRule* rule = RuleOf(access.collection);
    if (!rule || !rule->allow) return "no rule opens this collection";
    if (access.fields)
        if (auto no = OutsideLimits(*access.fields)) return no;
    return rule->allow(access);
}

// Lets the collection's rule edit a snapshot for this caller. It works on the copy about to be
// handed out, so the stored document keeps its full data.
void LocalDocumentStore::Redact(const std::string& caller, DocumentSnapshot& doc) const {
    const DocumentRule* rule = RuleOf(doc.collection);
    if (rule && rule->redact) rule->redact(caller, doc);
}

LocalDocumentStore& LocalDocumentStore::Shared() { return Slot::Shared(); }

void LocalDocumentStore::SetPersistence(bool enabled) {
    // Turning persistence off also drops the copies kept so far, so turning it on again starts
    // with an empty cache.
    persistence_ = enabled;
    if (!enabled) CloudDatabase::Shared().Clear(kDeviceCache);
}

// Brings the device's copy in line with a read that succeeded. A document found missing is removed
// from the cache too, or a later offline Get would still return it. Callers redact first, so the
// cache holds what the caller was shown.
void LocalDocumentStore::Remember(const std::string& collection, const std::string& id,
                                  const std::optional<nlohmann::json>& doc) {
    if (!persistence_) return;
    if (doc)
        CloudDatabase::Shared().Put(kDeviceCache, collection, id, *doc);
    else
        CloudDatabase::Shared().Remove(kDeviceCache, collection, id);
}

void LocalDocumentStore::SetOffline(bool offline) { CloudControl::Shared().SetOffline(offline); }

// Covers the other operations as well, since Merge and UpdateField run as Set calls and Count runs
// as a Query call.
void LocalDocumentStore::SetDelay(double seconds) {
    for (auto k : {CloudCall::Get, CloudCall::Set, CloudCall::Add, CloudCall::Delete,
                   CloudCall::Query, CloudCall::Listen})
        CloudControl::Shared().SetDelay(k, seconds);
}

// Reads a stored document without consulting the rules. An invalid place and a record that is not
// an object both come back as missing, the latter with a log entry.
std::optional<nlohmann::json> LocalDocumentStore::Read(const std::string& collection,
                                                       const std::string& id) const {
    if (!ValidPlace(collection, id)) return std::nullopt;
    auto doc = CloudDatabase::Shared().Get(kSpace, collection, id);
    if (doc && !doc->is_object()) {
        engine::Log::Error("LocalDocumentStore - unreadable document ", collection, "/", id);
        return std::nullopt;
    }
    return doc;
}

// Gives the collection's documents unfiltered; records that are not objects are passed over, so
// queries and counts do not see them.
std::vector<DocumentSnapshot> LocalDocumentStore::ReadAll(const std::string& collection) const {
    std::vector<DocumentSnapshot> out;
    if (!document::ValidCollection(collection)) return out;
    for (auto& [id, data] : CloudDatabase::Shared().List(kSpace, collection))
        if (data.is_object()) out.push_back({collection, id, std::move(data)});
    return out;
}

// The direct form of a whole-document write: it runs at once, without rules, faults or delay, but
// still resolves markers and notifies listeners through Commit.
bool LocalDocumentStore::Write(const std::string& collection, const std::string& id,
                               const nlohmann::json& doc) {
    return doc.is_object() && Commit(collection, id, doc, false);
}

bool LocalDocumentStore::MergeFields(const std::string& collection, const std::string& id,
                                     const nlohmann::json& fields) {
    return fields.is_object() && Commit(collection, id, fields, true);
}

bool LocalDocumentStore::Remove(const std::string& collection, const std::string& id) {
    if (!ValidPlace(collection, id) || !CloudDatabase::Shared().Remove(kSpace, collection, id))
        return false;
    // Listeners are told only after a removal that took place.
    ++writes_;
    Changed(collection);
    return true;
}

// Common end of direct and client writes of whole field sets. The depth is tested again here
// because the direct Write and MergeFields do not pass through Refusal.
bool LocalDocumentStore::Commit(const std::string& collection, const std::string& id,
                                const nlohmann::json& fields, bool merge) {
    if (!ValidPlace(collection, id) || !record::DepthWithin(fields)) return false;
    // Read once, so that several server-time markers in one write all receive the same instant.
    const nlohmann::json now = ServerTime();
    const bool ok = CloudDatabase::Shared().Update(kSpace, collection, id,
                                                   [&](std::optional<nlohmann::json>& doc) {
                                                       if (merge) {
                                                           // A merge into a missing or non-object record starts
                                                           // from an empty object.
                                                           if (!doc || !doc->is_object())
                                                               doc = nlohmann::json::object();
                                                           document::Merge(*doc, fields, now);
                                                       } else {
                                                           // The previous content is not looked at, so fields
                                                           // absent from the write disappear.
                                                           doc = document::Resolve(fields, now);
                                                       }
                                                       return true;
                                                   });
    if (ok) {
        ++writes_;
        Changed(collection);
    }
    return ok;
}

std::string LocalDocumentStore::NewId() {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The range is inclusive and sizeof counts the terminating NUL: 62 characters make 63, and 63
    // - 2 = 61 is the index of the final '9'.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kAlphabet)) - 2);
    std::string id(20, 'A');
    for (char& c : id) c = kAlphabet[pick(ids_)];
    return id;
}

// The fault and the caller are fixed when the call is made, while the rules and the document are
// looked at when the task runs. Someone signing out in between still gets the answer for the
// account that asked, based on the document as it is by then.
void LocalDocumentStore::Get(const std::string& collection, const std::string& id,
                             std::function<void(DocumentResult)> done) {
    done = Deferred::ViaAnswerThread(std::move(done));
    auto fault = CloudControl::Shared().Begin(CloudCall::Get, collection);
    const std::string caller = Caller();
    Deferred::Post(CloudControl::Shared().Delay(CloudCall::Get), [this, collection, id, caller,
                                                                  fault, done = std::move(done)] {
        DocumentResult r;
        // This case has to precede the general fault case, which would otherwise answer with the
        // error and leave the cache unused. The rules are not asked again for a device copy.
        if (Unreachable(fault) && persistence_ && ValidPlace(collection, id)) {
            r.document = CloudDatabase::Shared().Get(kDeviceCache, collection, id);
            r.ok = r.document.has_value();
            if (!r.ok) r.error = "unavailable: offline and not kept on the device";
        } else if (fault) {
            r.error = fault->code + ": " + fault->message;
        } else if (!ValidPlace(collection, id)) {
            r.error = "invalid-argument";
        } else if (auto no = Refusal({DocumentAccess::Kind::Read, caller, collection, id})) {
            r.error = Denied(*no);
        } else {
            // A missing document is a successful answer with no document in it, not an error.
            r.ok = true;
            r.document = Read(collection, id);
            if (r.document) {
                DocumentSnapshot snap{collection, id, std::move(*r.document)};
                Redact(caller, snap);
                r.document = std::move(snap.data);
            }
            Remember(collection, id, r.document);
        }
        if (done) done(std::move(r));
    });
}

void LocalDocumentStore::Merge(const std::string& collection, const std::string& id,
                               const nlohmann::json& fields, Done done) {
    Write(collection, id, fields, true, std::move(done));
}

void LocalDocumentStore::Set(const std::string& collection, const std::string& id,
                             const nlohmann::json& fields, Done done) {
    Write(collection, id, fields, false, std::move(done));
}

// Queues a client's merge or whole write. The task tests fault, arguments and rule in turn and
// reports the first that fails; "internal" is left for a commit that did not go through.
void LocalDocumentStore::Write(const std::string& collection, const std::string& id,
                               const nlohmann::json& fields, bool merge, Done done) {
    done = Deferred::ViaAnswerThread(std::move(done));
    auto fault = CloudControl::Shared().Begin(CloudCall::Set, collection);
    const std::string caller = Caller();
    // Refused before the write is queued: queuing copies the fields, at any depth.
    if (!record::DepthWithin(fields)) {
        Deferred::Post(CloudControl::Shared().Delay(CloudCall::Set), [done = std::move(done)] {
            if (done) done(false, Denied("the document is nested too deeply"));
        });
        return;
    }
    // The conditions mirror those of the task below, so a write that would be turned down now is
    // not shown to listeners first. Whole-document writes are not echoed.
    if (merge && localEcho_ && !fault && ValidPlace(collection, id) && fields.is_object() &&
        !Refusal({DocumentAccess::Kind::Write, caller, collection, id, &fields}))
        Echo(collection, id, fields, true);
    // The rule is asked again inside the task, as stored data may have changed during the delay.
    Deferred::Post(
        CloudControl::Shared().Delay(CloudCall::Set),
        [this, collection, id, fields, caller, fault, merge, done = std::move(done)] {
            std::string error;
            bool ok = false;
            std::optional<std::string> no;
            if (fault)
                error = fault->code + ": " + fault->message;
            else if (!ValidPlace(collection, id) || !fields.is_object())
                error = "invalid-argument";
            else if ((no = Refusal({DocumentAccess::Kind::Write, caller, collection, id, &fields})))
                error = Denied(*no);
            else if (!(ok = Commit(collection, id, fields, merge)))
                error = "internal";
            if (done) done(ok, error);
        });
}

// Writes through CommitField instead of a merge, so that a map given as the value replaces the old
// map rather than being merged into it, and a missing document is not created.
void LocalDocumentStore::UpdateField(const std::string& collection, const std::string& id,
                                     const std::string& field, const nlohmann::json& value,
                                     Done done) {
    done = Deferred::ViaAnswerThread(std::move(done));
    auto fault = CloudControl::Shared().Begin(CloudCall::Set, collection);
    const std::string caller = Caller();
    // Checked before the capture below copies the value.
    if (!record::DepthWithin(value)) {
        Deferred::Post(CloudControl::Shared().Delay(CloudCall::Set), [done = std::move(done)] {
            if (done) done(false, Denied("the document is nested too deeply"));
        });
        return;
    }
    Deferred::Post(
        CloudControl::Shared().Delay(CloudCall::Set),
        [this, collection, id, field, value, caller, fault, done = std::move(done)] {
            // The rules see the update as the fields it writes: {"a": {"b": value}} for "a.b".
            nlohmann::json fields = value;
            std::vector<std::string> path;
            // Splits at the dots: "a.b" gives "a" and then "b", after which at is 4, past the size
            // of 3, and the loop ends. The min turns npos into the text's end. An empty field, or
            // one such as "a.", yields an empty segment and is rejected below.
            for (size_t at = 0; at <= field.size();) {
                const size_t dot = std::min(field.find('.', at), field.size());
                path.push_back(field.substr(at, dot - at));
                at = dot + 1;
            }
            const bool validPath = std::none_of(path.begin(), path.end(),
                                                [](const std::string& p) { return p.empty(); });
            // Wraps from the last segment outwards: for "a.b" and 5 this makes {"b": 5}, then
            // {"a": {"b": 5}}.
            for (auto it = path.rbegin(); it != path.rend(); ++it)
                fields = nlohmann::json{{*it, std::move(fields)}};
            std::string error;
            bool ok = false;
            std::optional<std::string> no;
            if (fault)
                error = fault->code + ": " + fault->message;
            else if (!ValidPlace(collection, id) || !validPath)
                error = "invalid-argument";
            else if ((no = Refusal({DocumentAccess::Kind::Write, caller, collection, id, &fields})))
                error = Denied(*no);
            else if (!Read(collection, id))
                error = "not-found: no document to update";
            else if (!(ok = CommitField(collection, id, path, value)))
                error = "internal";
            if (done) done(ok, error);
        });
}

// Changes one path inside the stored document within a single Update, so fields written by others
// since the check are kept.
bool LocalDocumentStore::CommitField(const std::string& collection, const std::string& id,
                                     const std::vector<std::string>& path,
                                     const nlohmann::json& value) {
    const nlohmann::json now = ServerTime();
    // Resolve works on whole documents, so the value is wrapped under a throwaway key and taken
    // out again. For the delete marker the result is not used.
    const nlohmann::json resolved = document::Resolve(nlohmann::json{{"v", value}}, now)["v"];
    const bool ok = CloudDatabase::Shared().Update(
        kSpace, collection, id, [&](std::optional<nlohmann::json>& doc) {
            if (!doc || !doc->is_object()) return false;  // gone since the check
            nlohmann::json* at = &*doc;
            // Goes down to the map holding the last segment and leaves that segment for the step
            // after the loop. A step that is missing or not a map becomes an empty map: writing 2
            // at "a.b" into {"a": 1} gives {"a": {"b": 2}}.
            for (size_t i = 0; i + 1 < path.size(); ++i) {
                nlohmann::json& next = (*at)[path[i]];
                if (!next.is_object()) next = nlohmann::json::object();
                at = &next;
            }
            // Tests the value as it was passed in, because resolving does not keep the marker.
            if (value == document::DeleteField())
                at->erase(path.back());
            else
                (*at)[path.back()] = resolved;
            return true;
        });
    if (ok) {
        ++writes_;
        Changed(collection);
    }
    return ok;
}

void LocalDocumentStore::Add(const std::string& collection, const nlohmann::json& fields,
                             std::function<void(bool, std::string, std::string)> done) {
    done = Deferred::ViaAnswerThread(std::move(done));
    auto fault = CloudControl::Shared().Begin(CloudCall::Add, collection);
    // Made before the task is posted, so the echo and the later commit use the same id and
    // listeners see one document, not two.
    const std::string id = NewId();
    const std::string caller = Caller();
    if (!record::DepthWithin(fields)) {
        Deferred::Post(CloudControl::Shared().Delay(CloudCall::Add), [done = std::move(done)] {
            if (done) done(false, Denied("the document is nested too deeply"), "");
        });
        return;
    }
    // The rule is asked about a Create here, not a Write, exactly as in the task.
    if (localEcho_ && !fault && document::ValidCollection(collection) && fields.is_object() &&
        !Refusal({DocumentAccess::Kind::Create, caller, collection, id, &fields}))
        Echo(collection, id, fields, false);
    Deferred::Post(CloudControl::Shared().Delay(CloudCall::Add), [this, collection, id, fields,
                                                                  caller, fault,
                                                                  done = std::move(done)] {
        std::string error;
        bool ok = false;
        std::optional<std::string> no;
        if (fault)
            error = fault->code + ": " + fault->message;
        else if (!document::ValidCollection(collection) || !fields.is_object())
            error = "invalid-argument";
        else if ((no = Refusal({DocumentAccess::Kind::Create, caller, collection, id, &fields})))
            error = Denied(*no);
        else if (!(ok = Commit(collection, id, fields, false)))
            error = "internal";
        // The id is handed over only once the document is stored; a failed add answers with an
        // empty one.
        if (done) done(ok, error, ok ? id : std::string());
    });
}

// Has no local echo: listeners learn of the removal through Changed, after the task has run.
void LocalDocumentStore::Delete(const std::string& collection, const std::string& id, Done done) {
    done = Deferred::ViaAnswerThread(std::move(done));
    auto fault = CloudControl::Shared().Begin(CloudCall::Delete, collection);
    const std::string caller = Caller();
    Deferred::Post(
        CloudControl::Shared().Delay(CloudCall::Delete),
        [this, collection, id, caller, fault, done = std::move(done)] {
            std::string error;
            bool ok = false;
            std::optional<std::string> no;
            if (fault) {
                error = fault->code + ": " + fault->message;
            } else if (!ValidPlace(collection, id)) {
                error = "invalid-argument";
            } else if ((no = Refusal({DocumentAccess::Kind::Delete, caller, collection, id}))) {
                error = Denied(*no);
            } else if (!(ok = Remove(collection, id))) {
                error = "internal";
            }
            if (done) done(ok, error);
        });
}

// Online, runs the steps over the stored documents if the rule allows the listing; offline with
// persistence on, runs them over the device's copies.
void LocalDocumentStore::Query(const std::string& collection, const std::vector<QueryStep>& steps,
                               std::function<void(QueryResult)> done) {
    done = Deferred::ViaAnswerThread(std::move(done));
    auto fault = CloudControl::Shared().Begin(CloudCall::Query, collection);
    const std::string caller = Caller();
    Deferred::Post(CloudControl::Shared().Delay(CloudCall::Query), [this, collection, steps, caller,
                                                                    fault, done = std::move(done)] {
        QueryResult r;
        if (Unreachable(fault) && persistence_ && document::ValidCollection(collection)) {
            std::vector<DocumentSnapshot> kept;
            for (auto& [id, data] : CloudDatabase::Shared().List(kDeviceCache, collection))
                kept.push_back({collection, id, std::move(data)});
            // Succeeds even when nothing is kept, with an empty list, where an offline Get would
            // fail. The answer covers just the documents read earlier on this device.
            r.ok = true;
            r.documents = document::RunQuery(std::move(kept), steps);
        } else if (fault) {
            r.error = fault->code + ": " + fault->message;
        } else if (!document::ValidCollection(collection)) {
            r.error = "invalid-argument";
        } else if (auto no = Refusal(
                       {DocumentAccess::Kind::List, caller, collection, "", nullptr, &steps})) {
            r.error = Denied(*no);
        } else {
            r.ok = true;
            r.documents = document::RunQuery(ReadAll(collection), steps);
            // Redaction comes before Remember so that the cache receives the redacted form.
            for (auto& d : r.documents) {
                Redact(caller, d);
                Remember(collection, d.id, d.data);
            }
        }
        if (done) done(std::move(r));
    });
}

// Counts the stored documents directly, without copying them into a result as the default does. It
// needs the same permission as listing the collection and has no offline answer from the cache.
void LocalDocumentStore::Count(
    const std::string& collection,
    std::function<void(bool ok, std::string error, int64_t count)> done) {
    done = Deferred::ViaAnswerThread(std::move(done));
    auto fault = CloudControl::Shared().Begin(CloudCall::Query, collection);
    const std::string caller = Caller();
    Deferred::Post(CloudControl::Shared().Delay(CloudCall::Query), [this, collection, caller, fault,
                                                                    done = std::move(done)] {
        if (!done) return;
        if (fault) return done(false, fault->code + ": " + fault->message, 0);
        if (!document::ValidCollection(collection)) return done(false, "invalid-argument", 0);
        // The rule gets a pointer to an empty list of steps, meaning an unfiltered listing, rather
        // than null.
        const std::vector<QueryStep> none;
        if (auto no = Refusal({DocumentAccess::Kind::List, caller, collection, "", nullptr, &none}))
            return done(false, Denied(*no), 0);
        done(true, "", static_cast<int64_t>(ReadAll(collection).size()));
    });
}

// Registers the listener and leaves the first result to Deliver. A fault is stored with it rather
// than reported here, so the handler is not called before the caller has received the
// registration.
int LocalDocumentStore::Listen(const std::string& collection, const std::vector<QueryStep>& steps,
                               std::function<void(QueryResult)> onResult) {
    auto fault = CloudControl::Shared().Begin(CloudCall::Listen, collection);
    const int id = nextListener_++;
    Listener l{collection, steps, std::move(onResult), std::nullopt, false, "", false};
    if (fault) {
        l.faultFirst = true;
        l.faultText = fault->code + ": " + fault->message;
    }
    listeners_.emplace(id, std::move(l));
    // Schedules the first delivery. Other listeners of the collection are scheduled too, but
    // Deliver drops a result equal to their last one.
    Changed(collection);
    return id;
}

// A delivery already posted does no harm: it looks the registration up again and finds nothing.
// Ids count upwards, so a newer listener does not inherit it.
void LocalDocumentStore::StopListening(int registration) { listeners_.erase(registration); }

// Schedules a fresh result for the listeners on exactly this path; a change in a subcollection
// does not wake listeners of its parent.
void LocalDocumentStore::Changed(const std::string& collection) {
    for (auto& [id, l] : listeners_) {
        // A listener with a delivery on its way is skipped. Three commits before it runs cause one
        // delivery, which reads the state after all three.
        if (l.collection != collection || l.pending) continue;
        l.pending = true;
        // The task carries the id, not a reference, because the listener may be erased before it
        // runs.
        Deferred::Post(CloudControl::Shared().Delay(CloudCall::Listen),
                       [this, id = id] { Deliver(id); });
    }
}

// Shows listeners the result a write is expected to have, before it is committed; the database
// itself is not changed. The prediction is made during the call and delivered on a later task.
void LocalDocumentStore::Echo(const std::string& collection, const std::string& id,
                              const nlohmann::json& fields, bool merge) {
    // The query still sorts by the client's estimate of the server's time.
    const nlohmann::json estimate = ServerTime();
    nlohmann::json doc;
    if (merge) {
        // The written fields are laid over the stored document, or over an empty one when it does
        // not exist yet.
        doc = Read(collection, id).value_or(nlohmann::json::object());
        document::Merge(doc, fields, estimate);
    } else {
        doc = document::Resolve(fields, estimate);
    }
    const std::string caller = Caller();
    for (auto& [registration, l] : listeners_) {
        // A listener whose listen failed is still waiting to deliver its error and gets no
        // results.
        if (l.collection != collection || l.faultFirst) continue;
        if (Refusal({DocumentAccess::Kind::List, caller, collection, "", nullptr, &l.steps}))
            continue;
        std::vector<DocumentSnapshot> docs;
        // The stored version is left out so that the predicted one takes its place instead of
        // appearing beside it.
        for (auto& d : ReadAll(collection))
            if (d.id != id) docs.push_back(std::move(d));
        docs.push_back({collection, id, doc});
        QueryResult r;
        r.ok = true;
        r.documents = document::RunQuery(std::move(docs), l.steps);
        for (auto& d : r.documents) {
            // Done after RunQuery: turning the times into null earlier would take away the value
            // the sort relies on.
            if (d.id == id) UnsetServerTimes(fields, d.data);
            Redact(caller, d);
        }
        // Remembers what the handler is about to see. If the commit leads to the same result,
        // Deliver stays silent; if the echo showed a null server time, the real timestamp differs
        // and is delivered.
        l.last = ResultKey(r.documents);
        Deferred::Post(0, [this, registration = registration, r = std::move(r)]() mutable {
            auto it = listeners_.find(registration);
            if (it == listeners_.end()) return;
            auto onResult = it->second.onResult;
            if (onResult) onResult(std::move(r));
        });
    }
}

// Runs the listener's query afresh and calls its handler if the result differs from the last one.
// Ends the listener when its listen had failed or the caller may no longer list the collection.
void LocalDocumentStore::Deliver(int registration) {
    auto it = listeners_.find(registration);
    if (it == listeners_.end()) return;
    Listener& l = it->second;
    // Cleared before the handler runs, so a commit made inside the handler can schedule another
    // delivery.
    l.pending = false;
    QueryResult r;
    if (l.faultFirst) {
        // A failed listen delivers its error once and then stops, as the database's does.
        r.error = l.faultText;
        // The handler is moved out before erase, which destroys the listener and leaves l
        // dangling. Erasing before the call means the handler can start a new listen without the
        // old one still being registered.
        auto onResult = std::move(l.onResult);
        listeners_.erase(it);
        if (onResult) onResult(std::move(r));
        return;
    }
    const std::string caller = Caller();
    // The rules see every delivery: a caller that lost its access (signed out, left the team)
    // gets the refusal once, and the query ends, as the database's does.
    auto no =
        document::ValidCollection(l.collection)
            ? Refusal({DocumentAccess::Kind::List, caller, l.collection, "", nullptr, &l.steps})
            : std::optional<std::string>("invalid-argument");
    if (no) {
        // An invalid path is reported as it stands; just a rule's refusal gets the permission
        // prefix.
        r.error = document::ValidCollection(l.collection) ? Denied(*no) : *no;
        auto onResult = std::move(l.onResult);
        listeners_.erase(it);
        if (onResult) onResult(std::move(r));
        return;
    }
    {
        r.ok = true;
        r.documents = document::RunQuery(ReadAll(l.collection), l.steps);
        for (auto& d : r.documents) Redact(caller, d);
        nlohmann::json key = ResultKey(r.documents);
        // Without a last result the first delivery goes out, even when it is empty. Later on, a
        // commit that does not affect this query ends here, for example one to a document its
        // filter leaves out.
        if (l.last && *l.last == key) return;
        l.last = std::move(key);
    }
    auto onResult = l.onResult;  // the handler may stop this very listener
    if (onResult) onResult(std::move(r));
}

}  // namespace sdk
