#pragma once
// The merge mode's door to the cloud document database. Every direct operation is parked until
// Active has been called and then issued in the wrapper's next frame update (so never earlier
// than the next update, even when ready); its answer is moved to the main thread before it is
// converted, and the returned task completes there. Errors of the database fail the task; nothing
// is retried or logged here.
//
// Records are the types of the cloud records (FireStoreUserFlower, FireStoreFusionFlower, ...):
// `static T FromDocument(const nlohmann::json&)` and `nlohmann::json ToDocument() const`.
//
// In bridge mode (workAsSocialServiceBridge) ReadDocument and SetDocument go through the social
// services' FirestoreManager (QVXSocialServiceAsyncBridge) without waiting for Active; a set
// there always merges, and fails its task when the manager reports no success.
//
// The static forms with callbacks serve callers that keep their own JSON form of a record; they
// run on the scene's wrapper (made when missing) exactly as the task forms do.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "game/core/base/Singleton.h"
#include "game/core/so/BoolVariable.h"
#include "game/merge/shell/cloud/CloudTask.h"
#include "game/merge/shell/cloud/MainThreadHop.h"
#include "game/merge/shell/cloud/QVXSocialServiceAsyncBridge.h"
#include "sdk/cloudstore/IDocumentStore.h"

namespace MergeGame::Cloud {

class FireStoreWrapper : public Utils::MonoSingleton<FireStoreWrapper> {
public:
    // Set up with the scene; a bare wrapper (none set) uses the database directly.
    std::shared_ptr<SoSystem::BoolVariable> workAsSocialServiceBridge;

    // The scene's wrapper, made when there is none.
    static FireStoreWrapper& Instance() { return *instance(); }

    // The document as a record; none when it does not exist.
    template <class T>
    CloudTaskPtr<std::optional<T>> ReadDocument(const std::string& collection,
                                                const std::string& document);
    // Without an id: a document under an id the database chooses. Answers the id.
    template <class T>
    CloudTaskPtr<std::string> AddDocument(const std::string& collection, const T& record,
                                          std::optional<std::string> id = std::nullopt);
    // overwrite: the document becomes exactly the record; otherwise the record's fields are
    // merged into it. Answers the id.
    template <class T>
    CloudTaskPtr<std::string> SetDocument(const std::string& collection, const T& record,
                                          const std::string& id, bool overwrite = true);
    // A merge-write of the record (the document is made when missing).
    template <class T>
    CloudTaskPtr<None> UpdateDocument(const std::string& collection, const std::string& document,
                                      const T& record);
    // One field of an existing document; a missing document fails.
    CloudTaskPtr<None> UpdateDocumentField(const std::string& collection,
                                           const std::string& document, const std::string& field,
                                           nlohmann::json value);
    // Stamps the field with the server's time at commit and reads it back, in UTC.
    CloudTaskPtr<engine::DateTime> GetFieldServerTime(const std::string& collection,
                                                      const std::string& document,
                                                      const std::string& field);
    template <class T>
    CloudTaskPtr<std::vector<T>> ReadCollection(const std::string& collection);
    template <class T>
    CloudTaskPtr<std::vector<T>> ReadSubCollection(const std::string& collection,
                                                   const std::string& document,
                                                   const std::string& subCollection);
    CloudTaskPtr<None> DeleteDocument(const std::string& collection, const std::string& document);
    CloudTaskPtr<int32_t> GetCollectionCount(const std::string& collection);

    sdk::IDocumentStore& Db();
    void Active() { firebaseReady = true; }
    bool IsReady() const { return firebaseReady; }
    // Operations waiting for Active or for the next update.
    size_t ParkedCount() const { return parked_.size(); }

    void Update() override;

    // The callback forms (see the top).
    using ReadDone = std::function<void(bool ok, std::optional<engine::JsonValue> record,
                                        const std::string& error)>;
    using WriteDone = std::function<void(bool ok, const std::string& idOrError)>;
    static void ReadDocument(const std::string& collection, const std::string& document,
                             ReadDone done);
    static void SetDocument(const std::string& collection, const engine::JsonValue& record,
                            const std::string& id, bool overwrite, WriteDone done);
    static void UpdateDocumentField(const std::string& collection, const std::string& document,
                                    const std::string& field, const engine::JsonValue& value,
                                    WriteDone done);

