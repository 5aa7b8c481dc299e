#include "game/social/services/FirebaseStorageManager.h"

#include "engine/core/Bound.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/firebase/FirebaseInstance.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/ConfigManager.h"
#include "game/level/content/DataLoaderHelper.h"
#include "game/level/content/RemoteLevelStorageVersion.h"
#include "game/social/services/UserManager.h"

const char* FirebaseStorageManager::StorageTask::StatusName() const {
    if (!IsCompleted) return "Running";
    switch (result.status) {
        case sdk::StorageTaskStatus::Completed: return "RanToCompletion";
        case sdk::StorageTaskStatus::Faulted: return "Faulted";
        case sdk::StorageTaskStatus::Canceled: return "Canceled";
    }
    return "";
}

void FirebaseStorageManager::Start() {
    persistentDataPath = engine::Files::DataFolder().string();
    AFramework::FirebaseService::FirebaseInstance::ChecAndTryInit(
        engine::Bound(this, [this] { InitializeFirebaseStorage(); }));
}

void FirebaseStorageManager::InitializeFirebaseStorage() {
    const std::string bucket = sdk::ICloudFileStore::Current().DefaultBucket();
    if (!bucket.empty()) MyStorageBucket = engine::Text::Format("gs://{0}/", bucket);
    isFirebaseInitialized = true;
}

void FirebaseStorageManager::OnInitFirebaseStorage(bool success) {
    if (success)
        InitializeFirebaseStorage();
    else
        engine::Log::Error("Can't Init firebase storage");
}

void FirebaseStorageManager::FetchCsv() { StartRoutine(HandleFetchingThread()); }

engine::Routine FirebaseStorageManager::HandleFetchingThread() {
    const engine::DateTime start = engine::DateTime::UtcNow();
    while (!isFirebaseInitialized && (engine::DateTime::UtcNow() - start).TotalSeconds() <= 15.0)
        co_await engine::Wait::NextFrame();
    if (isFirebaseInitialized)
        CheckRemoteCsvData();
    else
        DebugLog("Firebase initialization timed out.");
}

void FirebaseStorageManager::CheckRemoteCsvData() {
    const std::string remote = FirebaseRemoteConfigMgr::ConfigLevelSetting;
    const std::string stored = DataLoaderHelper::LocalLevelConfigVersion();
    if (remote.empty() && stored.empty()) return;

    std::string error;
    auto local = RemoteLevelStorageVersion::Parse(stored, error);
    if (!error.empty()) DebugLog("Deserialization failed: " + error);
    if (local) FirebaseRemoteConfigMgr::SetUseCsvConfig(local->UseCsvConfig);

    auto remoteRecord = RemoteLevelStorageVersion::Parse(remote, error);
    if (!error.empty()) DebugLog("Deserialization failed: " + error);
    if (remoteRecord) {
        FirebaseRemoteConfigMgr::SetUseLocalCsv(remoteRecord->UseLocalCsv);
        FirebaseRemoteConfigMgr::SetUseCsvConfig(remoteRecord->UseCsvConfig);
    }
    DebugLog(std::string("FirebaseRemoteConfigMgr.UseLocalCsv: ") +
             (FirebaseRemoteConfigMgr::UseLocalCsv ? "True" : "False"));

    // A table downloaded in an earlier run is in force before anything else happens.
    const std::string storedTable = DataLoaderHelper::LocalLevelConfig();
    if (!FirebaseRemoteConfigMgr::UseLocalCsv && !storedTable.empty())
        ConfigManager::I().OverrideLevelConfigsData(storedTable);

    if (local) {
        DebugLog("FirebaseRemoteConfigMgr.localVersion: is not null");
        if (!remoteRecord) return;
        DebugLog("FirebaseRemoteConfigMgr.remoteVersion: is not null");
        if (DataLoaderHelper::CompareVersion(remoteRecord->Version, local->Version, 1) != 1) return;
        DebugLog("FirebaseRemoteConfigMgr Remote is higher => take remote version");
    } else {
        DebugLog("FirebaseRemoteConfigMgr.localVersion: is null");
        if (!remoteRecord) return;
        DebugLog("FirebaseRemoteConfigMgr.remoteVersion: is not null");
    }

    if (!FirebaseRemoteConfigMgr::UseCsvConfig) {
        DataLoaderHelper::LocalLevelConfigVersion(remote);
        DebugLog("FirebaseRemoteConfigMgr UseCsvConfig == false => Dont download anything");
        return;
    }
    storageLocation = remoteRecord->StorageLocation;
    if (storageLocation.empty()) {
        DataLoaderHelper::LocalLevelConfigVersion(remote);
        return;
    }
    // The record is stored only once its table is here, so a failed download is tried again
    // at the next check.
    StartRoutine(DownloadBytes(
        engine::Bound(this, [this, remote](bool ok) { OnDownloadCompleted(ok, remote); })));
}

