#pragma once
// The cloud document database: documents (numbers, texts, byte blobs, timestamps, maps, lists)
// by collection path and id (see DocumentValue). Answers arrive later, on the main loop (see
// Deferred).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/cloudstore/DocumentValue.h"

namespace sdk {

struct DocumentResult {
    bool ok = false;
    std::string error;
    std::optional<nlohmann::json> document;  // none when the document does not exist
};

struct QueryResult {
    bool ok = false;
    std::string error;
    std::vector<DocumentSnapshot> documents;
};

class IDocumentStore {
public:
    using Done = std::function<void(bool ok, std::string error)>;
    virtual ~IDocumentStore() = default;
    virtual void Get(const std::string& collection, const std::string& id,
                     std::function<void(DocumentResult)> done) = 0;
    // A merge-write: creates the document when missing (see document::Merge).
    virtual void Merge(const std::string& collection, const std::string& id,
                       const nlohmann::json& fields, Done done) = 0;
    // A whole-document write: the document becomes exactly these fields (created when missing).
    virtual void Set(const std::string& collection, const std::string& id,
                     const nlohmann::json& fields, Done done) = 0;
    // Writes one field (a dotted path) of an existing document, leaving the others; a missing
    // document fails with "not-found" and is not created.
    virtual void UpdateField(const std::string& collection, const std::string& id,
                             const std::string& field, const nlohmann::json& value, Done done) = 0;
    // A new document under a generated 20-character id.
    virtual void Add(const std::string& collection, const nlohmann::json& fields,
                     std::function<void(bool ok, std::string error, std::string id)> done) = 0;
    virtual void Delete(const std::string& collection, const std::string& id, Done done) = 0;
    virtual void Query(const std::string& collection, const std::vector<QueryStep>& steps,
                       std::function<void(QueryResult)> done) = 0;
    // The number of documents of a collection, counted on the server (by default: a query of
    // the whole collection, counted here).
    virtual void Count(const std::string& collection,
                       std::function<void(bool ok, std::string error, int64_t count)> done);
    // A live query: the first result on a later frame, then again after each commit that
    // changes the result, until StopListening. Answers the registration.
    virtual int Listen(const std::string& collection, const std::vector<QueryStep>& steps,
                       std::function<void(QueryResult)> onResult) = 0;
    virtual void StopListening(int registration) = 0;
    // Offline persistence: on, the device keeps the documents it has read and answers reads
    // from them while offline; off, offline reads fail.
    virtual void SetPersistence(bool enabled) = 0;

    static IDocumentStore& Current();
    static void Install(std::shared_ptr<IDocumentStore> store);
};

}  // namespace sdk
