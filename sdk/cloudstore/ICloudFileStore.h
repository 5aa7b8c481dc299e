#pragma once
// The cloud file store: files in buckets, uploaded and read whole as bytes (a read with a
// progress report and a cancellation token), their metadata, download addresses and removal.
// Answers arrive later, on the main loop (see Deferred). Errors carry the service's codes:
// kObjectNotFound for a missing file, kUnauthorized for a refused permission.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

enum class StorageTaskStatus { Completed, Faulted, Canceled };

struct StorageError {
    int errorCode = 0;
    int httpResultCode = 0;
    bool isRecoverableException = false;
    std::string message;
};

// Shared between the caller and a running request; cancelling ends the request as Canceled.
class CancellationToken {
public:
    void Cancel() { cancelled_ = true; }
    bool IsCancellationRequested() const { return cancelled_; }

private:
    std::atomic<bool> cancelled_{false};
};

// A file in a bucket.
struct StorageReference {
    std::string bucket;
    std::string path;
    std::string Name() const;  // the last path segment
};

constexpr int kObjectNotFound = -13010;
constexpr int kUnauthorized = -13021;

struct StorageMetadata {
    std::string bucket;
    std::string path;  // without a leading "/"
    uint64_t sizeBytes = 0;
};

struct StorageMetadataResult {
    StorageTaskStatus status = StorageTaskStatus::Faulted;
    StorageMetadata metadata;
    StorageError error;
};

struct StorageUrlResult {
    StorageTaskStatus status = StorageTaskStatus::Faulted;
    std::string url;  // absolute: "https://..."
    StorageError error;
};

struct StorageResult {
    StorageTaskStatus status = StorageTaskStatus::Faulted;
    StorageError error;
};

struct StorageBytesResult {
    StorageTaskStatus status = StorageTaskStatus::Faulted;
    std::vector<uint8_t> bytes;
    StorageError error;
};

class ICloudFileStore {
public:
    using Progress = std::function<void(uint64_t bytesTransferred, uint64_t totalByteCount)>;
    virtual ~ICloudFileStore() = default;

    // The project's configured bucket.
    virtual std::string DefaultBucket() const = 0;
    // A path in the default bucket.
    StorageReference GetReference(const std::string& path) const { return {DefaultBucket(), path}; }
    // "gs://bucket/path" or "http(s)://host/path" (the host names the bucket); none when the
    // address has no host.
    static bool GetReferenceFromUrl(const std::string& url, StorageReference& out);

    // Reads the whole file. maxSize 0 means no limit; a larger file fails.
    virtual void GetBytes(const StorageReference& ref, uint64_t maxSize, Progress progress,
                          std::shared_ptr<CancellationToken> token,
                          std::function<void(StorageBytesResult)> done) = 0;
    // Stores the bytes at the reference (replacing a file there); answers its metadata.
    virtual void PutBytes(const StorageReference& ref, std::vector<uint8_t> bytes,
                          std::function<void(StorageMetadataResult)> done) = 0;
    virtual void GetMetadata(const StorageReference& ref,
                             std::function<void(StorageMetadataResult)> done) = 0;
    // The absolute address a stored file is downloaded from; a missing file fails.
    virtual void GetDownloadUrl(const StorageReference& ref,
                                std::function<void(StorageUrlResult)> done) = 0;
    virtual void Delete(const StorageReference& ref, std::function<void(StorageResult)> done) = 0;

    static ICloudFileStore& Current();
    static void Install(std::shared_ptr<ICloudFileStore> store);
};

}  // namespace sdk
