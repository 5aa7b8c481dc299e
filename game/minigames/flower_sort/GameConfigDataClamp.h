#pragma once
// The configuration of the flower-sort level being played: the chosen entry's values held to
// their ranges, and the conveyor's two fixed timings. Built at each level start, never changed.
#include "game/minigames/flower_sort/GridSizeType.h"

namespace MiniGames::M02FS {

struct GameConfigDataClamp {
    bool isShowGameTutorial = false;
    int waitToEndTime = 1;      // 1 to 500 seconds
    int numberBasketToWin = 1;  // 1 to 100
    GridSizeType gridSizeType = GridSizeType::Grid3x3;
    int minFlowerPerSlot = 1;       // 1 to 3
    int maxFlowerPerSlot = 1;       // 1 to 3
    int startIndexFlowerTaken = 1;  // 1 to 18
    // 1 to 18; below the start the range runs on past 18 at 1.
    int endIndexFlowerTaken = 1;
    float newItemSpeedDelay = 14;   // seconds an item takes to cross the conveyor
    float newItemSpawnTime = 1.8f;  // seconds between two items
};

}  // namespace MiniGames::M02FS
