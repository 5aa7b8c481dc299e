#pragma once
// Starts a flower-sort level: the boot routine reads the level list, builds the level's
// configuration, starts the music and the grid, waits for the grid, sets up the level state and
// the HUD, and then (at once on a first play of a tutorial level, else 2 s later) the countdown,
// the end, the tutorial and the conveyor. The reset routine clears every manager for a restart,
// the next level or the exit.
//
// It also keeps two lists of tweens: the ones paused and resumed with the game, and the ones
// sped up until the first-play tutorial ends.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace engine {
class Routine;
}

namespace MiniGames::M02FS {

class FirstLineMove;
class RotateWheelsAnimation;

class GameBootManager : public Singleton<GameBootManager> {
public:
    // The belt's line and its wheels, which are not singletons.
    void SetConveyorParts(FirstLineMove* firstLineMove, RotateWheelsAnimation* wheels);

    void StartBootFlowerSort(int expectedLevel);
    // The reset; isDoneReset, when given, gets true a frame after the managers were cleared.
    void FlowerSortResetAll(std::function<void(bool)> isDoneReset = nullptr);

    void BoostTweenSpeedAtBegin(engine::TweenHandle tween);
    // Every sped-up tween back to its normal speed; the list is emptied.
    void RollbackTweenSpeed();
    void AddTweenToPauseList(engine::TweenHandle tween);
    void RemoveTweenFromPauseList(engine::TweenHandle tween);
    void PauseAllTweenInList();
    void ResumeAllTweenInList();
    // Empties both lists, the tweens left as they are.
    void ResetTweenLists();
    // 60 frames a second, one finger.
    void GameSetup();

    int expectedLevel() const { return _expectedLevel; }
    const std::vector<engine::TweenHandle>& boostSpeedTweenList() const {
        return _boostSpeedTweenList;
    }
    const std::vector<engine::TweenHandle>& pauseTweenList() const { return _pauseTweenList; }

    void OnDisable() override;

protected:
    void OnSingletonAwake() override { GameSetup(); }

private:
    engine::Routine C_DoInitialize();
    engine::Routine C_ResetAll(std::function<void(bool)> isDoneReset);

    engine::Ref<FirstLineMove> _firstLineMove;
    engine::Ref<RotateWheelsAnimation> _rotateWheelsAnimation;
    int _expectedLevel = 1;
    std::vector<engine::TweenHandle> _boostSpeedTweenList;
    std::vector<engine::TweenHandle> _pauseTweenList;
    // RollbackTweenSpeed's subscriptions to the tutorial-done event, one per boot.
    std::vector<int> _rollbackSubscriptions;
};

}  // namespace MiniGames::M02FS
