/*
 * Answers lookups by flower id in two ways: templates and animations by position in their lists,
 * sprites by first finding a name and then asking the atlas for it. The lists must be set before;
 * an unset one gives the same empty answer as an unknown id.
 */
#include "game/minigames/flower_sort/FlowersResourceManager.h"

#include "engine/resources/SpriteAtlas.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"

namespace MiniGames::M02FS {

namespace {

// Ids count from 1, so id 18 reads index 17, and 0 or size + 1 gives null. The pointer goes into
// the list and is good only until the list is replaced; both callers copy the entry at once.
template <class T>
const T* Entry(const std::vector<T>& list, int id) {
    if (id < 1 || id > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(id - 1)];
}

// Digits match anywhere in a name: with no name for 1, one holding 10 is returned for it.
std::string NameHolding(const std::vector<engine::Sprite>& names, int id) {
    const std::string digits = std::to_string(id);
    for (const engine::Sprite& sprite : names)
        if (sprite.name.find(digits) != std::string::npos) return sprite.name;
    return "";
}

std::shared_ptr<engine::Sprite> FromAtlas(const std::shared_ptr<engine::SpriteAtlas>& atlas,
                                          const std::string& name) {
    return atlas && !name.empty() ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

engine::Prefab FlowersResourceManager::GetFlowerTemplateFromResource(int id) const {
    const engine::Prefab* entry = Entry(_flowerTemplateList, id);
    return entry ? *entry : engine::Prefab();
}

std::shared_ptr<const engine::SkeletonData> FlowersResourceManager::GetAnimationFromList(
    int id) const {
    const auto* entry = Entry(_flowerAnimationList, id);
    return entry ? *entry : nullptr;
}

std::string FlowersResourceManager::GetFlowerIconNameById(int id) const {
    return NameHolding(_flowerIconName, id);
}

std::string FlowersResourceManager::GetFlowerGlassNameById(int id) const {
    return NameHolding(_flowerGlassName, id);
}

std::shared_ptr<engine::Sprite> FlowersResourceManager::GetSpriteFromFlowerIconAtlas(int id) const {
    return FromAtlas(ResourceLoadManager::I()->FlowerIconAtlas(), GetFlowerIconNameById(id));
}

std::shared_ptr<engine::Sprite> FlowersResourceManager::GetSpriteFromFlowerGlassAtlas(
    int id) const {
    return FromAtlas(ResourceLoadManager::I()->FlowerGlassAtlas(), GetFlowerGlassNameById(id));
}

}  // namespace MiniGames::M02FS
