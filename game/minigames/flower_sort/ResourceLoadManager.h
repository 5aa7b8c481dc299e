#pragma once
// The flower-sort level being played: the entry chosen for the requested level number (numbers
// beyond the list wrap to earlier entries), its values held to their ranges, and the draw of a
// flower id from the level's range.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/minigames/flower_sort/GameConfigDataClamp.h"
#include "game/minigames/flower_sort/LevelDataDto.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace engine {
class SpriteAtlas;
}

namespace MiniGames::M02FS {

class Mini02FlowerSort;

class ResourceLoadManager : public Singleton<ResourceLoadManager> {
public:
    // Where conveyor items appear and where they leave.
    engine::Ref<engine::RectTransform> startSpawnPos, deSpawnPos;
    GameConfigDataClamp gameConfig;

    // The level number actually played (after the wrap).
    static int& CurrentLevel();
    // The game's root, whose level is rewritten when the wrap changes the number, so that a
    // restart replays it and the next level follows it.
    void SetRoot(Mini02FlowerSort* root);
    // The basket icons' and the conveyor glasses' atlases.
    void SetAtlases(std::shared_ptr<engine::SpriteAtlas> icons,
                    std::shared_ptr<engine::SpriteAtlas> glasses);

    void Init(int expectedLevel) { LoadResourceFromAsset(expectedLevel); }
    // gameConfig for the level (0 read as 1), from the list the level reader holds.
    void LoadResourceFromAsset(int expectedLevel);
    GameConfigDataClamp ClampDataForGameConfig(int expectedLevel);
    GameConfigDataClamp ClampDataForGameConfig(int expectedLevel, const LevelDesignListDto& list);
    // A range of fewer than five ids grows to five, wrapping past 18 to 1.
    static void HandleStartEndIndexFlowerAtLeastFive(GameConfigDataClamp& config);
    // One flower id from the level's range; a wrapping range gives each of its two parts half
    // the draws.
    int GetRandNumIndexGenerate() const;
    static int GetRandNumIndexGenerate(const GameConfigDataClamp& config);
    void ResetAll() {}

    const GameConfigDataClamp& GameConfig() const { return gameConfig; }
    engine::RectTransform* StartSpawnPos() const { return startSpawnPos.get(); }
    engine::RectTransform* DeSpawnPos() const { return deSpawnPos.get(); }
    const std::shared_ptr<engine::SpriteAtlas>& FlowerIconAtlas() const { return _flowerIconAtlas; }
    const std::shared_ptr<engine::SpriteAtlas>& FlowerGlassAtlas() const {
        return _flowerGlassAtlas;
    }

private:
    std::shared_ptr<engine::SpriteAtlas> _flowerIconAtlas, _flowerGlassAtlas;
    engine::Ref<Mini02FlowerSort> _mini02;
};

}  // namespace MiniGames::M02FS
