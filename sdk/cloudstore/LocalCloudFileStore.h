#pragma once
// The local file store: each bucket is a folder "CloudStorage/<bucket>" under the data folder.
// Answers come on a later frame; the store can be offline or refuse permission on demand. Paths
// never leave their bucket's folder. The default bucket is a deployment setting
// (TESSERA_STORAGE_BUCKET, else "tessera-local.appspot.com"); a file's download address is
// "https://<bucket>/<path>", which GetReferenceFromUrl reads back.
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
    void PutBytes(const StorageReference& ref, std::vector<uint8_t> bytes,
                  std::function<void(StorageMetadataResult)> done) override;
    void GetMetadata(const StorageReference& ref,
                     std::function<void(StorageMetadataResult)> done) override;
    void GetDownloadUrl(const StorageReference& ref,
                        std::function<void(StorageUrlResult)> done) override;
    void Delete(const StorageReference& ref, std::function<void(StorageResult)> done) override;

    void SetDefaultBucket(std::string bucket) { bucket_ = std::move(bucket); }
    // Puts a file into the store (what an uploader would do).
    bool PutFile(const StorageReference& ref, const std::string& contents);
    void SetOffline(bool offline) { offline_ = offline; }
    // The next n requests of any kind fail with kUnauthorized.
    void DenyNext(int n) { denials_ = n; }
    void SetDelay(double seconds) { delay_ = seconds; }
    int requestCount() const { return requests_; }

    // The file's place on disk; false for a bucket or path that would leave the store.
    static bool Resolve(const StorageReference& ref, std::filesystem::path& out);

private:
    // The error the request must fail with before it touches the disk, if any.
    bool Refused(StorageError& error);
    std::string bucket_ = ConfiguredBucket();
    static std::string ConfiguredBucket();
    int denials_ = 0;
    bool offline_ = false;
    double delay_ = 0;
    int requests_ = 0;
};

}  // namespace sdk
