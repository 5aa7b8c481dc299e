#pragma once
// Assets by path under the assets folder (TESSERA_ASSETS_DIR, or SetRoot). A path has no
// extension ("Sounds/Click"); the type picks the files that may hold it:
//   TextAsset  "<path>.txt", ".json", ".csv" or ".bytes" (first found, in that order)
//   Sprite     "<path>.png" (size from its header), else a sprite registered in code
//   AudioClip  "<path>.wav" or ".ogg" (name, length, frequency and channels from the header),
//              else a clip registered in code
//   Prefab     registered in code only: templates are described by code, one builder function
//              per template (see Prefab in GameObject.h), never by data files.
//
// A missing path (or a file that cannot be read) yields an empty pointer and logs once per path
// and type. Loaded assets are cached and shared; UnloadUnusedAssets drops the cached ones that
// nobody else holds. Registered assets stay until the engine is replaced. The cache, the
// registrations and the root belong to one engine: each new engine starts empty, with the
// default root, so register and set the root after the engine exists. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"

namespace engine {

enum class AssetKind { Text, Sprite, AudioClip, Prefab };

template <class T>
constexpr AssetKind AssetKindOf() {
    if constexpr (std::is_same_v<T, TextAsset>)
        return AssetKind::Text;
    else if constexpr (std::is_same_v<T, Sprite>)
        return AssetKind::Sprite;
    else if constexpr (std::is_same_v<T, AudioClip>)
        return AssetKind::AudioClip;
    else {
        static_assert(std::is_same_v<T, Prefab>, "Resources: unsupported asset type");
        return AssetKind::Prefab;
    }
}

class ResourceRequestBase : public AsyncOperation {
public:
    bool IsDone() const override { return done_; }

protected:
    friend class Resources;
    AssetKind kind_ = AssetKind::Text;
    std::string path_;
    int64_t frame_ = 0;  // the frame it was asked in
    std::shared_ptr<void> asset_;
    bool done_ = false;
};

// An asynchronous load. Done at the start of the frame after the one it was asked in; asset()
// is empty until then, and stays empty for a missing path.
template <class T>
class ResourceRequest : public ResourceRequestBase {
public:
    std::shared_ptr<T> asset() const { return std::static_pointer_cast<T>(asset_); }
};

class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadRaw(AssetKindOf<T>(), path));
    }
    // Every asset of the type at or below the folder ("" is everything), files and registered
    // ones, sorted by name and then by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAllRaw(AssetKindOf<T>(), folder))
            out.push_back(std::static_pointer_cast<T>(a));
        return out;
    }
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path) {
        auto r = std::make_shared<ResourceRequest<T>>();
        Queue(r, AssetKindOf<T>(), path);
        return r;
    }

    // Drops the cached assets that only the cache holds. Done at once.
    static AsyncOperationPtr UnloadUnusedAssets();

    // Registered by path; a later registration of the same path replaces the earlier one.
    static void RegisterPrefab(const std::string& path, Prefab prefab);
    static void RegisterSprite(const std::string& path, Sprite sprite);
    static void RegisterClip(const std::string& path, AudioClip clip);

private:
    static std::shared_ptr<void> LoadRaw(AssetKind kind, const std::string& path);
    static std::vector<std::shared_ptr<void>> LoadAllRaw(AssetKind kind, const std::string& folder);
    static void Queue(std::shared_ptr<ResourceRequestBase> request, AssetKind kind,
                      const std::string& path);
};

}  // namespace engine
