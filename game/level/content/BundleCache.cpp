#include "game/level/content/BundleCache.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace VemroAssetBundle {

namespace {

std::filesystem::path Dir(const std::string& name) {
    return engine::Files::InData(BundleCache::kFolder) / name;
}
std::filesystem::path FileOf(const std::string& name, const Hash128& v) {
    return Dir(name) / (v.ToString() + ".bundle");
}

void WriteVersions(const std::string& name, const std::vector<Hash128>& versions) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& v : versions) list.push_back(v.ToString());
    engine::Files::WriteTextAtomic(Dir(name) / "versions.json", list.dump());
}

}  // namespace

bool BundleCache::SafeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0:", 4)) == std::string::npos;
}

std::vector<Hash128> BundleCache::GetCachedVersions(const std::string& name) {
    std::vector<Hash128> out;
    if (!SafeName(name)) return out;
    auto text = engine::Files::ReadText(Dir(name) / "versions.json");
    if (!text) return out;
    auto j = engine::ParseUntrusted(*text);
    if (j.is_discarded() || !j.is_array()) return out;
    for (const auto& v : j) {
        if (!v.is_string()) continue;
        Hash128 h = Hash128::Parse(v.get<std::string>());
        // A listed version whose file is gone is not cached any more.
        if (h.isValid() && engine::Files::Exists(FileOf(name, h))) out.push_back(h);
    }
    return out;
}

bool BundleCache::IsVersionCached(const std::string& name, const Hash128& version) {
    auto v = GetCachedVersions(name);
    return std::find(v.begin(), v.end(), version) != v.end();
}

std::shared_ptr<AssetBundle> BundleCache::Load(const std::string& name, const Hash128& version) {
    if (!IsVersionCached(name, version)) return nullptr;
    return AssetBundle::LoadFromFile(FileOf(name, version).string());
}

bool BundleCache::Store(const std::string& name, const Hash128& version,
                        const std::vector<uint8_t>& bytes) {
    if (!SafeName(name) || !version.isValid()) return false;
    if (!engine::Files::WriteBytesAtomic(FileOf(name, version), bytes)) return false;
    auto versions = GetCachedVersions(name);
    versions.erase(std::remove(versions.begin(), versions.end(), version), versions.end());
    versions.push_back(version);
    WriteVersions(name, versions);
    return true;
}

void BundleCache::ClearCachedVersion(const std::string& name, const Hash128& version) {
    if (!SafeName(name)) return;
    auto versions = GetCachedVersions(name);
    versions.erase(std::remove(versions.begin(), versions.end(), version), versions.end());
    engine::Files::Delete(FileOf(name, version));
    WriteVersions(name, versions);
}

void BundleCache::ClearAllCachedVersions(const std::string& name) {
    if (SafeName(name)) engine::Files::Delete(Dir(name));
}

}  // namespace VemroAssetBundle
