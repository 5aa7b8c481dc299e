#pragma once
// A package of named assets built apart from the app, in our own one-file format:
//   "TBND1\n" + one line of JSON {"name": N, "assets": [{"name": A, "size": S}, ...]} + "\n"
//   + the assets' bytes, one after the other in that order.
// A manifest bundle also holds the asset "AssetBundleManifest": JSON {"bundles": [names]}.
// Beside each bundle may lie its manifest text (ManifestText), which carries the bundle's CRC
// on line 1 and its content hash on line 5.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VemroAssetBundle {

// A 128-bit hash, written as 32 hexadecimal digits; all zero means none.
struct Hash128 {
    std::array<uint32_t, 4> parts{};
    bool isValid() const { return parts != std::array<uint32_t, 4>{}; }
    std::string ToString() const;
    static Hash128 Parse(const std::string& hex);  // all zero unless 32 hex digits
    static Hash128 FromVersion(uint32_t version) { return Hash128{{0, 0, 0, version}}; }
    static Hash128 Of(const std::vector<uint8_t>& bytes);
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

class AssetBundle {
public:
    static constexpr const char* kManifestAsset = "AssetBundleManifest";

    // None when the bytes are not a bundle of this format.
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::vector<uint8_t>& bytes);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // Builds a bundle's bytes (the packing tool's side).
    static std::vector<uint8_t> Pack(
        const std::string& name, const std::vector<std::pair<std::string, std::string>>& assets);
    // The manifest text that describes the bundle bytes (CRC-32 and content hash).
    static std::string ManifestText(const std::vector<uint8_t>& bundleBytes);
    static uint32_t Crc32(const std::vector<uint8_t>& bytes);

    const std::string& name() const { return name_; }
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(const std::string& assetName) const { return assets_.count(assetName) > 0; }
    // An asset as a T made from (name, bytes as text); none after Unload or for a missing name.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName) const {
        auto it = assets_.find(assetName);
        if (unloaded_ || it == assets_.end()) return nullptr;
        return std::make_shared<T>(assetName, it->second);
    }
    // The bundle names a manifest bundle lists; empty for any other bundle.
    std::vector<std::string> GetAllAssetBundles() const;
    // Frees the bundle. Assets already loaded from it belong to their holders either way, so
    // the flag only records the caller's intent.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

private:
    std::string name_;
    std::map<std::string, std::string> assets_;
    std::vector<std::string> order_;
    bool unloaded_ = false;
};

}  // namespace VemroAssetBundle
