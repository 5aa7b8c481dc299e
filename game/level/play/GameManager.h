#pragma once
// The level runner's board: the game-mode controllers it drives, the triples still on the
// board, and the routine that spawns a level's board. It lives on the runner's object beside
// GameManager (runner/GameManager.h) and joins that class when the level flow does.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/Singleton.h"
#include "game/level/content/GameModeController.h"

class DragableObject;

class GameManagerBoard : public AFramework::SingletonMono<GameManagerBoard> {
public:
    using TileList = ::GameModeController::TileList;

    // The main mode's controller, set up with the scene.
    engine::Ref<::GameModeController> _defaultGameModeController;
    engine::Ref<::GameModeController> _currentGameModeController;
    // Triples still to be matched on the board.
    int pairCount = 0;

    // The board of this runner if there is one; never creates one.
    static GameManagerBoard* Existing();

    // Takes the default controller as the current one.
    void Awake() override;

    ::GameModeController* GameModeController() const { return _currentGameModeController.get(); }
    void ResetMainGameModeController() { _currentGameModeController = _defaultGameModeController; }
    void SetGameModeController(::GameModeController* controller) { _currentGameModeController = controller; }
    bool IsMainGameModeController() const;

    // The level-start routine: asks the current mode and its spawner for the board of
    // `objectCount` triples (the spawner's own count wins when it has one) and pours it out.
    engine::Routine SpawnDragableObject(int objectCount);
    // Shuffles the first third, the second third and the rest of the list each in place.
    static void Shuffle(TileList& tiles);

    // The tiles of the board spawned last, in the order they were placed.
    const TileList& Tiles() const { return _tiles; }

private:
    TileList _tiles;
};
