#pragma once
// A scene component that owns one downloaded bundle of assets of type T. It remembers the
// location and version of its last download that produced assets ("bundle_save_" + name,
// "bundle_version_" + name) and, when initialised, first reloads that bundle as a backup, then
// fetches the requested one; GetData serves the fresh assets, else the backup's.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bound.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/level/content/AssetBundleManager.h"

namespace VemroAssetBundle {

template <class T>
class BundleObject : public engine::Behaviour {
public:
    using Assets = std::vector<std::shared_ptr<T>>;

    virtual void Init() {}
    void Init(const std::string& name, const std::string& location, uint32_t version,
              std::function<void(bool)> callback) {
        _name = name;
        _bundleName = name;
        CheckDataBackup(engine::Bound(this, [this, location, version, callback] {
            DownloadData(location, version, callback);
        }));
    }

    void DownloadData(const std::string& location, uint32_t version,
                      std::function<void(bool)> callback) {
        if (location.empty()) {
            engine::Log::Info("[BundleManager] LevelBundle Url is empty");
            if (callback) callback(false);
            return;
        }
        if (location == UrlBackup() && static_cast<int64_t>(version) == BundleVersion()) {
            engine::Log::Info("[BundleManager] same url no need to redownload");
            if (callback) callback(_assetBackup && !_assetBackup->empty());
            return;
        }
        UnloadCurrent();
        engine::Log::Info("[BundleManager] Start download bundle");
        // The answers come later; they are dropped once this object is gone.
        AssetBundleManager::DownloadBundle(
            location, version,
            engine::Bound(this,
                          [this, location, version, callback](BundlePtr bundle) {
                              _assetBundle = bundle;
                              assetNames = bundle->GetAllAssetNames();
                              if (!assetNames.empty()) _assetOnCloud = LoadAll(false);
                              if (_assetOnCloud) {
                                  engine::PlayerPrefs::SetString(BundleSavedId(), location);
                                  engine::PlayerPrefs::SetInt(BundleVersionId(),
                                                              static_cast<int>(version));
                                  engine::Log::Info("[BundleManager] Download Success!");
                              }
                              if (callback) callback(true);
                          }),
            engine::Bound(this, [callback] {
                engine::Log::Info("[BundleManager] Fail to download bundle");
                if (callback) callback(false);
            }));
    }

    void CheckDataBackup(std::function<void()> onComplete) {
        const std::string remembered = UrlBackup();
        if (remembered.empty()) {
            if (onComplete) onComplete();
            return;
        }
        UnloadCurrent();
        AssetBundleManager::DownloadBundle(
            remembered, static_cast<uint32_t>(BundleVersion()),
            engine::Bound(this,
                          [this, remembered, onComplete](BundlePtr bundle) {
                              _assetBundle = bundle;
                              assetNames = bundle->GetAllAssetNames();
                              if (!assetNames.empty() && _isUsingBackup)
                                  _assetBackup = LoadAll(true);
                              if (_assetBundle)
                                  engine::Log::Info("[BundleManager] Backup Download Success!: ",
                                                    remembered);
                              if (onComplete) onComplete();
                          }),
            engine::Bound(this, [remembered, onComplete] {
                engine::Log::Info("[BundleManager] Fail to download bundle backup: ", remembered);
                if (onComplete) onComplete();
            }));
    }

    // None before Init; else the fresh assets when there are some, else the backup's.
    const Assets* GetData() const {
        if (_name.empty()) return nullptr;
        if (_assetOnCloud) return &*_assetOnCloud;
        return _assetBackup ? &*_assetBackup : nullptr;
    }

    const std::vector<std::string>& AssetNames() const { return assetNames; }
    std::string BundleSavedId() const { return "bundle_save_" + _name; }
    std::string BundleVersionId() const { return "bundle_version_" + _name; }
    std::string UrlBackup() const { return engine::PlayerPrefs::GetString(BundleSavedId(), ""); }
    int BundleVersion() const { return engine::PlayerPrefs::GetInt(BundleVersionId(), 0); }

    std::string _bundleName;
    BundlePtr _assetBundle;
    std::optional<Assets> _assetOnCloud;
    std::optional<Assets> _assetBackup;
    std::vector<std::string> assetNames;
    bool _isUsingBackup = true;
    std::string _name;

private:
    void UnloadCurrent() {
        if (_assetBundle) _assetBundle->Unload(true);
    }
    Assets LoadAll(bool logNames) const {
        Assets out;
        for (const auto& n : assetNames) {
            if (logNames) engine::Log::Info("Bundle Asset Name: ", n);
            if (auto a = _assetBundle->template LoadAsset<T>(n)) out.push_back(a);
        }
        return out;
    }
};

}  // namespace VemroAssetBundle
