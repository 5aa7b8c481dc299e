#pragma once
// What the UI shell around a mini-game asks of the host.
namespace MiniGames {

class IMiniGameUI {
public:
    virtual ~IMiniGameUI() = default;
    virtual void IMiniGameUI_ResumeGame() = 0;
    virtual void IMiniGameUI_ReviveGame() = 0;
    virtual void IMiniGameUI_RestartGame() = 0;
    virtual void IMiniGameUI_ExitGame() = 0;
};

}  // namespace MiniGames
