#pragma once
// The lightning that takes whole kinds of tiles out of play without the holder: the pre-level
// Thunder, striking up to five kinds once the board is built, and Mini Lighting, striking one kind
// when its tile is tapped. Both run as routines on the level runner. The magnet, pulling up to
// five kinds off the board, shares their choice of tiles.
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
    // Flies the scene's magnet across the board; the pulled tiles ride it out and go back to the
    // pool, and input opens, when it has left.
    static void DoMagnetThing(GameManager* runner);
    static constexpr float kMagnetSideX = 6;
    static constexpr float kMagnetMoveTime = 0.5f;
    static constexpr float kMagnetLeaveAt = 1.0f;

private:
    using Tiles = std::vector<engine::Ref<DragableObject>>;
    // The runner's board in rule form, and the tiles the rule's indexes name.
    enum class Sweep { Thunder, MiniLighting, Magnet };
    static Tiles Pick(GameManager& runner, Sweep sweep);
    // The magnet has left: its tiles go back to the pool and play goes on without them.
    static void EndMagnet(GameManager& runner, const Tiles& pulled);
    static void Strike(GameManager& runner, DragableObject& tile, float volume);
};
