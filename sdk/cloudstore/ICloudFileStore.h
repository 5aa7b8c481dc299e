#pragma once
// The cloud file store: files in buckets, read whole as bytes with a progress report and a
// cancellation token. Answers arrive later, on the main loop (see Deferred).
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

    static ICloudFileStore& Current();
    static void Install(std::shared_ptr<ICloudFileStore> store);
};

}  // namespace sdk
