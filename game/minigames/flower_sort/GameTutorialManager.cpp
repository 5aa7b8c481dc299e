#include "game/minigames/flower_sort/GameTutorialManager.h"

#include "engine/core/PerEngine.h"
#include "game/core/NotBuilt.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"

namespace MiniGames::M02FS {

namespace {
struct DoneEvent {
    engine::ui::UiEvent<> event;
};
}  // namespace

engine::ui::UiEvent<>& GameTutorialManager::IsDoneTutorialAction() {
    return engine::PerEngine<DoneEvent>().event;
}

void GameTutorialManager::Init() {
    _gameConfig = ResourceLoadManager::I()->gameConfig;
    const auto& record = PlayerDataManager::I()->PlayerLocalData();
    const bool firstPlay =
        _gameConfig.isShowGameTutorial && record && !record->isDoneTutorialBefore;
    if (firstPlay)
        NotBuilt(
            "GameTutorialManager - the first-play tutorial's item, hand and steps (the level "
            "plays as one without it; the tutorial flag stays unset)");
    _tutorialStep = 0;
    IsDoneTutorialAction().Invoke();
}

void GameTutorialManager::OnStartTutorial() {
    _tutorialStep = 1;
    _isDuringTutor = true;
    PlayerDataManager::I()->SetPauseGame(true);
}

void GameTutorialManager::ShowSecondStepTutorial() {
    NotBuilt("GameTutorialManager - the tutorial's second step (the tutorial ends at once)");
    OnIsDoneTutorial();
}

void GameTutorialManager::OnIsDoneTutorial() {
    _isDuringTutor = false;
    PlayerDataManager* player = PlayerDataManager::I();
    if (const auto& record = player->PlayerLocalData()) record->isDoneTutorialBefore = true;
    player->SavePlayerTutorialData();
    player->SetPauseGame(false);
    IsDoneTutorialAction().Invoke();
}

void GameTutorialManager::ResetAll() { _isDuringTutor = false; }

}  // namespace MiniGames::M02FS
