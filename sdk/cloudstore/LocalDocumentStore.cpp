#include "sdk/cloudstore/LocalDocumentStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "sdk/cloud/Deferred.h"

namespace sdk {
namespace {

struct State {
    std::shared_ptr<LocalDocumentStore> local = std::make_shared<LocalDocumentStore>();
    std::shared_ptr<IDocumentStore> installed;
};

State& S() { return engine::PerEngine<State>(); }

bool SafeName(const std::string& s) {
    return !s.empty() && s != "." && s != ".." &&
           s.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

IDocumentStore& IDocumentStore::Current() {
    if (S().installed) return *S().installed;
    return *S().local;
}

void IDocumentStore::Install(std::shared_ptr<IDocumentStore> store) {
    S().installed = std::move(store);
}

LocalDocumentStore& LocalDocumentStore::Shared() { return *S().local; }

bool LocalDocumentStore::PathOf(const std::string& collection, const std::string& id,
                                std::filesystem::path& out) {
    if (!SafeName(collection) || !SafeName(id)) return false;
    out = engine::Files::InData(kFolder) / collection / (id + ".cbor");
    return true;
}

std::optional<nlohmann::json> LocalDocumentStore::Read(const std::string& collection,
                                                       const std::string& id) const {
    std::filesystem::path p;
    if (!PathOf(collection, id, p) || !engine::Files::Exists(p)) return std::nullopt;
    auto bytes = engine::Files::ReadBytes(p);
    if (!bytes) return std::nullopt;
    auto doc = nlohmann::json::from_cbor(*bytes, true, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("LocalDocumentStore - unreadable document ", collection, "/", id);
        return std::nullopt;
    }
    return doc;
}

bool LocalDocumentStore::Write(const std::string& collection, const std::string& id,
                               const nlohmann::json& doc) {
    std::filesystem::path p;
    if (!PathOf(collection, id, p) || !doc.is_object()) return false;
    ++writes_;
    return engine::Files::WriteBytesAtomic(p, nlohmann::json::to_cbor(doc));
}

void LocalDocumentStore::Get(const std::string& collection, const std::string& id,
                             std::function<void(DocumentResult)> done) {
    const bool offline = offline_;
    Deferred::Post(delay_, [this, collection, id, offline, done = std::move(done)] {
        DocumentResult r;
        std::filesystem::path p;
        if (offline) {
            r.error = "unavailable";
        } else if (!PathOf(collection, id, p)) {
            r.error = "invalid-argument";
        } else {
            r.ok = true;
            r.document = Read(collection, id);
        }
        if (done) done(std::move(r));
    });
}

void LocalDocumentStore::Merge(const std::string& collection, const std::string& id,
                               const nlohmann::json& fields,
                               std::function<void(bool ok, std::string error)> done) {
    const bool offline = offline_;
    Deferred::Post(delay_, [this, collection, id, fields, offline, done = std::move(done)] {
        std::string error;
        bool ok = false;
        std::filesystem::path p;
        if (offline) {
            error = "unavailable";
        } else if (!PathOf(collection, id, p) || !fields.is_object()) {
            error = "invalid-argument";
        } else {
            nlohmann::json doc = Read(collection, id).value_or(nlohmann::json::object());
            for (auto it = fields.begin(); it != fields.end(); ++it) doc[it.key()] = it.value();
            ok = Write(collection, id, doc);
            if (!ok) error = "internal";
        }
        if (done) done(ok, error);
    });
}

}  // namespace sdk
