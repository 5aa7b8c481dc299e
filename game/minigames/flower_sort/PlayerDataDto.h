#pragma once
// The state of the flower-sort level being played. Shared by reference: the countdown counts
// down the record the level state holds.
namespace MiniGames::M02FS {

struct PlayerDataDto {
    int currentBasketCollected = 0;  // full baskets so far
    int currentCountDownTime = 0;    // seconds left
    bool isDoneTutorialBefore = false;
};

}  // namespace MiniGames::M02FS
