/*
 * Runs a level's start and reset as routines spread over several frames, and changes the speed and
 * pause state of tweens that other classes hand in. The boot goes from the level data to the grid,
 * the player record and the HUD, then to the countdown, tutorial and belt, since later steps read
 * what earlier ones set. The tween lists hold handles only: clearing them stops no tween, so
 * ending one is left to its owner.
 */
#include "game/minigames/flower_sort/GameBootManager.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/minigames/flower_sort/AudioManager.h"
#include "game/minigames/flower_sort/ConstHandler.h"
#include "game/minigames/flower_sort/EndGameManager.h"
#include "game/minigames/flower_sort/FirstLineMove.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GlobalUIManager.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/JsonReader.h"
#include "game/minigames/flower_sort/NextItemsSpawnManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/flower_sort/RotateWheelsAnimation.h"
#include "game/minigames/flower_sort/TimerManager.h"
#include "game/minigames/host/MiniGameAudioManager.h"

namespace MiniGames::M02FS {

void GameBootManager::SetConveyorParts(FirstLineMove* firstLineMove,
                                       RotateWheelsAnimation* wheels) {
    _firstLineMove = firstLineMove;
    _rotateWheelsAnimation = wheels;
}

// The level goes into a member because the routine reads it a frame later.
void GameBootManager::StartBootFlowerSort(int expectedLevel) {
    _expectedLevel = expectedLevel;
    StartRoutine(C_DoInitialize());
}

engine::Routine GameBootManager::C_DoInitialize() {
    co_await engine::Wait::NextFrame();
    JsonReader::I()->ReadJsonFromFile();
    // Handles from the previous level go first, as the Init calls below add new ones.
    ResetTweenLists();
    ResourceLoadManager::I()->LoadResourceFromAsset(_expectedLevel);
    AudioManager::I()->PlayMusicSound();
    co_await engine::Wait::NextFrame();

    GridManager::I()->Init();
    auto gridLoaded = [] { return GridManager::I()->IsGridLoaded(); };
    // The boot waits here with no time limit; the tutorial later asks the grid for its basket.
    co_await engine::Wait::Until(gridLoaded);

    PlayerDataManager* player = PlayerDataManager::I();
    // Must come before the test below, which reads the player record through its pointer.
    player->Init();
    GlobalUIManager::I()->Init();
    // A first play of a tutorial level starts at once (the tutorial explains the goal); any
    // other level first shows its mission for 2 s.
    const bool firstTutorial = ResourceLoadManager::I()->gameConfig.isShowGameTutorial &&
                               !player->PlayerLocalData()->isDoneTutorialBefore;
    if (!firstTutorial) co_await engine::Wait::Seconds(2);

    TimerManager::I()->Init();
    // EndGameManager lowers the blocker and the tutorial's Init then raises it for a first play;
    // the other way round, touches would reach the game before the tutorial item arrives.
    EndGameManager::I()->Init();
    GameTutorialManager::I()->Init();
    _rollbackSubscriptions.push_back(GameTutorialManager::IsDoneTutorialAction().AddListener(
        this, [this] { RollbackTweenSpeed(); }));
    if (FirstLineMove* line = _firstLineMove.get()) line->Init();
    if (RotateWheelsAnimation* wheels = _rotateWheelsAnimation.get()) wheels->Init();
    NextItemsSpawnManager::I()->Init();
    co_await engine::Wait::NextFrame();
}

void GameBootManager::FlowerSortResetAll(std::function<void(bool)> isDoneReset) {
    StartRoutine(C_ResetAll(std::move(isDoneReset)));
}

engine::Routine GameBootManager::C_ResetAll(std::function<void(bool)> isDoneReset) {
    ResetTweenLists();
    PlayerDataManager* player = PlayerDataManager::I();
    player->SetIsWin(false);
    player->SetPauseGame(false);
    GameTutorialManager::I()->ResetAll();
    GlobalUIManager::I()->ResetAll();
    GridManager::I()->ResetAll();
    NextItemsSpawnManager::I()->ResetAll();
    EndGameManager::I()->ResetAll();
    if (FirstLineMove* line = _firstLineMove.get()) line->ResetAll();
    TimerManager::I()->ResetAll();
    MiniGameAudioManager::StopMusic();
    co_await engine::Wait::NextFrame();
    if (isDoneReset) isDoneReset(true);
}

// At a scale of 1.5 a 14 s crossing takes about 9.3 s.
void GameBootManager::BoostTweenSpeedAtBegin(engine::TweenHandle tween) {
    if (engine::Tween* t = tween.Get()) t->TimeScale(ConstHandler::SpeedBoostAtBegin);
    _boostSpeedTweenList.push_back(tween);
}

void GameBootManager::RollbackTweenSpeed() {
    for (const engine::TweenHandle& tween : _boostSpeedTweenList)
        if (engine::Tween* t = tween.Get()) t->TimeScale(1);
    _boostSpeedTweenList.clear();
}

// A tween added while the game is paused is not paused by this; it waits for the next
// PauseAllTweenInList.
void GameBootManager::AddTweenToPauseList(engine::TweenHandle tween) {
    _pauseTweenList.push_back(tween);
}

// Called when a tween finishes, so the list doesn't gather ended handles; a handle that is not in
// the list changes nothing.
void GameBootManager::RemoveTweenFromPauseList(engine::TweenHandle tween) {
    auto it = std::find(_pauseTweenList.begin(), _pauseTweenList.end(), tween);
    if (it != _pauseTweenList.end()) _pauseTweenList.erase(it);
}

void GameBootManager::PauseAllTweenInList() {
    for (const engine::TweenHandle& tween : _pauseTweenList) tween.Pause();
}

void GameBootManager::ResumeAllTweenInList() {
    for (const engine::TweenHandle& tween : _pauseTweenList) tween.Play();
}

void GameBootManager::ResetTweenLists() {
    _boostSpeedTweenList.clear();
    _pauseTweenList.clear();
}

void GameBootManager::GameSetup() {
    engine::Application::SetTargetFrameRate(60);
    // One finger means one drag at a time, which suits the single TempDragController that the belt
    // items share.
    engine::Input::SetMultiTouchEnabled(false);
}

// The listeners capture this manager while the event belongs to the engine, so they go when the
// manager is disabled; the next boot adds a new one.
void GameBootManager::OnDisable() {
    for (int id : _rollbackSubscriptions)
        GameTutorialManager::IsDoneTutorialAction().RemoveListener(id);
    _rollbackSubscriptions.clear();
}

}  // namespace MiniGames::M02FS
