#include "game/merge/shell/cloud/FirebaseStorageWrapper.h"

#include <memory>
#include <utility>

#include "sdk/cloud/ICloudApp.h"
#include "sdk/cloudstore/ICloudFileStore.h"

namespace MergeGame::Cloud {

void FirebaseStorageWrapper::DownloadAFileByPath(const std::string& path, DownloadDone done) {
    auto shared = std::make_shared<DownloadDone>(std::move(done));
    auto download = [path, shared] {
        auto& store = sdk::ICloudFileStore::Current();
        store.GetBytes(store.GetReference(path), kMaxDownloadBytes, nullptr, nullptr,
                       [shared](sdk::StorageBytesResult r) {
                           if (!*shared) return;
                           if (r.status == sdk::StorageTaskStatus::Completed)
                               (*shared)(true, std::move(r.bytes), "");
                           else
                               (*shared)(
                                   false, {},
                                   r.error.message.empty() ? "download failed" : r.error.message);
                       });
    };
    if (sdk::ICloudApp::Current().HasDefaultApp()) {
        download();
        return;
    }
    sdk::ICloudApp::Current().CheckAndFixDependencies([download,
                                                       shared](sdk::DependencyStatus status) {
        if (status == sdk::DependencyStatus::Available && sdk::ICloudApp::Current().HasDefaultApp())
            download();
        else if (*shared)
            (*shared)(false, {}, "the cloud backend is not available");
    });
}

}  // namespace MergeGame::Cloud
