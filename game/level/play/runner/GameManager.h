#pragma once
// The level runner of the game scene: the board, the holder and the pointer of one level, its
// start, spawn and end, the play field and the in-level layout of the holder and the booster
// row. Its parts, each a class it owns, do the rest: the holder and matching (RunnerHolder), the
// clock and counters (RunnerClock), the boosters and hints (RunnerBoosters), the level-in-progress
// save (LevelSaver) and the lessons (LevelLessons).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"
#include "game/ads/AdsType.h"
#include "game/core/base/Singleton.h"
#include "game/level/content/AutoHintConfigClass.h"
#include "game/level/play/boosters/BoosterType.h"
#include "game/level/play/boosters/ExtraBoxState.h"
#include "game/level/play/runner/HolderRules.h"
#include "game/level/play/runner/LevelLessons.h"
#include "game/level/play/runner/LevelSaver.h"
#include "game/level/play/runner/PlayArea.h"
#include "game/level/play/runner/RunnerBoosters.h"
#include "game/level/play/runner/RunnerClock.h"
#include "game/level/play/runner/RunnerHolder.h"
#include "game/level/play/tiles/LevelBoard.h"
#include "game/level/play/tiles/MiniBoosterType.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class Rigidbody;
class ParticleSystem;
class Prefab;
namespace ui {
class Image;
}
}  // namespace engine
namespace DataTable {
class ObjectData;
}
class BoxManager;
class BurstBasketInGame;
class ClockController;
class DragableObject;
class GameModeController;
class PlaneManager;
namespace QVXGameEvent::WeeklyChallenge {
class WeeklyChallengeGameEvent;
}
using WeeklyChallengeGameEvent = QVXGameEvent::WeeklyChallenge::WeeklyChallengeGameEvent;
class LevelScene;
namespace testing_support {
struct RunnerProbe;
}

class GameManager : public AFramework::SingletonMono<GameManager>, public LevelBoard {
public:
    using TileList = std::vector<engine::Ref<DragableObject>>;
    using HolderEntry = RunnerHolder::HolderEntry;
    using RemoveEntry = RunnerHolder::RemoveEntry;

    static constexpr float DRAGABLE_HEIGHT = 3.5f;
    static constexpr int kHolderCapacity = 7;
    static constexpr int kHolderCapacityExtraBox = 8;
    // The holder display is worked out in this many slots.
    static constexpr int kHolderWorkSlots = 20;
    static constexpr float kRayLength = 20;
    static constexpr float kPickRadius = 0.3f;
    // The physics of a board of tiles (set when the runner wakes). Only a tile moving faster
    // than 1 unit or 2 radians a second wakes a resting one it touches: slower, it is a tile
    // settling, and waking on that spread each take through most of a poured heap. A tile slow
    // for 0.15 s rests: the tiles a take stirs stop costing a step sooner, and a heap woken
    // whole afterwards sags no more than after a longer wait.
    static constexpr engine::SettleSettings kTileSettle{0.15f, 0.3f, 0.15f, 1.0f, 2.0f};
    static constexpr int kTileSolverIterations = 10;
    // A restored tile whose centre has something else within this distance rests on it.
    static constexpr float kRestProbeRadius = 0.3f;
    // From a triple forming until its match starts: the screens refuse pause, shops, boosters.
    static bool& disablePause;

    // Raised as a level's board starts to spawn; the in-level screen shows its event widgets.
    static engine::ui::UiEvent<>& BoardSpawning();

    // The runner of the loaded scenes if there is one; never creates one.
    static GameManager* Existing();

    // The active game mode; the scene default is the classic mode.
    engine::Ref<::GameModeController> GameModeController;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;

    // Scene objects the other parts of the level reach through the runner.
    engine::Camera* GetCameraMain() const;
    // A world point on the level canvas (none without the canvas or the camera).
    std::optional<engine::Vec2> ToLevelCanvas(engine::Vec3 world) const;
    // The canvas that ToLevelCanvas measures in.
    const engine::RectTransform* GetLevelCanvas() const { return StateGameRectTransform.get(); }
    const engine::Transform* GetTopBoundary() const { return TopBoundary.get(); }
    const engine::Transform* GetBotBoundary() const { return BotBoundary.get(); }
    const engine::Transform* GetLeftBoundary() const { return LeftBoundary.get(); }
    const engine::Transform* GetRightBoundary() const { return RightBoundary.get(); }

