/*
 * Turns a requested level number into the settings the game plays by, and draws flower ids from
 * them. LoadResourceFromAsset picks the entry, limits its numbers and replaces gameConfig as a
 * whole, so it has to run before a draw that uses the stored settings. The level number in play
 * lives outside the manager, in per-engine storage.
 */
#include "game/minigames/flower_sort/ResourceLoadManager.h"

#include <algorithm>

#include "engine/core/PerEngine.h"
#include "engine/core/Random.h"
#include "engine/resources/SpriteAtlas.h"
#include "game/minigames/flower_sort/ConstHandler.h"
#include "game/minigames/flower_sort/JsonReader.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"

namespace MiniGames::M02FS {

namespace {

struct Played {
    int level = 0;
};

// min(v, upper), then anything of 1 or less becomes 1.
int Clamp(int v, int upper) { return std::max(std::min(v, upper), 1); }

}  // namespace

int& ResourceLoadManager::CurrentLevel() { return engine::PerEngine<Played>().level; }

void ResourceLoadManager::SetRoot(Mini02FlowerSort* root) { _mini02 = root; }

void ResourceLoadManager::SetAtlases(std::shared_ptr<engine::SpriteAtlas> icons,
                                     std::shared_ptr<engine::SpriteAtlas> glasses) {
    _flowerIconAtlas = std::move(icons);
    _flowerGlassAtlas = std::move(glasses);
}

void ResourceLoadManager::LoadResourceFromAsset(int expectedLevel) {
    // Zero becomes 1 before the entry is chosen, so with a filled list it is an ordinary request
    // for level 1 and the root is not told of a change.
    gameConfig = ClampDataForGameConfig(expectedLevel == 0 ? 1 : expectedLevel);
}

GameConfigDataClamp ResourceLoadManager::ClampDataForGameConfig(int expectedLevel) {
    return ClampDataForGameConfig(expectedLevel, JsonReader::I()->GameConfigDataList);
}

GameConfigDataClamp ResourceLoadManager::ClampDataForGameConfig(int expectedLevel,
                                                                const LevelDesignListDto& list) {
    int level = expectedLevel;
    CurrentLevel() = level;
    const int n = static_cast<int>(list.levelList.size());
    const bool wraps = level > n || level < 1;
    // With ten entries, 11 gives (1 % 9) + 1 = 2, 18 gives 9 and 19 gives (9 % 9) + 1 = 1. An
    // empty list sends every positive number to 1.
    if (level > n) {
        // Past the end the levels run through entries 2 to n - 1, then 1, 2, ... again. A list
        // of one entry has nothing to wrap through and plays that entry.
        level = n > 1 ? ((level - n) % (n - 1)) + 1 : 1;
    } else if (level < 1) {
        level = 1;
    }
    if (wraps) {
        CurrentLevel() = level;
        if (Mini02FlowerSort* root = _mini02.get()) root->UpdateMiniGameLocalLevel(level);
    }
    const LevelDataDto entry =
        n > 0 ? list.levelList[static_cast<size_t>(level - 1)] : JsonReader::DefaultEntry();

    GameConfigDataClamp c;
    c.isShowGameTutorial = entry.isShowGameTutorial;
    c.waitToEndTime = Clamp(entry.waitToEndTime, 500);
    c.numberBasketToWin = Clamp(entry.numberBasketToWin, 100);
    c.minFlowerPerSlot = Clamp(entry.minFlowerPerSlot, 3);
    c.maxFlowerPerSlot = Clamp(entry.maxFlowerPerSlot, 3);
    c.startIndexFlowerTaken = Clamp(entry.startIndexFlowerTaken, ConstHandler::CurrentMaxFlower);
    c.endIndexFlowerTaken = Clamp(entry.endIndexFlowerTaken, ConstHandler::CurrentMaxFlower);
    HandleStartEndIndexFlowerAtLeastFive(c);
    c.newItemSpeedDelay = 14;
    c.newItemSpawnTime = 1.8f;
    const std::string& grid = entry.gridSizeType;
    const auto parsed = GridSizeTypeNames::Parse(grid);
    c.gridSizeType =
        grid.find("Grid") != std::string::npos && grid.find('x') != std::string::npos && parsed
            ? *parsed
            : GridSizeType::Grid3x3;
    return c;
}

void ResourceLoadManager::HandleStartEndIndexFlowerAtLeastFive(GameConfigDataClamp& config) {
    const int s = config.startIndexFlowerTaken;
    if (config.endIndexFlowerTaken - s > 3) return;
    // With a highest id of 18, a start of 10 ends at 14, while a start of 16 ends at 16 - 14 = 2,
    // which stands for 16, 17, 18, 1 and 2. An end below the start is replaced here too.
    config.endIndexFlowerTaken = s + 4 >= ConstHandler::CurrentMaxFlower + 1 ? s - 14 : s + 4;
}

int ResourceLoadManager::GetRandNumIndexGenerate() const {
    return GetRandNumIndexGenerate(gameConfig);
}

int ResourceLoadManager::GetRandNumIndexGenerate(const GameConfigDataClamp& config) {
    engine::Random& rng = engine::Random::Shared();
    const int s = config.startIndexFlowerTaken, e = config.endIndexFlowerTaken;
    if (e >= s) return rng.Range(s, e + 1);
    // For a range of 16 to 2 with a highest id of 18, a is one of 16 to 18 and b is 1 or 2, so a
    // high id comes up one time in six and a low one one time in four.
    const int a = rng.Range(s, ConstHandler::CurrentMaxFlower + 1);
    const int b = rng.Range(1, e + 1);
    return rng.Range(0, 2) == 0 ? a : b;
}

}  // namespace MiniGames::M02FS
