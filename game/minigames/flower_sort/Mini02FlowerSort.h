#pragma once
// The flower-sort game's root, loaded by the mini-game host: Load boots the level the host
// asks for ("level", 1 when missing, not a number or below 1), restart and next level reset
// and boot again, exit resets only (the host then destroys the game). The in-game pause button
// pauses the game and opens the shell's pause panel, except during the first-play tutorial.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/host/MiniGame.h"

namespace MiniGames::M02FS {

class Mini02FlowerSort : public MiniGame {
public:
    void SetCanvas(engine::ui::Canvas* canvas);

    void Load(MiniGameData data) override;
    void ResumeGame() override;
    void ReviveGame() override;
    void RestartGame() override;
    void ExitGame() override;

    void OnPauseBtnClick();
    void OnNextLevelBtnClick();
    void UpdateMiniGameLocalLevel(int level) { _level = level; }
    void EndGame(bool isWin);

    const MiniGameData& data() const { return _data; }
    engine::ui::Canvas* canvas() const { return _canvas.get(); }
    int level() const { return _level; }

private:
    MiniGameData _data;
    engine::Ref<engine::ui::Canvas> _canvas;
    int _level = 1;
};

}  // namespace MiniGames::M02FS
