#include "game/merge/shell/cloud/FirebaseStorageWrapper.h"

#include <memory>
#include <utility>

#include "game/merge/shell/cloud/MainThreadHop.h"

namespace MergeGame::Cloud {
namespace {
bool Completed(sdk::StorageTaskStatus s) { return s == sdk::StorageTaskStatus::Completed; }

// Asks the address of paths[at], then of the next path, strictly one after another.
void NextLink(sdk::ICloudFileStore* store, std::shared_ptr<const std::vector<std::string>> paths,
              size_t at, std::shared_ptr<std::vector<std::string>> links,
              CloudTaskPtr<std::vector<std::string>> out) {
    if (at >= paths->size()) return out->Complete(std::move(*links));
    std::function<void(sdk::StorageUrlResult)> answer = [store, paths, at, links,
                                                         out](sdk::StorageUrlResult u) {
        if (!Completed(u.status)) return out->Fail(FirebaseStorageWrapper::ErrorText(u.error));
        links->push_back(std::move(u.url));
        NextLink(store, paths, at + 1, links, out);
    };
    store->GetDownloadUrl(store->GetReference((*paths)[at]), OnMainThread(std::move(answer)));
}
}  // namespace

std::string FirebaseStorageWrapper::ErrorText(const sdk::StorageError& e) {
    return std::to_string(e.errorCode) + ": " + (e.message.empty() ? "storage error" : e.message);
}

void FirebaseStorageWrapper::DoOnAwake() { MainThreadDispatcher::instance(); }

sdk::ICloudFileStore& FirebaseStorageWrapper::Storage() {
    if (!storage) storage = &sdk::ICloudFileStore::Current();
    return *storage;
}

std::string FirebaseStorageWrapper::defaultStoragePath() const {
    return "gs://" + sdk::ICloudFileStore::Current().DefaultBucket();
}

void FirebaseStorageWrapper::Update() {
    if (!firebaseReady || parked_.empty()) return;
    auto issue = std::move(parked_);
    parked_.clear();
    for (auto& call : issue) call();
}

CloudTaskPtr<std::string> FirebaseStorageWrapper::UploadAFile(
    const std::string& filePath, std::vector<uint8_t> bytes,
    std::optional<std::string> bucketAddress) {
    auto out = NewTask<std::string>();
    const std::string bucket = bucketAddress.value_or(defaultStoragePath());
    Park([this, bucket, filePath, bytes = std::move(bytes), out]() mutable {
        sdk::StorageReference root;
        if (!sdk::ICloudFileStore::GetReferenceFromUrl(bucket, root))
            return out->Fail("the bucket address " + bucket + " is not valid");
        root.path = filePath;
        sdk::ICloudFileStore* store = &Storage();
        std::function<void(sdk::StorageUrlResult)> linked = [out](sdk::StorageUrlResult u) {
            if (!Completed(u.status)) return out->Fail(ErrorText(u.error));
            out->Complete(std::move(u.url));
        };
        std::function<void(sdk::StorageMetadataResult)> stored =
            [store, out, linked = OnMainThread(std::move(linked))](sdk::StorageMetadataResult m) {
                if (!Completed(m.status)) return out->Fail(ErrorText(m.error));
                store->GetDownloadUrl({m.metadata.bucket, m.metadata.path}, linked);
            };
        store->PutBytes(root, std::move(bytes), OnMainThread(std::move(stored)));
    });
    return out;
}

CloudTaskPtr<std::vector<uint8_t>> FirebaseStorageWrapper::Download(sdk::StorageReference ref) {
    auto out = NewTask<std::vector<uint8_t>>();
    Park([this, ref = std::move(ref), out] {
        std::function<void(sdk::StorageBytesResult)> answer = [out](sdk::StorageBytesResult r) {
            if (!Completed(r.status)) return out->Fail(ErrorText(r.error));
            out->Complete(std::move(r.bytes));
        };
        // A cap of 0 would mean "no limit" to the store: a wrapper never asks for that.
        const uint64_t cap =
            maxDownloadFileBytes > 0 ? static_cast<uint64_t>(maxDownloadFileBytes) : 1;
        Storage().GetBytes(ref, cap, nullptr, nullptr, OnMainThread(std::move(answer)));
    });
    return out;
}

CloudTaskPtr<std::vector<uint8_t>> FirebaseStorageWrapper::DownloadAFile(
    const std::string& address) {
    sdk::StorageReference ref;
    if (!sdk::ICloudFileStore::GetReferenceFromUrl(address, ref)) {
        auto out = NewTask<std::vector<uint8_t>>();
        out->Fail("the storage address " + address + " is not valid");
        return out;
    }
    return Download(std::move(ref));
}

CloudTaskPtr<std::vector<uint8_t>> FirebaseStorageWrapper::DownloadAFileByPath(
    const std::string& path) {
    return Download(Storage().GetReference(path));
}

CloudTaskPtr<bool> FirebaseStorageWrapper::IsFileExist(const std::string& path) {
    auto out = NewTask<bool>();
    Park([this, path, out] {
        std::function<void(sdk::StorageMetadataResult)> answer =
            [out](sdk::StorageMetadataResult m) {
                if (Completed(m.status)) return out->Complete(true);
                if (m.error.errorCode == sdk::kObjectNotFound) return out->Complete(false);
                out->Fail(ErrorText(m.error));
            };
        Storage().GetMetadata(Storage().GetReference(path), OnMainThread(std::move(answer)));
    });
    return out;
}

CloudTaskPtr<None> FirebaseStorageWrapper::RemoveFile(const std::string& path) {
    auto out = NewTask<None>();
    Park([this, path, out] {
        std::function<void(sdk::StorageResult)> answer = [out](sdk::StorageResult r) {
            if (!Completed(r.status)) return out->Fail(ErrorText(r.error));
            out->Complete({});
        };
        Storage().Delete(Storage().GetReference(path), OnMainThread(std::move(answer)));
    });
    return out;
}

CloudTaskPtr<std::vector<std::string>> FirebaseStorageWrapper::GetFilesLink(
    std::vector<std::string> paths) {
    auto out = NewTask<std::vector<std::string>>();
    auto list = std::make_shared<const std::vector<std::string>>(std::move(paths));
    Park([this, list, out] {
        NextLink(&Storage(), list, 0, std::make_shared<std::vector<std::string>>(), out);
    });
    return out;
}

void FirebaseStorageWrapper::DownloadAFileByPath(const std::string& path, DownloadDone done) {
    Instance().DownloadAFileByPath(path)->Then(
        [done = std::move(done)](const CloudTask<std::vector<uint8_t>>& r) {
            if (!done) return;
            if (r.Failed()) return done(false, {}, r.Error());
            done(true, r.Result(), "");
        });
}

}  // namespace MergeGame::Cloud
