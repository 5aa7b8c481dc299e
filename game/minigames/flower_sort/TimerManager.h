#pragma once
// The flower-sort level's countdown. Init makes StartCountdownTime a subscriber of the
// tutorial-done event; the reset takes it off again.
//
// Not built yet: the countdown routine and its counter. Until it is, a started countdown only
// marks itself running: the seconds do not go down and the level does not end by time.
#include <memory>
#include <vector>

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

    // Started since the last reset.
    bool IsCountingDown() const { return _counting; }

private:
    void LeaveDoneEvent();

    std::shared_ptr<PlayerDataDto> _playerLocalData;
    bool _counting = false;
    std::vector<int> _subscriptions;
};

}  // namespace MiniGames::M02FS
