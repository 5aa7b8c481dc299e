#pragma once
// The asset-bundle kit's registry: one load record per bundle key, a manifest-driven flow that
// fetches every bundle a manifest bundle lists (with progress counters), a fallback to the
// bundles shipped under the assets' "StreamingAssets" folder, and a plain versioned download.
// Locations are local file paths or http(s) addresses; transfers are routines on
// ThreadController. The game starts none of this; callers give every location.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "game/level/content/AssetBundle.h"

namespace VemroAssetBundle {

using BundlePtr = std::shared_ptr<AssetBundle>;
using OnBundle = std::function<void(BundlePtr)>;
using OnFailure = std::function<void()>;

class AssetConfig {
public:
    std::string name;      // the path's file name; the bundle's name in the cache
    std::string path;      // local file path or web address
    std::string manifest;  // location of the manifest text
    std::string id;        // the bundle key
    uint32_t crc = 0;
    Hash128 hash;
    bool succeeded = false;
    bool failed = false;
    bool isLoaded = false;
    float progress = 0;
    BundlePtr bundle;
    // Every callback of the running attempt; called once, then cleared.
    std::vector<OnBundle> onComplete;
    std::vector<OnFailure> onFailure;

    void Complete();
    void Fail();
};

class AssetBundleManager {
public:
    static constexpr const char* kManifestKey = "AssetBundles";

    static void DownloadAllWithManifest(const std::string& location,
                                        const std::string& streamingSubFolder);
    static void CheckStreamingAssets(const std::string& subFolder);
    static void LoadAssetBundle(const std::string& location, const std::string& manifestLocation,
                                const std::string& key, OnBundle onComplete, OnFailure onFailure,
                                bool restartIfFailed);
    static void ReloadAssetBundle(const std::string& key, OnBundle onComplete, OnFailure onFailure);
    static BundlePtr GetBundle(const std::string& key);
    static void UnloadAssetBundle(const std::string& key, bool unloadAllLoadedObjects);
    static std::map<std::string, bool> GetBundleActivity();

    template <class T>
    static std::shared_ptr<T> GetAsset(const BundlePtr& bundle, const std::string& assetName) {
        if (!bundle) {
            engine::Log::Warning("Bundle is null");
            return nullptr;
        }
        if (bundle->Contains(assetName)) return bundle->LoadAsset<T>(assetName);
        engine::Log::Warning(engine::Text::Format("Bundle {0} does not contain asset {1}",
                                                  bundle->name(), assetName));
        return nullptr;
    }
    template <class T>
    static std::shared_ptr<T> GetAsset(const std::string& key, const std::string& assetName) {
        return GetAsset<T>(GetBundle(key), assetName);
    }

    // Fetches a bundle through the cache under that version (no CRC test).
    static void DownloadBundle(const std::string& location, uint32_t version, OnBundle onSuccess,
                               OnFailure onFail);

    // m_done / m_total, or -1 before any flow.
    static float Progress();
    static bool IsDone();

    // "<assets root>/StreamingAssets".
    static std::string StreamingAssetsPath();
    static std::shared_ptr<AssetConfig> Config(const std::string& key);

private:
    struct Fetched {
        bool ok = false;
        std::vector<uint8_t> bytes;
        std::string error;
    };
    static engine::Routine Fetch(std::string location, std::shared_ptr<AssetConfig> progressOf,
                                 std::shared_ptr<Fetched> out);
    static engine::Routine Download(std::shared_ptr<AssetConfig> config);
    static engine::Routine DownloadBundleRoutine(std::string location, uint32_t version,
                                                 OnBundle onSuccess, OnFailure onFail);
    static void StartLoad(const std::shared_ptr<AssetConfig>& config);
    static void OnCompleteManifest(BundlePtr bundle);
    static void OnCompleteEach(BundlePtr bundle);
    static void OnFailureEach();

    struct State {
        std::map<std::string, std::shared_ptr<AssetConfig>> m_configs;
        int m_done = 0;
        int m_total = 0;
    };
    static State& S();
};

}  // namespace VemroAssetBundle
