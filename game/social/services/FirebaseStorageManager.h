#pragma once
// Fetches the designers' newer level table from the cloud file store. After each read of remote
// configuration (FetchCsv) it compares the "ConfigLevelSetting" record with the one it acted on
// last, puts a table downloaded in an earlier run back in force, downloads the table when the
// remote version is higher, and keeps it in the settings store.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"
#include "sdk/cloudstore/ICloudFileStore.h"

class FirebaseStorageManager : public AFramework::SingletonMono<FirebaseStorageManager> {
public:
    // One storage request as the routines poll it.
    struct StorageTask {
        bool IsCompleted = false;
        sdk::StorageBytesResult result;
        bool IsFaulted() const {
            return IsCompleted && result.status == sdk::StorageTaskStatus::Faulted;
        }
        bool IsCanceled() const {
            return IsCompleted && result.status == sdk::StorageTaskStatus::Canceled;
        }
        const char* StatusName() const;
    };

    static constexpr size_t kMaxLogSize = 16382;
    static constexpr const char* localFilename = "downloaded_file.txt";
    static constexpr const char* UriFileScheme = "file://";

    void Start() override;

    // Starts one check routine (every call its own).
    void FetchCsv();
    // The decision: apply the stored table, compare versions, download when newer.
    void CheckRemoteCsvData();
    // Fetches the file at storageLocation once a user document exists.
    engine::Routine DownloadBytes(std::function<void(bool)> callback);

    virtual void InitializeFirebaseStorage();
    sdk::StorageReference GetStorageReference() const;
    void DisplayStorageException(const sdk::StorageError& error);
    virtual void DisplayDownloadState(uint64_t bytesTransferred, uint64_t totalByteCount);
    void DebugLog(const std::string& text);
    void CancelOperation();
    virtual std::string PathToPersistentDataPathUriString(const std::string& filename) const;
    void OnInitFirebaseStorage(bool success);

    bool isFirebaseInitialized = false;
    std::string MyStorageBucket;
    std::string storageLocation;
    std::string fileContents;
    std::string persistentDataPath;
    std::string logText;
    int logLevel = 2;
    bool operationInProgress = false;
    std::shared_ptr<StorageTask> previousTask;
    std::shared_ptr<sdk::CancellationToken> cancellationTokenSource =
        std::make_shared<sdk::CancellationToken>();

private:
    engine::Routine HandleFetchingThread();
    engine::Routine WaitForTaskCompletion(std::shared_ptr<StorageTask> task);
    void OnDownloadCompleted(bool ok, std::string remote);
};
