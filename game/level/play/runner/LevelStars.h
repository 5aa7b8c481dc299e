#pragma once
// The level's star rule: stars earned on a match (more with a higher combo) and one per started
// 30 s of time left at a win. A star counts the moment it is launched; its flight to the counter
// belongs to the in-level screen, which hears of it through LevelEvents::StarEarned.
#include "engine/core/Math.h"

class LevelStars {
public:
    // Stars earned in the current level.
    static int StarCount();
    static void SetStarCount(int value);
    // A new level starts: no stars yet.
    static void OnStartNewLevel();
    // A triple matched at that world position with the combo bar at that index: max(combo, 2) - 1
    // stars, 0.5 / combo s apart.
    static void OnMatch(engine::Vec3 worldPosition, int comboIndex);
    // One star of the time left at a win.
    static void AddStarOnClear();
    // How many stars a match launches at that combo index (taken as at least 1).
    static int StarsForCombo(int comboIndex);

private:
    static void LaunchStar(bool fromMatch, engine::Vec3 start);
};