    const std::vector<engine::Ref<DragableObject>>& DragableObjects() const {
        return dragableObjects;
    }
    int CurrentLevel() const override { return currentLevel; }
    bool IsSpawning() const { return isSpawning; }
    bool DisableTouch() const { return disableTouch; }
    // Whether the board takes a tap now: no popup, level end, board spawn, lesson hold or
    // connectivity popup shuts the runner's input.
    bool TakesBoardTaps() const;
    bool IsStarted() const { return isStarted; }
    void IsStarted(bool v) { isStarted = v; }
    bool IsMainGameModeController() const;
    bool IsHeld(const DragableObject* tile) const override;
    bool IsOnBoard(const DragableObject* tile) const;

    // Level flow.
    void StartNewLevel();
    // Closes every popup and begins the current level without the booster selection.
    void StartNewGameWithoutPreBoosterPopup();
    // Play on the home screen: the saved level in progress, else a new level.
    void OnPlayClicked();
    void SetGameModeController(::GameModeController* controller);
    void ResetMainGameModeController();
    void OnPause() { disableTouch = true; }
    // Input comes back 0.3 s later.
    void OnResume();
    // Empties the board and the holder; the level in progress is saved by the screens before.
    void OnGobackHome();
    void IncreaseStartIndex();

    // Board spawning.
    engine::Routine SpawnDragableObject(int objectCount);
    // Mixes dragableObjects in place, each third on its own (the last takes the remainder).
    void Shuffle();

    // Queues the tile for the holder (the holder's own step).
    engine::Routine AddObjectToHolder(engine::Ref<DragableObject> dobj, bool isHint1,
                                      bool vibrate) override;
    void OnClear();
    void AfterClockAddStar() override;
    void OnTimeUp() override;
    void OnContinue();

    float TopLimit() override;
    float BotLimit() const override { return _triCalculatorBottomLimit; }
    float RightLimit() const override { return screenBounds.x - rightOffset; }
    float LeftLimit() const override { return leftOffset - screenBounds.x; }
    // x in [-5, 5], height 4, z between the bottom limit + 8 and the top limit, minus 3.
    engine::Vec3 GetRandomPosInBound() override;
    static engine::Vec2 WorldToCanvasPosition(const engine::RectTransform& canvas,
                                              const engine::Camera& camera, engine::Vec3 position);

    // Lays the booster row, the holders and the bottom of the play field out for this screen.
    void FirstUpdateBoosterPosition();

    // The runner's parts, each a class of its own: the lessons, the level-in-progress save, the
    // boosters, the holder and its slots, the clock and counters.
    LevelLessons& Lessons() { return lessons_; }
    const LevelLessons& Lessons() const { return lessons_; }
    LevelSaver& Saver() { return saver_; }
    RunnerBoosters& Boosters() { return boosters_; }
    const RunnerBoosters& Boosters() const { return boosters_; }
    RunnerHolder& Holder() { return holder_; }
    const RunnerHolder& Holder() const { return holder_; }
    RunnerClock& Clock() { return clock_; }
    const RunnerClock& Clock() const { return clock_; }
    static constexpr int kTutorialLayer = 11;

    static constexpr float kPreLevelExtraTimeSeconds = 60;
    // How long the in-level screen shows the Extra Time's flight and count-up.
    static constexpr float kPreLevelExtraTimeShown = 2.0f;