void FirebaseStorageManager::OnDownloadCompleted(bool ok, std::string remote) {
    if (!ok || fileContents.empty()) {
        DebugLog("Cannot fetch remote csv from firebase service");
        return;
    }
    DataLoaderHelper::LocalLevelConfig(fileContents);
    DataLoaderHelper::LocalLevelConfigVersion(remote);
    DebugLog(fileContents);
    ConfigManager::I().OverrideLevelConfigsData(fileContents);
    DebugLog("FirebaseRemoteConfigMgr download csv success!");
}

engine::Routine FirebaseStorageManager::DownloadBytes(std::function<void(bool)> callback) {
    DebugLog("DownloadBytes Waiting for login ...");
    while (!(UserManager::instance() && UserManager::instance()->CurrentUser()))
        co_await engine::Wait::NextFrame();

    const sdk::StorageReference ref = GetStorageReference();
    DebugLog(engine::Text::Format("DownloadBytes Downloading {0} ...", ref.path));
    auto task = std::make_shared<StorageTask>();
    sdk::ICloudFileStore::Current().GetBytes(
        ref, 0,
        engine::Bound(this,
                      [this](uint64_t done, uint64_t total) { DisplayDownloadState(done, total); }),
        cancellationTokenSource, [task](sdk::StorageBytesResult r) {
            // The store may answer on its own thread; the task is read on the main thread.
            MainThreadDispatcher::instance();
            MainThreadDispatcher::Enqueue([task, r = std::move(r)]() mutable {
                task->result = std::move(r);
                task->IsCompleted = true;
            });
        });
    co_await WaitForTaskCompletion(task);

    if (task->IsFaulted() || task->IsCanceled()) {
        DebugLog(std::string("DownloadBytes Fetch firebase storage fail!!! ") + task->StatusName());
        if (callback) callback(false);
        co_return;
    }
    DebugLog("DownloadBytes Finished downloading bytes");
    fileContents.assign(task->result.bytes.begin(), task->result.bytes.end());
    if (callback) callback(true);
    DebugLog(engine::Text::Format("DownloadBytes File Size {0} bytes\n", fileContents.size()));
}

engine::Routine FirebaseStorageManager::WaitForTaskCompletion(std::shared_ptr<StorageTask> task) {
    previousTask = task;
    operationInProgress = true;
    for (;;) {
        DebugLog(std::string("WaitForTaskCompletion IsCompleted: ") +
                 (task->IsCompleted ? "True" : "False"));
        if (task->IsCompleted) break;
        co_await engine::Wait::NextFrame();
    }
    operationInProgress = false;
    cancellationTokenSource = std::make_shared<sdk::CancellationToken>();
    if (task->IsFaulted()) DisplayStorageException(task->result.error);
}

void FirebaseStorageManager::DisplayStorageException(const sdk::StorageError& error) {
    DebugLog(engine::Text::Format("Error Code: {0}", error.errorCode));
    DebugLog(engine::Text::Format("HTTP Result Code: {0}", error.httpResultCode));
    DebugLog(std::string("Recoverable: ") + (error.isRecoverableException ? "True" : "False"));
    DebugLog(error.message);
}

void FirebaseStorageManager::DisplayDownloadState(uint64_t bytesTransferred,
                                                  uint64_t totalByteCount) {
    if (!operationInProgress) return;
    DebugLog(engine::Text::Format("Downloading {0}: {1} out of {2}", GetStorageReference().Name(),
                                  bytesTransferred, totalByteCount));
}

sdk::StorageReference FirebaseStorageManager::GetStorageReference() const {
    for (const char* scheme : {"gs://", "http://", "https://"}) {
        if (storageLocation.rfind(scheme, 0) == 0) {
            sdk::StorageReference ref;
            if (sdk::ICloudFileStore::GetReferenceFromUrl(storageLocation, ref)) return ref;
        }
    }
    return sdk::ICloudFileStore::Current().GetReference(storageLocation);
}

void FirebaseStorageManager::DebugLog(const std::string& text) {
    engine::Log::Info(text);
    logText += text;
    logText += "\n";
    while (logText.size() > kMaxLogSize) {
        const auto nl = logText.find('\n');
        if (nl == std::string::npos) break;
        logText.erase(0, nl + 1);
    }
}

void FirebaseStorageManager::CancelOperation() {
    if (!operationInProgress || !cancellationTokenSource) return;
    DebugLog("*** Cancelling operation *** ...");
    cancellationTokenSource->Cancel();
}

std::string FirebaseStorageManager::PathToPersistentDataPathUriString(
    const std::string& filename) const {
    if (filename.rfind(UriFileScheme, 0) == 0) return filename;
    return engine::Text::Format("{0}{1}/{2}", UriFileScheme, persistentDataPath, filename);
}
