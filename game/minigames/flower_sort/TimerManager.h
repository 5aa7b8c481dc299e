#pragma once
// The flower-sort level's countdown: one pass a second, the HUD's counter showing the seconds
// left; paused seconds, the seconds after a win and the tutorial's do not count. At 0 the level
// is lost. Init makes StartCountdownTime a subscriber of the tutorial-done event; the reset
// takes it off again and stops a running count within a second, without a result.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/minigames/flower_sort/PlayerDataDto.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class TimerManager : public Singleton<TimerManager> {
public:
    void Init();
    void StartCountdownTime();
    // A continue after a loss: 60 more seconds.
    void RecoverTimerWhenRevive();
    void ResetAll();
    void OnDisable() override;

    // A countdown runs and no reset has stopped it.
    bool IsCountingDown() const { return IsRoutineRunning(_countdown) && !_isReset; }

private:
    engine::Routine C_CountDownTime();
    void LeaveDoneEvent();

    std::shared_ptr<PlayerDataDto> _playerLocalData;
    bool _isReset = false;
    engine::RoutineHandle _countdown{};
    std::vector<int> _subscriptions;
};

}  // namespace MiniGames::M02FS
