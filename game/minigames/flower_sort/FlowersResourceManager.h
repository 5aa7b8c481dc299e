#pragma once
// The visuals of the flower ids 1 to 18: the flower a basket shows, the animated flower of a
// conveyor item, and the names of the basket icons and the glasses in their atlases. A name is
// found as the first in its list that holds the id in decimal, so the lists are kept in id
// order (a name of id 12 before the one of id 2 would be found for 2). An id without an entry
// gives no template and no animation.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/SkeletonData.h"
#include "engine/resources/Sprite.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class FlowersResourceManager : public Singleton<FlowersResourceManager> {
public:
    // Entry k - 1 for id k.
    void SetFlowerTemplates(std::vector<engine::Prefab> templates) {
        _flowerTemplateList = std::move(templates);
    }
    void SetFlowerAnimations(std::vector<std::shared_ptr<const engine::SkeletonData>> list) {
        _flowerAnimationList = std::move(list);
    }
    // Only the names are used.
    void SetSpriteNames(std::vector<engine::Sprite> icons, std::vector<engine::Sprite> glasses) {
        _flowerIconName = std::move(icons);
        _flowerGlassName = std::move(glasses);
    }

    void Init() {}
    void ResetAll() {}

    // An empty template, or null data, for an id without an entry.
    engine::Prefab GetFlowerTemplateFromResource(int id) const;
    std::shared_ptr<const engine::SkeletonData> GetAnimationFromList(int id) const;
    // "" when no name holds the id.
    std::string GetFlowerIconNameById(int id) const;
    std::string GetFlowerGlassNameById(int id) const;
    // The sprite of that name in the resource manager's atlas; null when none.
    std::shared_ptr<engine::Sprite> GetSpriteFromFlowerIconAtlas(int id) const;
    std::shared_ptr<engine::Sprite> GetSpriteFromFlowerGlassAtlas(int id) const;

private:
    std::vector<engine::Sprite> _flowerIconName;
    std::vector<engine::Sprite> _flowerGlassName;
    std::vector<engine::Prefab> _flowerTemplateList;
    std::vector<std::shared_ptr<const engine::SkeletonData>> _flowerAnimationList;
};

}  // namespace MiniGames::M02FS
