#pragma once
// The versioned cache of downloaded bundles: under the data folder, "BundleCache/<bundle
// name>/<version hash>.bundle", with the versions of each name kept in the order they were
// cached ("versions.json").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/level/content/AssetBundle.h"

namespace VemroAssetBundle {

class BundleCache {
public:
    static constexpr const char* kFolder = "BundleCache";

    static bool ready() { return true; }
    // Oldest first.
    static std::vector<Hash128> GetCachedVersions(const std::string& name);
    static bool IsVersionCached(const std::string& name, const Hash128& version);
    static std::shared_ptr<AssetBundle> Load(const std::string& name, const Hash128& version);
    // Keeps the bytes as that version (last in the list); false for a name that is no plain file name.
    static bool Store(const std::string& name, const Hash128& version,
                      const std::vector<uint8_t>& bytes);
    static void ClearCachedVersion(const std::string& name, const Hash128& version);
    static void ClearAllCachedVersions(const std::string& name);

    static bool SafeName(const std::string& name);
};

}  // namespace VemroAssetBundle
