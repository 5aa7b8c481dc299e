#pragma once
// The one door through which tests (and the benchmarks) arrange the level runner's state and read
// what it keeps to itself. Readers carry the runner's own field names; arranging goes through
// named steps, so a test says what situation it sets up.
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"

namespace testing_support {

struct RunnerProbe {
    explicit RunnerProbe(GameManager* r) : runner(*r) {}
    explicit RunnerProbe(GameManager& r) : runner(r) {}

    // ---- arranging ----
    // A tile joins the board list (the spawners' lists are the board in play).
    void AddToBoard(DragableObject* tile) const { runner.dragableObjects.push_back(tile); }
    void SetBoard(GameManager::TileList tiles) const { runner.dragableObjects = std::move(tiles); }
    // A tile sits in the holder without the flight there.
    void PutInHolder(DragableObject* tile) const { runner.holdObjects.push_back(tile); }
    // The holder keeps its first count tiles.
    void KeepHeld(std::size_t count) const { runner.holdObjects.resize(count); }
    void AddWeeklyTile(DragableObject* tile) const {
        runner.weeklyChallengeDragableObjects.push_back(tile);
    }
    // The 8th slot opens (or closes) without the booster.
    void SetExtraBoxOpen(bool open) const { runner._isExtraBoxActive = open; }
    void SetLevel(int levelIndex) const { runner.currentLevel = levelIndex; }
    void SetPairCount(int triples) const { runner.pairCount = triples; }
    void SetSpawning(bool spawning) const { runner.isSpawning = spawning; }
    void SetComplete(bool complete) const { runner.isComplete = complete; }
    void SetOutOfBox(bool full) const { runner.isOutOfBox = full; }
    void SetTouchDisabled(bool disabled) const { runner.disableTouch = disabled; }
    void SetLastAdContainerId(std::string id) const { runner.lastAdContainerId = std::move(id); }
    // As for a new runner: the auto-hint settings are read again at the next level start.
    void ForgetAutoHintConfig() const { runner._autoHintConfigRead = false; }
    // The booster row and the holders hide until the next layout, as before a lesson board.
    void HideBoostersUntilLayout() const { runner.HideAllBoostersWaitingForCalculation(); }

    // ---- reading ----
    // The runner's pure rules.
    static int CollectibleInsertIndex(int size) {
        return GameManager::CollectibleInsertIndex(size);
    }
    static float ComputeRatioScale(float screenWidth, float screenHeight) {
        return GameManager::ComputeRatioScale(screenWidth, screenHeight);
    }
    // Where a weekly-challenge tile's flight ends.
    engine::Vec3 CollectWCObjectTarget() const { return runner.CollectWCObjectTarget(); }
    bool isOutOfBox() const { return runner.isOutOfBox; }
    // What the camera shows between the top bar and the holder, as the walls were last laid out.
    const PlayArea& VisibleArea() const { return runner.VisibleArea(); }
    // What a tap at the pointer would take now, as the runner picks it.
    engine::GameObject* ClickedObject() const { return runner.GetClickedObject(); }
    bool isComplete() const { return runner.isComplete; }
    engine::GameObject* magnet() const { return runner.Magnet.get(); }
    bool isTutorialBooster() const { return runner.isTutorialBooster; }
    bool isStartTutorial() const { return runner.isStartTutorial; }
    bool isWaitingToHolderTime() const { return runner.isWaitingToHolderTime; }
    bool _enableAutoHint() const { return runner._enableAutoHint; }
    bool _autoHintConfigRead() const { return runner._autoHintConfigRead; }
    bool isFirstUpdateBoosterPosition() const { return runner.isFirstUpdateBoosterPosition; }
    bool isFirstUpdateBooster_RemoveAdsState() const {
        return runner.isFirstUpdateBooster_RemoveAdsState;
    }
    int tutorialIndex() const { return runner.tutorialIndex; }
    int _playCountOnThisSession() const { return runner._playCountOnThisSession; }
    engine::LayerMask layerMask() const { return runner.layerMask; }
    float ratioScale() const { return runner.ratioScale; }
    float _triCalculatorComboBarPos7() const { return runner._triCalculatorComboBarPos7; }
    float _triCalculatorComboBarPos8() const { return runner._triCalculatorComboBarPos8; }
    float _triCalculatorDistantPos7() const { return runner._triCalculatorDistantPos7; }
    float _triCalculatorDistantPos8() const { return runner._triCalculatorDistantPos8; }
    engine::Vec3 screenBounds() const { return runner.screenBounds; }
    engine::Vec3 _WCFakePositionInWorld() const { return runner._WCFakePositionInWorld; }
    const std::string& lastAdContainerId() const { return runner.lastAdContainerId; }
    const std::string& _tutorialFirstTileUniqueID() const {
        return runner._tutorialFirstTileUniqueID;
    }
    engine::GameObject* target() const { return runner.target.get(); }
    DragableObject* currentSelectedDragableObject() const {
        return runner.currentSelectedDragableObject.get();
    }
    const std::vector<GameManager::RemoveEntry>& WaitingToRemoveList() const {
        return runner.WaitingToRemoveList;
    }
    const GameManager::TileList& weeklyChallengeDragableObjects() const {
        return runner.weeklyChallengeDragableObjects;
    }
    const GameManager::TileList& autoHintObjectList() const { return runner.autoHintObjectList; }
    const std::array<engine::Ref<BoxManager>, 2>& BoxManagers() const { return runner.BoxManagers; }
    // The marker of the top bar's lower edge on the level canvas.
    const engine::RectTransform* TopBarMarker() const { return runner.InGameFakeTopLimit.get(); }
    const std::vector<engine::Ref<engine::RectTransform>>& InGameBoosters() const {
        return runner.InGameBoosters;
    }
    engine::ParticleSystem* ExtraBoxParticle() const { return runner.ExtraBoxParticle.get(); }
    ::GameModeController* _defaultGameModeController() const {
        return runner._defaultGameModeController.get();
    }

    GameManager& runner;
};

}  // namespace testing_support
