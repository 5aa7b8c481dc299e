#pragma once
// The local document store: one file per document, "CloudDocuments/<collection>/<id>.cbor"
// under the data folder (CBOR keeps byte blobs apart from texts), so documents outlive a
// relaunch. Answers come on a later frame; the store can be offline on demand.
#include <filesystem>
#include <string>

#include "sdk/cloudstore/IDocumentStore.h"

namespace sdk {

class LocalDocumentStore : public IDocumentStore {
public:
    static constexpr const char* kFolder = "CloudDocuments";
    static LocalDocumentStore& Shared();

    void Get(const std::string& collection, const std::string& id,
             std::function<void(DocumentResult)> done) override;
    void Merge(const std::string& collection, const std::string& id, const nlohmann::json& fields,
               std::function<void(bool ok, std::string error)> done) override;

    // Immediate access, for seeding and inspecting the store.
    std::optional<nlohmann::json> Read(const std::string& collection, const std::string& id) const;
    bool Write(const std::string& collection, const std::string& id, const nlohmann::json& doc);

    void SetOffline(bool offline) { offline_ = offline; }
    void SetDelay(double seconds) { delay_ = seconds; }
    int writeCount() const { return writes_; }

private:
    static bool PathOf(const std::string& collection, const std::string& id,
                       std::filesystem::path& out);
    bool offline_ = false;
    double delay_ = 0;
    int writes_ = 0;
};

}  // namespace sdk
