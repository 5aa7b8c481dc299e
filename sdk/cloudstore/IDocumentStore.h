#pragma once
// The cloud document database: JSON-like documents (numbers, texts, byte blobs, maps, lists)
// by collection and id. Answers arrive later, on the main loop (see Deferred).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

struct DocumentResult {
    bool ok = false;
    std::string error;
    std::optional<nlohmann::json> document;  // none when the document does not exist
};

class IDocumentStore {
public:
    virtual ~IDocumentStore() = default;
    virtual void Get(const std::string& collection, const std::string& id,
                     std::function<void(DocumentResult)> done) = 0;
    // Sets the given top-level fields, creating the document when missing.
    virtual void Merge(const std::string& collection, const std::string& id,
                       const nlohmann::json& fields,
                       std::function<void(bool ok, std::string error)> done) = 0;

    static IDocumentStore& Current();
    static void Install(std::shared_ptr<IDocumentStore> store);
};

}  // namespace sdk
