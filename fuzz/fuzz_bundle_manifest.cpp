// An asset bundle's bytes (a downloaded manifest bundle among them): any bytes load as a bundle
// or are refused without a crash; a bundle packs back to bytes that load to the same assets; the
// bundle names a manifest lists are taken only when they are plain names inside the bundle folder.
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "engine/resources/TextAsset.h"
#include "game/level/content/AssetBundle.h"
#include "game/level/content/BundleCache.h"

using VemroAssetBundle::AssetBundle;
using VemroAssetBundle::BundleCache;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const std::vector<uint8_t> bytes(data, data + size);
    const auto bundle = AssetBundle::LoadFromMemory(bytes);
    (void)AssetBundle::ManifestText(bytes);
    if (!bundle) return 0;

    std::vector<std::pair<std::string, std::string>> assets;
    for (const auto& name : bundle->GetAllAssetNames()) {
        const auto asset = bundle->LoadAsset<engine::TextAsset>(name);
        fuzz::Check(asset != nullptr, "a listed asset does not load");
        const auto raw = asset->bytes();
        assets.emplace_back(name, std::string(raw.begin(), raw.end()));
    }
    const auto again = AssetBundle::LoadFromMemory(AssetBundle::Pack(bundle->name(), assets));
    fuzz::Check(again != nullptr, "a packed bundle does not load");
    fuzz::Check(again->name() == bundle->name(), "the bundle name changed on pack and load");
    fuzz::Check(again->GetAllAssetNames() == bundle->GetAllAssetNames(),
                "the assets changed on pack and load");
    for (const auto& [name, text] : assets) {
        const auto reloaded = again->LoadAsset<engine::TextAsset>(name);
        const auto raw = reloaded->bytes();
        fuzz::Check(std::string(raw.begin(), raw.end()) == text,
                    "an asset changed on pack and load");
    }

    for (const auto& name : bundle->GetAllAssetBundles()) {
        if (!BundleCache::SafeName(name)) continue;
        fuzz::Check(name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                        name != ".." && name != "." && !name.empty(),
                    "a bundle name that leaves its folder is taken");
    }
    return 0;
}
