/*
 * Fills an atlas once from a Resources folder listing, then answers name lookups from that shared
 * list.
 */
#include "engine/resources/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& folder) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->folder_ = folder;
    atlas->sprites_ = Resources::LoadAll<Sprite>(folder);
    if (atlas->sprites_.empty()) Log::Warning("SpriteAtlas - no sprite under ", folder);
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    // LoadAll's order makes the first match the one whose path sorts first.
    for (const auto& sprite : sprites_)
        if (sprite->name == name) return sprite;
    return nullptr;
}

}  // namespace engine