    // Weekly-challenge tiles: the flight of a collected one to the challenge's counter icon in
    // animTime seconds, then action.
    virtual void PlayCollectWCObjectAnimation(DragableObject* dragable, float animTime,
                                              std::function<void()> action);
    // The weekly challenge is running and has collected something in this level.
    bool NeedConfirmWeeklyChallengeWhenRestart();
    // The running weekly challenge, none when it is not running.
    ::WeeklyChallengeGameEvent* WeeklyChallengeGameEvent();

private:
    // Used only by the runner and its parts.
    float GetOffsetFromCamera(float height) const { return tanOfCameraAngle * height; }
    // Taking tiles and the holder.
    engine::GameObject* GetClickedObject();
    // The out-of-space continue: every held and queued tile goes back to the board.
    void OnContinue01();
    void CheckInternetAndTrack();
    // Moves the four walls to the limits and sizes them so their inner faces lie on the edges of
    // the area the player sees (VisibleArea).
    void UpdateBoundsObject();
    // What the camera shows between the top bar and the holder; measured by UpdateBoundsObject.
    const PlayArea& VisibleArea() const { return _playArea; }
    // A random index from 0 to size - 2 at which a collectible goes into the spawn order, so it
    // is never among the last two placed; 0 for lists of fewer than two.
    static int CollectibleInsertIndex(int size);
    // Scale factor of the holders for a screen (the width over height, capped at 1.15).
    static float ComputeRatioScale(float screenWidth, float screenHeight);
    // Hides the booster row and the holders until the next layout places them.
    void HideAllBoostersWaitingForCalculation();
    // Where a weekly-challenge tile's flight ends (computed from the counter icon on the first
    // flight, then reused).
    engine::Vec3 CollectWCObjectTarget();

    // The scene builder stands in for the editor: it fills the scene set-up fields.
    friend class LevelScene;
    // Tests arrange and read the runner's state through this one helper.
    friend struct testing_support::RunnerProbe;
    // The lightning takes tiles off the board and the holder, and holds the spawn gate.
    friend class ThunderBooster;
    // The lessons set the board and input up for each lesson.
    friend class LevelLessons;
    friend class LevelSaver;
    friend class RunnerBoosters;
    friend class RunnerHolder;
    friend class RunnerClock;

    // Scene set-up (filled by the scene builder).
    std::vector<engine::Ref<engine::RectTransform>> InGameBoosters;
    float _inGameBoosterOffset = 0;
    engine::Ref<engine::RectTransform> InGameFakeUnderBox;
    engine::Ref<engine::RectTransform> InGameFakeTopLimit;
    float _inGameUnderBoxOffset = 0;
    engine::Ref<engine::Transform> AdBreakCountdownWorld;
    engine::Ref<engine::RectTransform> StateGameRectTransform;
    engine::Ref<engine::Camera> CameraMain;
    engine::Ref<engine::Transform> TopBoundary;
    engine::Ref<engine::Transform> BotBoundary;
    engine::Ref<engine::Transform> RightBoundary;
    engine::Ref<engine::Transform> LeftBoundary;
    // Element 0: the 7-slot holder; element 1: the 8-slot holder.
    std::array<engine::Ref<BoxManager>, 2> BoxManagers;
    // The combo bar's object, which the layout scales once and measures from.
    engine::Ref<engine::Transform> ComboBarTransform;

    // Scene set-up of the level flow.
    engine::Ref<::GameModeController> _defaultGameModeController;
    engine::Ref<::ClockController> ClockController;
    engine::Ref<PlaneManager> _planeManager;
    engine::Ref<engine::ParticleSystem> ParticleSystem;
    engine::Ref<engine::ui::Image> HandImage;
    engine::Ref<engine::RectTransform> HandTransform;
    // The strike effect of Thunder and Mini Lighting, spawned from the pool per struck tile.
    std::shared_ptr<engine::Prefab> lightningEffect;
    // The magnet (hidden until used) and the two points on it that the pulled tiles hang from.
    engine::Ref<engine::GameObject> Magnet;
    engine::Ref<engine::Transform> LeftMagnet;
    engine::Ref<engine::Transform> RightMagnet;
    // Brings the basket points' mini boosters in at a level start.
    engine::Ref<BurstBasketInGame> _burstBasketInGame;

    // Board and holder.
    std::vector<engine::Ref<DragableObject>> dragableObjects;
    std::vector<engine::Ref<DragableObject>> holdObjects;
    std::vector<engine::Ref<DragableObject>> weeklyChallengeDragableObjects;
    std::vector<HolderEntry> WaitingToHolderList;
    std::vector<RemoveEntry> WaitingToRemoveList;
    bool isWaitingToHolderTime = false;
    std::vector<std::string> IdObjArray;
    std::vector<std::string> _listIndexesForCompareObject;
    std::array<engine::Ref<engine::Collider>, 2> hitCollidersResult;
    int currentLevel = 0;
    int pairCount = 0;
    engine::LayerMask layerMask;