    // The stored form of a record, and of JSON given as it is (texts that are not UTF-8 are
    // replaced, never thrown on).
    template <class T>
    static nlohmann::json Stored(const T& record) {
        return record.ToDocument();
    }
    static nlohmann::json Stored(const nlohmann::json& record) { return record; }
    static nlohmann::json Stored(const engine::JsonValue& record);

protected:
    void DoOnAwake() override;

private:
    bool Bridge() const { return workAsSocialServiceBridge && workAsSocialServiceBridge->Value(); }
    // Issues the call at the first update with the wrapper ready.
    void Park(std::function<void()> issue) { parked_.push_back(std::move(issue)); }
    CloudTaskPtr<std::string> Write(const std::string& collection, nlohmann::json fields,
                                    const std::string& id, bool overwrite);
    CloudTaskPtr<std::vector<sdk::DocumentSnapshot>> Query(const std::string& collection);
    CloudTaskPtr<std::optional<nlohmann::json>> Read(const std::string& collection,
                                                     const std::string& document);

    bool firebaseReady = false;
    sdk::IDocumentStore* db = nullptr;
    std::vector<std::function<void()>> parked_;
};

template <class T>
CloudTaskPtr<std::optional<T>> FireStoreWrapper::ReadDocument(const std::string& collection,
                                                              const std::string& document) {
    if (Bridge()) return QVXSocialServiceAsyncBridge::ReadDocument<T>(collection, document);
    auto out = NewTask<std::optional<T>>();
    Read(collection, document)->Then([out](const CloudTask<std::optional<nlohmann::json>>& r) {
        if (r.Failed()) return out->Fail(r.Error());
        if (!r.Result()) return out->Complete(std::nullopt);
        out->Complete(T::FromDocument(*r.Result()));
    });
    return out;
}

template <class T>
CloudTaskPtr<std::string> FireStoreWrapper::AddDocument(const std::string& collection,
                                                        const T& record,
                                                        std::optional<std::string> id) {
    if (id) return Write(collection, Stored(record), *id, true);
    auto out = NewTask<std::string>();
    Park([this, collection, fields = Stored(record), out] {
        std::function<void(bool, std::string, std::string)> answer =
            [out](bool ok, std::string error, std::string newId) {
                if (ok)
                    out->Complete(std::move(newId));
                else
                    out->Fail(std::move(error));
            };
        Db().Add(collection, fields, OnMainThread(std::move(answer)));
    });
    return out;
}

template <class T>
CloudTaskPtr<std::string> FireStoreWrapper::SetDocument(const std::string& collection,
                                                        const T& record, const std::string& id,
                                                        bool overwrite) {
    if (!Bridge()) return Write(collection, Stored(record), id, overwrite);
    auto out = NewTask<std::string>();
    QVXSocialServiceAsyncBridge::AddOrUpdateDocument(collection, Stored(record), id)
        ->Then([out, id](const CloudTask<bool>& r) {
            if (r.Failed()) return out->Fail(r.Error());
            if (!r.Result()) return out->Fail("the social services did not write " + id);
            out->Complete(id);
        });
    return out;
}

template <class T>
CloudTaskPtr<None> FireStoreWrapper::UpdateDocument(const std::string& collection,
                                                    const std::string& document, const T& record) {
    auto out = NewTask<None>();
    Write(collection, Stored(record), document, false)
        ->Then([out](const CloudTask<std::string>& r) {
            if (r.Failed())
                out->Fail(r.Error());
            else
                out->Complete({});
        });
    return out;
}

template <class T>
CloudTaskPtr<std::vector<T>> FireStoreWrapper::ReadCollection(const std::string& collection) {
    auto out = NewTask<std::vector<T>>();
    Query(collection)->Then([out](const CloudTask<std::vector<sdk::DocumentSnapshot>>& r) {
        if (r.Failed()) return out->Fail(r.Error());
        std::vector<T> records;
        records.reserve(r.Result().size());
        for (const auto& d : r.Result()) records.push_back(T::FromDocument(d.data));
        out->Complete(std::move(records));
    });
    return out;
}

template <class T>
CloudTaskPtr<std::vector<T>> FireStoreWrapper::ReadSubCollection(const std::string& collection,
                                                                 const std::string& document,
                                                                 const std::string& sub) {
    return ReadCollection<T>(collection + "/" + document + "/" + sub);
}

}  // namespace MergeGame::Cloud
