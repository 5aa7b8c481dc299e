/*
 * Serves files from folders under the data folder as though a remote service answered. Each
 * request passes through Refused at the time of the call; the outcome then travels with copies of
 * the arguments into a deferred task, where Resolve turns the reference into a disk path and the
 * file work happens. The tasks hold no pointer to the store, so settings changed after the call do
 * not reach them. PutFile skips this route and writes at once.
 */
#include "sdk/cloudstore/LocalCloudFileStore.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
namespace {

// One plain name: no separators, no "." or "..".
bool SafeSegment(const std::string& s) {
    // The backslash is refused because Windows treats it as a separator, and the NUL because
    // C-string file calls would stop reading the name there.
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string::npos &&
           s.find('\\') == std::string::npos && s.find('\0') == std::string::npos;
}

StorageError NotFound() {
    return {kObjectNotFound, 404, false, "Object does not exist at location."};
}

// Drops leading slashes only: "//a/b" becomes "a/b", and a path of nothing but slashes becomes
// empty.
std::string StoredPath(const std::string& path) {
    size_t start = 0;
    while (start < path.size() && path[start] == '/') ++start;
    return path.substr(start);
}

}  // namespace

std::string LocalCloudFileStore::ConfiguredBucket() {
    // A variable that is set but empty counts as unset.
    const char* v = std::getenv("TESSERA_STORAGE_BUCKET");
    return v && *v ? std::string(v) : std::string("tessera-local.appspot.com");
}

// Counts the request and decides its refusal. Being offline is tested first, so an offline request
// does not use up a denial: after DenyNext(2), requests made offline leave both denials for later
// ones.
bool LocalCloudFileStore::Refused(StorageError& error) {
    ++requests_;
    if (offline_) {
        error = {-13030, 0, true, "The operation retry limit has been exceeded."};
        return true;
    }
    if (denials_ > 0) {
        --denials_;
        error = {kUnauthorized, 403, false, "User does not have permission to access this object."};
        return true;
    }
    return false;
}

void LocalCloudFileStore::PutBytes(const StorageReference& ref, std::vector<uint8_t> bytes,
                                   std::function<void(StorageMetadataResult)> done) {
    StorageError refusal;
    // Decided now rather than in the task, so denials fall on requests in the order they were
    // made, whatever their delays.
    const bool refused = Refused(refusal);
    Deferred::Post(delay_,
                   [ref, refused, refusal, bytes = std::move(bytes), done = std::move(done)] {
                       StorageMetadataResult r;
                       // Status starts as Faulted, so the failing branches need to fill in just
                       // the error.
                       std::filesystem::path p;
                       if (refused)
                           r.error = refusal;
                       else if (!Resolve(ref, p))
                           r.error = {-13000, 400, false, "The file reference is not valid."};
                       else if (!engine::Files::WriteBytesAtomic(p, bytes))
                           r.error = {-13000, 0, false, "An unknown error occurred."};
                       else {
                           r.status = StorageTaskStatus::Completed;
                           r.metadata = {ref.bucket, StoredPath(ref.path), bytes.size()};
                       }
                       if (done) done(std::move(r));
                   });
}

void LocalCloudFileStore::GetMetadata(const StorageReference& ref,
                                      std::function<void(StorageMetadataResult)> done) {
    StorageError refusal;
    const bool refused = Refused(refusal);
    Deferred::Post(delay_, [ref, refused, refusal, done = std::move(done)] {
        StorageMetadataResult r;
        std::filesystem::path p;
        std::error_code ec;
        if (refused) {
            r.error = refusal;
        } else if (!Resolve(ref, p) || !engine::Files::Exists(p)) {
            r.error = NotFound();
        } else {
            // The overload taking ec reports a failure instead of throwing inside the deferred
            // task; the size is then given as 0.
            const auto size = std::filesystem::file_size(p, ec);
            r.status = StorageTaskStatus::Completed;
            r.metadata = {ref.bucket, StoredPath(ref.path), ec ? 0 : static_cast<uint64_t>(size)};
        }
        if (done) done(std::move(r));
    });
}