    // Input and level state.
    bool _mouseState = false;
    engine::Ref<engine::GameObject> target;
    engine::Ref<DragableObject> currentSelectedDragableObject;
    bool disableTouch = true;
    bool isComplete = false;
    bool isSpawning = false;
    bool isOutOfBox = false;
    bool isStarted = false;
    bool isStartTutorial = false;
    int tutorialIndex = 0;
    bool isTutorialBooster = false;
    bool isExtraObjectTutorial = false;
    std::function<void()> _onCompleteExtraObjectTutorialAction;
    bool isMiniBoosterTutorial = false;
    std::function<void()> _onCompleteMiniBoosterTutorialAction;
    MiniBoosterType tutorialMiniBoosterTypeType = MiniBoosterType::Nope;
    std::string tutorialLayerName = "Tutorial";
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> layerDict;
    std::string tutorialStringType;
    engine::TweenHandle _sequence;
    float tanOfCameraAngle = 0;
    float intersTimeCounter = 0;
    float countDownForDragTutorial = 0;
    int _playCountOnThisSession = -1;
    bool _enableAutoHint = false;
    float autoHintTimeCount = 0;
    std::vector<engine::Ref<DragableObject>> autoHintObjectList;
    bool _isExtraBoxActive = false;
    bool needToShowTimerAndTrayTutorial = true;
    bool needToShowComboBarTutorial = true;
    std::string _tutorialFirstTileUniqueID;
    bool _screenshot_Mode = false;
    bool _screenshot_ReadyToScreenshot = false;

    // Play field.
    engine::Vec3 screenBounds{};
    float leftOffset = -2;
    float rightOffset = -2;
    float TopLimitFromMainPuzzle = -100;
    PlayArea _playArea;

    // Layout.
    float ratioScale = 1;
    bool isFirstUpdateBoosterPosition = true;
    bool isFirstUpdateBooster_RemoveAdsState = true;
    float _triCalculatorComboBarPos7 = 0;
    float _triCalculatorComboBarPos8 = 0;
    float _triCalculatorBottomLimit = -5.5f;
    float _triCalculatorUnderBox8Offset = 0;
    float _triCalculatorDistantPos7 = 0;
    float _triCalculatorDistantPos8 = 0;

    // Boosters, hint and auto hint. Played when the 8th slot opens (scene set-up):
    engine::Ref<engine::ParticleSystem> ExtraBoxParticle;
    // Read once per runner from "AutoHintConfig" (the first level start).
    AutoHintConfigClass _autoHintConfigClass;
    bool _autoHintConfigRead = false;
    // The board in auto-hint search order: ordinary tiles last spawned first, then special ones.
    TileList sortedDraggableObjects;

    // Cached board point under the weekly challenge's counter icon.
    engine::Vec3 _WCFakePositionInWorld{};
    // The interstitial container of the last refused after-match check that was reported.
    std::string lastAdContainerId;

    // Depth on the board of a point of the level canvas, seen from the camera at the height of
    // the 7-slot holder.
    float CanvasPointToBoardDepth(engine::Vec2 anchored);

    void PointerStep();
    // The tile the pointer means this frame: not held and not already flying.
    DragableObject* PointerTarget();
    void OnReleaseOn(DragableObject* tile);
    void PlayTapEffect(DragableObject& tile);
    void StopTutorialHand();
    void ClearBoardAndHolder();
    // A level starts (fresh or restored): no stars yet, and the screens are told; without a
    // screen to take it the combo bar resets here.
    void AnnounceLevelStart();
    void BeginLevel();
    engine::Routine StartAfterTransition(float delay);
    engine::Routine LoadSaveStoreNextFrame();
    engine::Routine StartLevel1NextFrame();
    void CheckSplashAd();

    // Bumped whenever the holder queue is reset under a running drainer.
    int _holderQueueGeneration = 0;

    LevelLessons lessons_{*this};
    LevelSaver saver_{*this};
    RunnerBoosters boosters_{*this};
    RunnerHolder holder_{*this};
    RunnerClock clock_{*this};
};
