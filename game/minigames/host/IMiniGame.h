#pragma once
// What a running mini-game asks of its host.
namespace MiniGames {

class IMiniGame {
public:
    virtual ~IMiniGame() = default;
    virtual void IMiniGame_EndGame(bool isComplete) = 0;
    virtual void IMiniGame_PauseGame() = 0;
    virtual void IMiniGame_SetActiveLoading(bool isActive) = 0;
};

}  // namespace MiniGames
