#pragma once
// The boosters in play (Freeze, Tile Return, Extra Box, Hint), the pre-level ones (Thunder,
// Extra Time), the mini boosters on the board and the auto hint. The runner owns one and keeps
// the level's flow; the boosters act on its board, holder and clock.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/level/play/boosters/BoosterType.h"
#include "game/level/play/boosters/ExtraBoxState.h"
#include "game/level/play/tiles/MiniBoosterType.h"

class DragableObject;

class GameManager;

class RunnerBoosters {
public:
    explicit RunnerBoosters(GameManager& runner) : r_(runner) {}
    RunnerBoosters(const RunnerBoosters&) = delete;
    RunnerBoosters& operator=(const RunnerBoosters&) = delete;

    using TileList = std::vector<engine::Ref<DragableObject>>;

    // No spawn running, a triple left on the board, touch on.
    bool CanUseBooster() const;
    // Stops the clock for 10 s.
    void OnFreeze();
    // Unlocked and more than 2 tiles held.
    bool CanTileReturnBooster() const;
    // Up to 3 held tiles back onto the board: single kinds first, rightmost first.
    void OnTileReturn();
    engine::Routine WaitingToTileReturnBooster();
    // Unlocked and the 8th slot not open yet.
    bool CanExtraBox() const;
    // Opens the 8th slot until the next level starts.
    void OnExtraBox();
    // Lock below level 13 (whatever the flag), else Actived while the 8th slot is open.
    NewFeature::ExtraBoxState GetExtraBoxState() const;
    // Opens or closes the 8th slot; the held tiles move to the slots of the holder shown.
    void UpdateExtraBoxStatus(bool active, bool withAnim);
    // false: every holder hidden; true: only the holder of the current state shown.
    void SetActiveBoxManager(bool isActive);
    // A booster button is highlighted for its first use: tile taps wait until it is used.
    void OnTutorialBooster();
    void EndTutorialBooster(::BoosterType boosterType);
    // For the Tile Return lesson: fills the holder to 3 tiles, no kind three times.
    void CheatForTileReturnBooster();
    // The pre-level Thunder: strikes up to five kinds, holding input until its last strike.
    void DoThunderThing();
    // A Mini Lighting tile was used (it has left the board): strikes one kind.
    void DoMiniLighting();
    // Pulls up to five kinds off the board with the scene's magnet (no level step calls it).
    void DoMagnetThing();
    // Whether a hinted triple can still fit in the holder (the Hint button's usable flag).
    bool CanHint() const;
    // Sends one triple to the holder. Chooses first: false, with touch given back, when no tile
    // could be sent (the screen then keeps the booster).
    bool OnHint();
    engine::Routine IOnHint(TileList chosen);
    // The Hint's search, from the step (includeLinkedObject, numberOfPair) on through the fixed
    // sequence (false, 2), (true, 2), (false, 1), (true, 1), (false, 0), (true, 0).
    TileList FindObjectsForHint(bool includeLinkedObject, int numberOfPair) const;
    // The first board tile (spawn order) of the kind, not held nor flying to the holder, not
    // linked unless allowed, not excluded.
    DragableObject* FindAvailableObject(const TileList& exceptDragableObjects,
                                        bool includeLinkedObject,
                                        const std::string& objectUniqueID) const;
    int SameUniqueIDInHoldObjects(const std::string& uniqueID) const;
    static bool IsHiddenObject(const DragableObject* tile);
    static bool IsLinkedObject(const DragableObject* tile);
    static bool IsSpecialObject(const DragableObject* tile);
    // At every level start and restore: whether the auto hint runs in this level.
    void CheckAndInitAutoHintConfig();
    // Lifts the tiles of one triple that fits in the holder, without taking them.
    void AutoHintRoutine();
    TileList FindObjectsForAutoHint(bool includeLinkedObject, int numberOfPair);
    DragableObject* FindAvailableObjectForAutoHint(const TileList& exceptDragableObjects,
                                                   bool includeLinkedObject,
                                                   const std::string& objectUniqueID) const;
    // Simulates the holder: false when the triple (with the partners linked tiles drag along)
    // would fill it without a match.
    bool CheckValidHint(const TileList& listForHint) const;
    // One frame of the idle countdown of the auto hint.
    void AutoHintStep(float deltaTime);
    DragableObject* SpawnMiniBoosterTile(MiniBoosterType type);
    // On the levels that introduce a mini booster: five of its tiles join the board.
    void SpawnMiniBoosterIntroduction();
    // The basket's mini boosters for the player's points, thrown onto the board.
    engine::Routine DeliverBasket();

private:
    GameManager& r_;
};
