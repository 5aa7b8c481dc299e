/*
 * Passes the host's calls and the in-game buttons on to the game's managers, and keeps the current
 * level number between boots. Load sets that number and starts the first boot; restart and next
 * level go through a reset and boot from its callback. Results and pauses travel the other way, to
 * the host's delegate if there is one.
 */
#include "game/minigames/flower_sort/Mini02FlowerSort.h"

#include "engine/core/Bound.h"
#include "engine/core/Text.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/flower_sort/AudioClipSource.h"
#include "game/minigames/flower_sort/AudioManager.h"
#include "game/minigames/flower_sort/EndGameManager.h"
#include "game/minigames/flower_sort/GameBootManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"

namespace MiniGames::M02FS {

void Mini02FlowerSort::SetCanvas(engine::ui::Canvas* canvas) { _canvas = canvas; }

void Mini02FlowerSort::Load(MiniGameData data) {
    MiniGame::Load(data);
    if (engine::ui::Canvas* c = _canvas.get()) {
        c->overrideSorting = true;
        c->sortingOrder = canvasSortOrder;
    }
    _data = std::move(data);
    // Without a "level" key the number already held stays. Text that can't be parsed gives 0,
    // which the check below raises to 1, as it does "-3".
    if (auto it = _data.find("level"); it != _data.end()) {
        int parsed = 0;
        _level = engine::Text::ParseInt(it->second, parsed) ? parsed : 0;
    }
    if (_level < 1) _level = 1;
    GameBootManager::I()->StartBootFlowerSort(_level);
    if (delegate) delegate->IMiniGame_SetActiveLoading(false);
}

// Clears the pause flag that OnPauseBtnClick sets.
void Mini02FlowerSort::ResumeGame() { PlayerDataManager::I()->SetPauseGame(false); }

void Mini02FlowerSort::ReviveGame() { EndGameManager::I()->RecoverWhenRevive(); }

void Mini02FlowerSort::RestartGame() {
    GameBootManager::I()->FlowerSortResetAll(
        engine::Bound(this, [this](bool) { GameBootManager::I()->StartBootFlowerSort(_level); }));
}

void Mini02FlowerSort::ExitGame() { GameBootManager::I()->FlowerSortResetAll(); }

void Mini02FlowerSort::OnPauseBtnClick() {
    if (GameTutorialManager::I()->IsDuringTutor()) return;
    AudioManager::I()->PlaySound(AudioClipSource::btnClick);
    // The game is paused even when no delegate is there to be told.
    PlayerDataManager::I()->SetPauseGame(true);
    if (delegate) delegate->IMiniGame_PauseGame();
}

void Mini02FlowerSort::OnNextLevelBtnClick() {
    GameBootManager::I()->FlowerSortResetAll(engine::Bound(this, [this](bool) {
        // Counted up inside the callback, so the level number stays the old one until the reset
        // calls back.
        ++_level;
        GameBootManager::I()->StartBootFlowerSort(_level);
    }));
}

void Mini02FlowerSort::EndGame(bool isWin) {
    if (delegate) delegate->IMiniGame_EndGame(isWin);
}

}  // namespace MiniGames::M02FS
