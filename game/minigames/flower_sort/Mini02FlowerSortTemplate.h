#pragma once
// The flower-sort game as the host loads it: the template registered at kPath (its canvas, the
// garden, the conveyor's belt and its two end points, the pause button and the managers) with
// its audio list, and the visuals of the 18 flower ids from the pictures under "FlowerSort/"
// (scripts/gen_flower_sort_art.py).
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/SkeletonData.h"
#include "engine/resources/Sprite.h"
#include "game/minigames/host/MiniGameAssetData.h"

namespace MiniGames::M02FS {

class Mini02FlowerSortTemplate {
public:
    static constexpr const char* kPath = "MiniGames/FlowerSort/Mini02FlowerSort";
    static constexpr const char* kIconAtlas = "FlowerSort/FlowerIcon";
    static constexpr const char* kGlassAtlas = "FlowerSort/FlowerGlass";
    static constexpr int kGlasses = 8;  // 1 to 4 the backs, 5 to 8 their fronts

    // Registers the template in the current engine's resources.
    static void Register();
    static engine::Prefab Template();
    // The game's ten sound names, each to a sound of the host game.
    static MiniGameAudioList AudioList();
    // Entry k - 1 for flower id k: the flower a basket shows, with its animation "DROP".
    static std::vector<engine::Prefab> FlowerTemplates();
    // Entry k - 1 for flower id k: the animated flower of a conveyor item ("IDLE").
    static std::vector<std::shared_ptr<const engine::SkeletonData>> FlowerAnimations();
    // The icon and glass sprites by name, in id order.
    static std::vector<engine::Sprite> IconSprites();
    static std::vector<engine::Sprite> GlassSprites();
};

}  // namespace MiniGames::M02FS
