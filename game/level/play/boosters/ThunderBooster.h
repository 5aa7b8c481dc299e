#pragma once
// The lightning that takes whole kinds of tiles out of play without the holder: the pre-level
// Thunder, striking up to five kinds once the board is built, and Mini Lighting, striking one kind
// when its tile is tapped. Both run as routines on the level runner.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class DragableObject;
class GameManager;

class ThunderBooster {
public:
    // Thunder's pause after each group of strikes is drawn from this range.
    static constexpr float kGroupPauseMin = 0.3f;
    static constexpr float kGroupPauseMax = 0.5f;
    static constexpr float kStrikeGap = 0.05f;

    // Strikes while the spawn gate still holds input; opens it after the last strike.
    static engine::Routine CDoThunderThing(GameManager* runner);
    static engine::Routine CDoMiniLighting(GameManager* runner);

private:
    using Tiles = std::vector<engine::Ref<DragableObject>>;
    // The runner's board in rule form, and the tiles the rule's indexes name.
    static Tiles Pick(GameManager& runner, bool thunder);
    static void Strike(GameManager& runner, DragableObject& tile, float volume);
};
