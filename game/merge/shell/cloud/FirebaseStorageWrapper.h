#pragma once
// The merge mode's door to the cloud file storage. Every operation is parked until Active has
// been called and issued in the wrapper's next frame update; answers come back on the main
// thread and complete the returned task. A missing file, one larger than maxDownloadFileBytes,
// a refused permission or a network error fails the task with the service's error (code and
// message); only IsFileExist turns the not-found error (-13010) into false.
//
// The static DownloadAFileByPath with a callback serves the callers that take one; it runs on
// the scene's wrapper (made when missing) like the task form.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/base/Singleton.h"
#include "game/merge/shell/cloud/CloudTask.h"
#include "sdk/cloudstore/ICloudFileStore.h"

namespace MergeGame::Cloud {

class FirebaseStorageWrapper : public Utils::MonoSingleton<FirebaseStorageWrapper> {
public:
    // The largest file a download accepts (4 MiB).
    static constexpr int64_t kMaxDownloadBytes = 4194304;
    int64_t maxDownloadFileBytes = kMaxDownloadBytes;

    static FirebaseStorageWrapper& Instance() { return *instance(); }

    // The storage bucket address used when an upload names none: "gs://" and the storage's
    // configured bucket (a deployment setting of the storage service).
    std::string defaultStoragePath() const;

    // Answers the stored file's download address.
    CloudTaskPtr<std::string> UploadAFile(const std::string& filePath, std::vector<uint8_t> bytes,
                                          std::optional<std::string> bucketAddress = std::nullopt);
    // By a full address ("gs://bucket/path" or a download address).
    CloudTaskPtr<std::vector<uint8_t>> DownloadAFile(const std::string& address);
    // By a path in the default bucket ("/MergedFlowers/A_B_1.jpg").
    CloudTaskPtr<std::vector<uint8_t>> DownloadAFileByPath(const std::string& path);
    CloudTaskPtr<bool> IsFileExist(const std::string& path);
    CloudTaskPtr<None> RemoveFile(const std::string& path);
    // The download addresses in the order of the paths; the first failure fails the whole list.
    CloudTaskPtr<std::vector<std::string>> GetFilesLink(std::vector<std::string> paths);

    sdk::ICloudFileStore& Storage();
    void Active() { firebaseReady = true; }
    bool IsReady() const { return firebaseReady; }

    void Update() override;

    using DownloadDone =
        std::function<void(bool ok, std::vector<uint8_t> bytes, const std::string& error)>;
    static void DownloadAFileByPath(const std::string& path, DownloadDone done);

    // "code: message" of a storage error, as tasks fail with it.
    static std::string ErrorText(const sdk::StorageError& error);

protected:
    void DoOnAwake() override;

private:
    void Park(std::function<void()> issue) { parked_.push_back(std::move(issue)); }
    CloudTaskPtr<std::vector<uint8_t>> Download(sdk::StorageReference ref);

    bool firebaseReady = false;
    sdk::ICloudFileStore* storage = nullptr;
    std::vector<std::function<void()>> parked_;
};

}  // namespace MergeGame::Cloud
