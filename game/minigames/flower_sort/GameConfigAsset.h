#pragma once
// A level configuration as the editor keeps one: the same ten fields as the run-time record.
// The game itself reads its levels only from the level list.
#include "game/minigames/flower_sort/GridSizeType.h"

namespace MiniGames::M02FS {

struct GameConfigAsset {
    bool isShowGameTutorial = false;
    int waitToEndTime = 1;
    int numberBasketToWin = 1;
    GridSizeType gridSizeType = GridSizeType::Grid3x3;
    int minFlowerPerSlot = 1;
    int maxFlowerPerSlot = 1;
    int startIndexFlowerTaken = 1;
    int endIndexFlowerTaken = 1;
    float newItemSpeedDelay = 14;
    float newItemSpawnTime = 1.8f;
};

}  // namespace MiniGames::M02FS