void LocalCloudFileStore::GetDownloadUrl(const StorageReference& ref,
                                         std::function<void(StorageUrlResult)> done) {
    StorageError refusal;
    const bool refused = Refused(refusal);
    Deferred::Post(delay_, [ref, refused, refusal, done = std::move(done)] {
        StorageUrlResult r;
        std::filesystem::path p;
        if (refused) {
            r.error = refusal;
        } else if (!Resolve(ref, p) || !engine::Files::Exists(p)) {
            // A reference that Resolve rejects is reported just like a missing file, unlike in
            // PutBytes, which calls it invalid.
            r.error = NotFound();
        } else {
            r.status = StorageTaskStatus::Completed;
            r.url = "https://" + ref.bucket + "/" + StoredPath(ref.path);
        }
        if (done) done(std::move(r));
    });
}

void LocalCloudFileStore::Delete(const StorageReference& ref,
                                 std::function<void(StorageResult)> done) {
    StorageError refusal;
    const bool refused = Refused(refusal);
    Deferred::Post(delay_, [ref, refused, refusal, done = std::move(done)] {
        StorageResult r;
        std::filesystem::path p;
        std::error_code ec;
        if (refused)
            r.error = refusal;
        else if (!Resolve(ref, p) || !engine::Files::Exists(p))
            r.error = NotFound();
        else if (!std::filesystem::remove(p, ec) || ec)
            r.error = {-13000, 0, false, "An unknown error occurred."};
        else
            r.status = StorageTaskStatus::Completed;
        if (done) done(std::move(r));
    });
}

LocalCloudFileStore& LocalCloudFileStore::Shared() {
    return ServiceSlot<ICloudFileStore, LocalCloudFileStore>::Shared();
}

// Builds the disk path segment by segment and writes out only on success. "/a//b/" yields the
// segments "", "a", "", "b", "", of which "a" and "b" are kept; a path with "..", or with no named
// segment at all, fails.
bool LocalCloudFileStore::Resolve(const StorageReference& ref, std::filesystem::path& out) {
    if (!SafeSegment(ref.bucket)) return false;
    std::filesystem::path p = engine::Files::InData(kFolder) / ref.bucket;
    size_t start = 0;
    bool any = false;
    // The test allows start to equal the size so that an empty path, or one with a trailing slash,
    // still goes through the empty-segment case, which ends the loop.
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
    // Without this, an empty path or "/" would name the bucket's own folder.
    if (!any) return false;
    out = p;
    return true;
}

// Works synchronously and bypasses Refused, so it succeeds while offline and does not change the
// request count.
bool LocalCloudFileStore::PutFile(const StorageReference& ref, const std::string& contents) {
    std::filesystem::path p;
    return Resolve(ref, p) && engine::Files::WriteTextAtomic(p, contents);
}

void LocalCloudFileStore::GetBytes(const StorageReference& ref, uint64_t maxSize, Progress progress,
                                   std::shared_ptr<CancellationToken> token,
                                   std::function<void(StorageBytesResult)> done) {
    StorageError refusal;
    const bool refused = Refused(refusal);
    Deferred::Post(delay_, [ref, maxSize, refused, refusal, progress = std::move(progress),
                            token = std::move(token), done = std::move(done)] {
        StorageBytesResult r;
        std::filesystem::path p;
        // The token is looked at once, when the task runs, and wins over a refusal. A cancelled
        // request has nevertheless been counted and may have used up a denial.
        if (token && token->IsCancellationRequested()) {
            r.status = StorageTaskStatus::Canceled;
            r.error = {-13040, 0, false, "The operation was cancelled."};
        } else if (refused) {
            r.error = refusal;
        } else if (!Resolve(ref, p) || !engine::Files::Exists(p)) {
            r.error = NotFound();
        } else if (auto bytes = engine::Files::ReadBytes(p); !bytes) {
            // The limit is compared after the whole file is in memory; a file of exactly maxSize
            // bytes passes.
            r.error = {-13000, 0, false, "An unknown error occurred."};
        } else if (maxSize > 0 && bytes->size() > maxSize) {
            r.error = {-13000, 0, false, "The file is larger than the allowed size."};
        } else {
            // Progress is reported a single time, as complete, and before done; an empty file
            // reports 0 of 0.
            if (progress) progress(bytes->size(), bytes->size());
            r.status = StorageTaskStatus::Completed;
            r.bytes = std::move(*bytes);
        }
        if (done) done(std::move(r));
    });
}

}  // namespace sdk
