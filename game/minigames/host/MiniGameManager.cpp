/*
 * Runs one mini-game at a time between its root component and the UI shell, and stores the level
 * reached in each game. Load creates the game from its path entry, retires the previous one and
 * passes the load data to both sides. Calls from the game go on to the UI and calls from the UI go
 * on to the game, with music stopped or replayed on the way. Levels live in a per-engine cache
 * indexed by game id and are written back whenever they change.
 */
#include "game/minigames/host/MiniGameManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/host/MiniGameAudioManager.h"
#include "game/minigames/host/MiniGameLevelText.h"
#include "game/minigames/host/MiniGameUtilities.h"

namespace MiniGames {

namespace {

struct LevelCache {
    std::u16string levels;
};

std::u16string& Cache() {
    // An empty cache is taken as not yet read, so the settings are decoded again on each call
    // until there is at least one entry.
    std::u16string& levels = engine::PerEngine<LevelCache>().levels;
    if (levels.empty())
        levels = MiniGameLevelText::Decode(
            engine::PlayerPrefs::GetString(MiniGameManager::kLevelsKey, ""));
    return levels;
}

void Store(const std::u16string& levels) {
    engine::PlayerPrefs::SetString(MiniGameManager::kLevelsKey, MiniGameLevelText::Encode(levels));
}

}  // namespace

// A UI that was assigned before Start still needs its Delegate link.
void MiniGameManager::Start() {
    if (miniGameUI) SetMiniGameUI(miniGameUI.get());
}

void MiniGameManager::SetMiniGameUI(MiniGameUI* ui) {
    miniGameUI = ui;
    if (ui) ui->Delegate = this;
}

void MiniGameManager::SetMiniGame(MiniGame* game) {
    miniGame = game;
    if (game) game->delegate = this;
}

void MiniGameManager::Load(MiniGameData data) {
    if (isLoadingMinigame) {
        engine::Log::Error("Load Minigame blocked because call too fast (limit 2s)");
        return;
    }
    int index = -1;
    auto it = data.find("game_index");
    if (it == data.end() || !engine::Text::ParseInt(it->second, index)) {
        engine::Log::Error("MiniGameManager - Load without a game index");
        index = -1;
    }
    // Neither the game nor the UI gets the index; the remaining values reach both.
    data.erase("game_index");

    if (index >= 0 && index < static_cast<int>(miniGamePaths.size())) {
        const MiniGamePath& entry = miniGamePaths[static_cast<size_t>(index)];
        auto prefab = engine::Resources::Load<engine::Prefab>(entry.Path);
        engine::GameObject* go =
            prefab && *prefab ? engine::GameObject::Instantiate(*prefab, &transform()) : nullptr;
        MiniGame* game = go ? go->GetComponent<MiniGame>() : nullptr;
        if (go && !game) {
            engine::Log::Error("MiniGameManager - ", entry.Path, " holds no mini-game");
            engine::GameObject::Destroy(go);
        }
        if (game) {
            // The old game leaves only once the new one exists, so a failed load keeps it running.
            // It must also leave before the new game's Load, which replaces the audio system that
            // remembers the music to stop.
            if (miniGame) IMiniGameUI_ExitGame();
            // Linked before Load so that the game can already call its delegate while loading.
            SetMiniGame(game);
            game->Load(data);
            // Set after a successful load only, so a failed one can be retried at once. The timer
            // runs on real time, and an earlier one is killed so that it cannot lift the new guard
            // early.
            isLoadingMinigame = true;
            _loadGuard.Kill();
            _loadGuard = engine::Tweens::DelayedCall(this, kLoadGuardSeconds, [this] {
                             isLoadingMinigame = false;
                         }).Clock(engine::TweenClock::Real);
            MiniGameUtilities::SetGameId(entry.GameId);
        } else if (!go) {
            engine::Log::Error("MiniGameManager - no template at ", entry.Path);
        }
    } else {
        engine::Log::Error("MiniGameManager - no mini-game at index ", index);
    }
    // Reached even when no game was created; just the guard above keeps the UI from being loaded.
    if (miniGameUI) miniGameUI->Load(data);
}

void MiniGameManager::IMiniGame_EndGame(bool isComplete) {
    if (miniGameUI) miniGameUI->EndGame(isComplete);
}

void MiniGameManager::IMiniGame_PauseGame() {
    MiniGameAudioManager::StopMusic();
    if (miniGameUI) miniGameUI->PauseGame();
}

void MiniGameManager::IMiniGame_SetActiveLoading(bool isActive) {
    if (miniGameUI) miniGameUI->SetActiveLoading(isActive);
}

void MiniGameManager::IMiniGameUI_ResumeGame() {
    // PauseGame stopped the music but its name is still remembered, so it starts again before the
    // game resumes.
    MiniGameAudioManager::ReplayLastMusic();
    if (miniGame) miniGame->ResumeGame();
}

void MiniGameManager::IMiniGameUI_ReviveGame() {
    if (miniGame) miniGame->ReviveGame();
}

void MiniGameManager::IMiniGameUI_RestartGame() {
    if (miniGame) miniGame->RestartGame();
}

void MiniGameManager::IMiniGameUI_ExitGame() {
    MiniGameAudioManager::StopMusic();
    if (!miniGame) return;
    // The raw pointer is kept for the calls below, while the miniGame reference shows whether the
    // object still exists after ExitGame.
    MiniGame* game = miniGame.get();
    game->ExitGame();
    // ExitGame may have destroyed the game itself.
    if (miniGame) engine::GameObject::Destroy(&game->gameObject());
    miniGame = nullptr;
}

const std::u16string& MiniGameManager::allLevelOfMiniGame() { return Cache(); }

void MiniGameManager::SetupLevelOfMiniGameIfNeeded(int gameID) {
    std::u16string& levels = Cache();
    // Known games and negative ids end here. With 2 entries and id 4, the list grows to 5: the
    // first two levels stay and entries 2 to 4 get levelStart.
    if (gameID < static_cast<int>(levels.size())) return;
    levels.resize(static_cast<size_t>(gameID) + 1, static_cast<char16_t>(levelStart));
    Store(levels);
    engine::Log::Info("MiniGameManager - level store grown to ", levels.size(), " games");
}

// Reading can write too: an unknown id grows the store first. A stored 0 is reported as level 1.
int MiniGameManager::GetLevelOfMiniGame(int gameID) {
    if (gameID < 0) return levelStart;
    SetupLevelOfMiniGameIfNeeded(gameID);
    const int level = std::max(static_cast<int>(Cache()[static_cast<size_t>(gameID)]), 1);
    engine::Log::Info("MiniGameManager - GetLevelOfMiniGame ", gameID, ": ", level);
    return level;
}

void MiniGameManager::SetLevelOfMiniGame(int gameID, int level) {
    if (gameID < 0) return;
    // A level has to fit in one 16-bit unit. 65534 is the highest one kept; from 65535 on, the
    // game goes back to levelStart. Anything below 1 is stored as 1.
    if (level >= 65535) level = levelStart;
    SetupLevelOfMiniGameIfNeeded(gameID);
    // Fetched after the growth above, so that the index is within the list.
    std::u16string& levels = Cache();
    levels[static_cast<size_t>(gameID)] = static_cast<char16_t>(std::max(level, 1));
    Store(levels);
    engine::Log::Info("MiniGameManager - SetLevelOfMiniGame ", gameID, ": ", level);
}

}  // namespace MiniGames
