#pragma once
// What the tiles and the clock ask of the level they lie in. The level runner is the board;
// the tiles and the clock talk to it through this, so they include no runner.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/base/Hook.h"

class DragableObject;

class LevelBoard {
public:
    // The board of the loaded scenes if there is one (the runner); never creates one.
    static LevelBoard* Existing() { return Find(); }
    // How Existing finds it: connected by the runner's own file, so a program without the
    // runner has no board.
    static inline Hook<LevelBoard*()> Find;
    // Scale of the holders and the combo bar for this screen, for other classes (1 until the
    // first layout).
    static float& RatioScale;

    // The level being played (0 is the first).
    virtual int CurrentLevel() const = 0;
    // Whether the tile lies in the holder (or is on its way there).
    virtual bool IsHeld(const DragableObject* tile) const = 0;
    // The table's edges; a tile beyond them is out of the board.
    virtual float TopLimit() = 0;
    virtual float BotLimit() const = 0;
    virtual float RightLimit() const = 0;
    virtual float LeftLimit() const = 0;
    // A random place on the table within the edges, to put a lost tile back.
    virtual engine::Vec3 GetRandomPosInBound() = 0;
    // The clock has turned the time left into stars.
    virtual void AfterClockAddStar() = 0;
    // The clock ran out.
    virtual void OnTimeUp() = 0;
    // Sends a tile on its way to the holder, unless it may not go there.
    virtual engine::Routine AddObjectToHolder(engine::Ref<DragableObject> tile, bool isHint,
                                              bool vibrate) = 0;

protected:
    ~LevelBoard() = default;
};
