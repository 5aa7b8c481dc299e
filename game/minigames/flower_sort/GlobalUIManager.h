#pragma once
// The flower-sort game's HUD: the time and basket counters and the mission panel.
//
// Not built yet: the panels and counters. Until they are, nothing of the level's goal or time is
// shown.
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class GlobalUIManager : public Singleton<GlobalUIManager> {
public:
    void Init();
    void ResetAll() {}
    void UpdateBasketCountShow(int count);
};

}  // namespace MiniGames::M02FS
