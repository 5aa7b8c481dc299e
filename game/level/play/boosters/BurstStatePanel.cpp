#include "game/level/play/boosters/BurstStatePanel.h"

#include <algorithm>

#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"

int BurstStatePanel::CurrentBurstPoint() {
    const int streak = GameData::GetWinningStreakOnThisLevel();
    if (streak <= 0 || !FirebaseRemoteConfigMgr::PalvineBurstEnable) return 0;
    if (GameData::GetCurrentLevel() < MiniBoosterTypeExtensions::RequiredLevelPalvineBurst())
        return 0;
    return std::min(MaximumBurstPoints, streak);
}
