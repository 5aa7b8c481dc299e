#pragma once
// The local file store: each bucket is a folder "CloudStorage/<bucket>" under the data folder.
// Reads answer on a later frame; the store can be offline on demand. Paths never leave their
// bucket's folder.
#include <filesystem>
#include <string>

#include "sdk/cloudstore/ICloudFileStore.h"

namespace sdk {

class LocalCloudFileStore : public ICloudFileStore {
public:
    static constexpr const char* kFolder = "CloudStorage";
    static LocalCloudFileStore& Shared();

    std::string DefaultBucket() const override { return bucket_; }
    void GetBytes(const StorageReference& ref, uint64_t maxSize, Progress progress,
                  std::shared_ptr<CancellationToken> token,
                  std::function<void(StorageBytesResult)> done) override;

    void SetDefaultBucket(std::string bucket) { bucket_ = std::move(bucket); }
    // Puts a file into the store (what an uploader would do).
    bool PutFile(const StorageReference& ref, const std::string& contents);
    void SetOffline(bool offline) { offline_ = offline; }
    void SetDelay(double seconds) { delay_ = seconds; }
    int requestCount() const { return requests_; }

    // The file's place on disk; false for a bucket or path that would leave the store.
    static bool Resolve(const StorageReference& ref, std::filesystem::path& out);

private:
    std::string bucket_ = "tessera-local.appspot.com";
    bool offline_ = false;
    double delay_ = 0;
    int requests_ = 0;
};

}  // namespace sdk
