#include "game/merge/shell/cloud/FireStoreWrapper.h"

#include <utility>

#include "sdk/cloudstore/DocumentValue.h"

namespace MergeGame::Cloud {
namespace {

engine::JsonValue Ordered(const nlohmann::json& value) {
    return engine::JsonValue::parse(
        value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), nullptr, false);
}

// The callback form's answer of a write task.
void AnswerWrite(const CloudTaskPtr<std::string>& task, FireStoreWrapper::WriteDone done) {
    task->Then([done = std::move(done)](const CloudTask<std::string>& r) {
        if (done) done(!r.Failed(), r.Failed() ? r.Error() : r.Result());
    });
}

}  // namespace

nlohmann::json FireStoreWrapper::Stored(const engine::JsonValue& record) {
    return nlohmann::json::parse(
        record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), nullptr, false);
}

void FireStoreWrapper::DoOnAwake() {
    // Answers from the database's own threads come back through the dispatcher: it must exist
    // on the main thread before any of them arrives.
    MainThreadDispatcher::instance();
}

sdk::IDocumentStore& FireStoreWrapper::Db() {
    if (!db) db = &sdk::IDocumentStore::Current();
    return *db;
}

void FireStoreWrapper::Update() {
    if (!firebaseReady || parked_.empty()) return;
    // Calls parked while these are issued wait for the next update.
    auto issue = std::move(parked_);
    parked_.clear();
    for (auto& call : issue) call();
}

CloudTaskPtr<std::optional<nlohmann::json>> FireStoreWrapper::Read(const std::string& collection,
                                                                   const std::string& document) {
    auto out = NewTask<std::optional<nlohmann::json>>();
    Park([this, collection, document, out] {
        std::function<void(sdk::DocumentResult)> answer = [out](sdk::DocumentResult r) {
            if (!r.ok) return out->Fail(std::move(r.error));
            out->Complete(std::move(r.document));
        };
        Db().Get(collection, document, OnMainThread(std::move(answer)));
    });
    return out;
}

CloudTaskPtr<std::string> FireStoreWrapper::Write(const std::string& collection,
                                                  nlohmann::json fields, const std::string& id,
                                                  bool overwrite) {
    auto out = NewTask<std::string>();
    Park([this, collection, fields = std::move(fields), id, overwrite, out] {
        std::function<void(bool, std::string)> answer = [out, id](bool ok, std::string error) {
            if (ok)
                out->Complete(id);
            else
                out->Fail(std::move(error));
        };
        if (overwrite)
            Db().Set(collection, id, fields, OnMainThread(std::move(answer)));
        else
            Db().Merge(collection, id, fields, OnMainThread(std::move(answer)));
    });
    return out;
}

CloudTaskPtr<None> FireStoreWrapper::UpdateDocumentField(const std::string& collection,
                                                         const std::string& document,
                                                         const std::string& field,
                                                         nlohmann::json value) {
    auto out = NewTask<None>();
    Park([this, collection, document, field, value = std::move(value), out] {
        std::function<void(bool, std::string)> answer = [out](bool ok, std::string error) {
            if (ok)
                out->Complete({});
            else
                out->Fail(std::move(error));
        };
        Db().UpdateField(collection, document, field, value, OnMainThread(std::move(answer)));
    });
    return out;
}

CloudTaskPtr<engine::DateTime> FireStoreWrapper::GetFieldServerTime(const std::string& collection,
                                                                    const std::string& document,
                                                                    const std::string& field) {
    auto out = NewTask<engine::DateTime>();
    auto stamped =
        UpdateDocumentField(collection, document, field, sdk::document::ServerTimestamp());
    sdk::IDocumentStore* store = &Db();
    stamped->Then([store, collection, document, field, out](const CloudTask<None>& r) {
        if (r.Failed()) return out->Fail(r.Error());
        // The read goes straight to the database: the stamp has passed the readiness check.
        std::function<void(sdk::DocumentResult)> answer = [out, field](sdk::DocumentResult d) {
            if (!d.ok) return out->Fail(std::move(d.error));
            if (!d.document) return out->Fail("not-found: the document is gone");
            const nlohmann::json* at = sdk::document::Field(*d.document, field);
            int64_t seconds = 0;
            int32_t nanos = 0;
            if (!at || !sdk::document::ReadTimestamp(*at, seconds, nanos))
                return out->Fail("the field " + field + " holds no timestamp");
            out->Complete(engine::DateTime::FromUnixMilliseconds(seconds * 1000 + nanos / 1000000));
        };
        store->Get(collection, document, OnMainThread(std::move(answer)));
    });
    return out;
}

CloudTaskPtr<std::vector<sdk::DocumentSnapshot>> FireStoreWrapper::Query(
    const std::string& collection) {
    auto out = NewTask<std::vector<sdk::DocumentSnapshot>>();
    Park([this, collection, out] {
        std::function<void(sdk::QueryResult)> answer = [out](sdk::QueryResult r) {
            if (!r.ok) return out->Fail(std::move(r.error));
            out->Complete(std::move(r.documents));
        };
        Db().Query(collection, {}, OnMainThread(std::move(answer)));
    });
    return out;
}

CloudTaskPtr<None> FireStoreWrapper::DeleteDocument(const std::string& collection,
                                                    const std::string& document) {
    auto out = NewTask<None>();
    Park([this, collection, document, out] {
        std::function<void(bool, std::string)> answer = [out](bool ok, std::string error) {
            if (ok)
                out->Complete({});
            else
                out->Fail(std::move(error));
        };
        Db().Delete(collection, document, OnMainThread(std::move(answer)));
    });
    return out;
}

CloudTaskPtr<int32_t> FireStoreWrapper::GetCollectionCount(const std::string& collection) {
    auto out = NewTask<int32_t>();
    Park([this, collection, out] {
        std::function<void(bool, std::string, int64_t)> answer = [out](bool ok, std::string error,
                                                                       int64_t count) {
            if (!ok) return out->Fail(std::move(error));
            if (count > INT32_MAX) return out->Fail("the count is beyond 32 bits");
            out->Complete(static_cast<int32_t>(count));
        };
        Db().Count(collection, OnMainThread(std::move(answer)));
    });
    return out;
}

void FireStoreWrapper::ReadDocument(const std::string& collection, const std::string& document,
                                    ReadDone done) {
    auto& self = Instance();
    CloudTaskPtr<std::optional<nlohmann::json>> task =
        self.Bridge() ? QVXSocialServiceAsyncBridge::ReadDocument(collection, document)
                      : self.Read(collection, document);
    task->Then([done = std::move(done)](const CloudTask<std::optional<nlohmann::json>>& r) {
        if (!done) return;
        if (r.Failed()) return done(false, std::nullopt, r.Error());
        if (!r.Result()) return done(true, std::nullopt, "");
        done(true, Ordered(*r.Result()), "");
    });
}

void FireStoreWrapper::SetDocument(const std::string& collection, const engine::JsonValue& record,
                                   const std::string& id, bool overwrite, WriteDone done) {
    AnswerWrite(Instance().SetDocument(collection, Stored(record), id, overwrite), std::move(done));
}

void FireStoreWrapper::UpdateDocumentField(const std::string& collection,
                                           const std::string& document, const std::string& field,
                                           const engine::JsonValue& value, WriteDone done) {
    Instance()
        .UpdateDocumentField(collection, document, field, Stored(value))
        ->Then([document, done = std::move(done)](const CloudTask<None>& r) {
            if (done) done(!r.Failed(), r.Failed() ? r.Error() : document);
        });
}

}  // namespace MergeGame::Cloud
