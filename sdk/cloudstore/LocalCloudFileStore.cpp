#include "sdk/cloudstore/LocalCloudFileStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
namespace {

// One plain name: no separators, no "." or "..".
bool SafeSegment(const std::string& s) {
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string::npos &&
           s.find('\\') == std::string::npos && s.find('\0') == std::string::npos;
}

}  // namespace

LocalCloudFileStore& LocalCloudFileStore::Shared() {
    return ServiceSlot<ICloudFileStore, LocalCloudFileStore>::Shared();
}

bool LocalCloudFileStore::Resolve(const StorageReference& ref, std::filesystem::path& out) {
    if (!SafeSegment(ref.bucket)) return false;
    std::filesystem::path p = engine::Files::InData(kFolder) / ref.bucket;
    size_t start = 0;
    bool any = false;
    while (start <= ref.path.size()) {
        auto end = ref.path.find('/', start);
        if (end == std::string::npos) end = ref.path.size();
        std::string seg = ref.path.substr(start, end - start);
        start = end + 1;
        if (seg.empty()) {
            if (end == ref.path.size()) break;
            continue;  // "a//b" and a leading "/" name the same file as "a/b"
        }
        if (!SafeSegment(seg)) return false;
        p /= seg;
        any = true;
    }
    if (!any) return false;
    out = p;
    return true;
}

bool LocalCloudFileStore::PutFile(const StorageReference& ref, const std::string& contents) {
    std::filesystem::path p;
    return Resolve(ref, p) && engine::Files::WriteTextAtomic(p, contents);
}

void LocalCloudFileStore::GetBytes(const StorageReference& ref, uint64_t maxSize, Progress progress,
                                   std::shared_ptr<CancellationToken> token,
                                   std::function<void(StorageBytesResult)> done) {
    ++requests_;
    const bool offline = offline_;
    Deferred::Post(delay_, [ref, maxSize, offline, progress = std::move(progress),
                            token = std::move(token), done = std::move(done)] {
        StorageBytesResult r;
        std::filesystem::path p;
        if (token && token->IsCancellationRequested()) {
            r.status = StorageTaskStatus::Canceled;
            r.error = {-13040, 0, false, "The operation was cancelled."};
        } else if (offline) {
            r.error = {-13030, 0, true, "The operation retry limit has been exceeded."};
        } else if (!Resolve(ref, p) || !engine::Files::Exists(p)) {
            r.error = {-13010, 404, false, "Object does not exist at location."};
        } else if (auto bytes = engine::Files::ReadBytes(p); !bytes) {
            r.error = {-13000, 0, false, "An unknown error occurred."};
        } else if (maxSize > 0 && bytes->size() > maxSize) {
            r.error = {-13000, 0, false, "The file is larger than the allowed size."};
        } else {
            if (progress) progress(bytes->size(), bytes->size());
            r.status = StorageTaskStatus::Completed;
            r.bytes = std::move(*bytes);
        }
        if (done) done(std::move(r));
    });
}

}  // namespace sdk
