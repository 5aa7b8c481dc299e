#include "game/level/play/runner/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bound.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/ads/AdBreakCountDown.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AudioAdListenerInstaller.h"
#include "game/ads/BannerCalculator.h"
#include "game/ads/SceneLoadDetector.h"
#include "game/ads/SplashAdCallback.h"
#include "game/ads/TqLevelEndTracker.h"
#include "game/analytics/GameEventLog.h"
#include "game/analytics/TrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/connectivity/ForceInternetChecker.h"
#include "game/core/data/GameData.h"
#include "game/core/data/SaveGameManager.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameStateBackground.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/SafeAreaPanel.h"
#include "game/core/utils/ExtensionMethods.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/events/challenges/ButterflyLogicManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/content/JsonConfigLevelManager.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/ObjectData.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/content/PlaneManager.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/boosters/ComboBar.h"
#include "game/level/play/runner/HolderRules.h"
#include "game/level/play/runner/LevelEvents.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tutorials/LessonOverlays.h"
#include "game/postbid/offlineads/OfflineAdsManager.h"

namespace {

// Per engine: a new engine starts at ratio 1 with the pause allowed.
struct Statics {
    float ratioScale = 1.0f;
    bool disablePause = false;
};

// The holder scales at a ratio of 1, as the scene's holders were modelled.
constexpr engine::Vec3 kHolder7Scale{0.86020005f, 0.12093763f, 0.20881014f};
constexpr engine::Vec3 kHolder8Scale{0.89100003f, 0.1252679f, 0.22336194f};

}  // namespace

namespace {
struct BoardEvent {
    engine::ui::UiEvent<> spawning;
};
}  // namespace

engine::ui::UiEvent<>& GameManager::BoardSpawning() {
    return engine::PerEngine<BoardEvent>().spawning;
}

// The tiles find their board through the runner.
const bool kFindsTheBoard = [] {
    LevelBoard::Find.Connect([]() -> LevelBoard* { return GameManager::Existing(); });
    return true;
}();
float& LevelBoard::RatioScale = engine::PerEngine<Statics>().ratioScale;
bool& GameManager::disablePause = engine::PerEngine<Statics>().disablePause;

GameManager* GameManager::Existing() {
    if (IsInstanceValid()) return I();
    GameManager* found = engine::FindObjectOfType<GameManager>();
    if (found) SetInstance(found);
    return found;
}

void GameManager::Awake() {
    const float h = static_cast<float>(engine::Screen::Height());
    ratioScale = h > 0 ? (static_cast<float>(engine::Screen::Width()) / h) / 0.5630749f : 1.0f;
    // The tile layer of the game scene.
    if (engine::LayerMask::NameToLayer("Dragable") < 0)
        engine::Physics::SetLayerName(9, "Dragable");
    // The layer of a lesson's objects, the only ones a tap reaches while it runs.
    if (engine::LayerMask::NameToLayer(tutorialLayerName) < 0)
        engine::Physics::SetLayerName(kTutorialLayer, tutorialLayerName);
    layerMask = engine::LayerMask::GetMask({"Dragable"});
    // Tiles: a tile that has stopped sleeps on its own soon, so a take wakes only what it
    // touches; a heap of flat boxes holds with fewer solver passes than the default.
    engine::PhysicsWorld& world = engine::Physics::world();
    world.SetSettle(kTileSettle);
    world.SetSolverIterations(kTileSolverIterations);
    disablePause = false;
    _defaultGameModeController = GameModeController;
    // A screen background marked dynamic shows the background of the mode being played.
    GameStateBackground::SetDynamicSpriteSource(engine::Bound(this, [this] {
        ::GameModeController* mode = GameModeController.get();
        const std::shared_ptr<engine::Sprite> sprite =
            mode ? mode->GetGameStateBackgroundSprite() : nullptr;
        if (!sprite) return engine::ui::Sprite{};
        return engine::ui::Sprite{
            sprite->path, {static_cast<float>(sprite->width), static_cast<float>(sprite->height)}};
    }));

    // The ads layer reads and resets the in-level interstitial counter through its hooks.
    auto& hooks = AdsGameHooks::Get();
    hooks.resetInterTimeCounter =
        engine::Bound(this, [this](bool anim) { clock_.ResetInterTimeCounter(anim); });
    hooks.gameplayInterCounter = engine::Bound(this, [this] { return intersTimeCounter; });
    hooks.basicCheckCanShowInterWhenMatch =
        engine::Bound(this, [this] { return clock_.BasicCheckCanShowInterWhenMatch(); });
    OfflineAds::OfflineAdsManager::InstallAdsHooks();
    // A new player goes straight into level 1. The runner's own first frame empties its board
    // lists and the machine starts before it: the level starts one frame later.
    StateManager::GameplayStartsAtLevel1().AddListener(
        this, [this] { StartRoutine(StartLevel1NextFrame()); });

    MusicManager::Init();
    if (AdsManager* ads = AdsManager::Instance()) ads->RegisterSaveData();
    StartRoutine(LoadSaveStoreNextFrame());
    engine::Input::SetMultiTouchEnabled(false);
}

void GameManager::Start() {
    // The scene builder sets the mode after the object is created.
    if (!_defaultGameModeController) _defaultGameModeController = GameModeController;
    holdObjects.clear();
    dragableObjects.clear();
    if (CameraMain) {
        const engine::Rect safe = engine::Screen::SafeArea();
        screenBounds = CameraMain->ScreenToWorldPoint(
            {safe.width, safe.height, CameraMain->transform().position().y});
        // The tilt of the ray through the bottom-left corner, measured from straight down.
        const engine::Vec3 d = CameraMain->ScreenPointToRay({0, 0, 0}).direction;
        const float len = std::sqrt(d.z * d.z + d.y * d.y);
        float angle = 0;
        if (len > 0) {
            const float cosA = std::clamp(-d.y / len, -1.0f, 1.0f);
            angle = std::acos(cosA);
        }
        tanOfCameraAngle = std::tan(angle);
    }
    if (ObjectLoader* loader = ObjectLoader::instance())
        loader->InitTemplate();
    else
        engine::Log::Info("GameManager - no tile loader in the scene; templates not filled");
    FirstUpdateBoosterPosition();
    SceneLoadDetector::Initialize();
}

bool GameManager::IsHeld(const DragableObject* tile) const {
    return std::any_of(holdObjects.begin(), holdObjects.end(),
                       [tile](const engine::Ref<DragableObject>& r) { return r.get() == tile; });
}

float GameManager::TopLimit() {
    if (TopLimitFromMainPuzzle == -100 && CameraMain && InGameFakeTopLimit) {
        const engine::Vec3 screen = InGameFakeTopLimit->position();
        const engine::Vec3 world = CameraMain->ScreenToWorldPoint(
            {screen.x, screen.y, CameraMain->transform().position().y});
        TopLimitFromMainPuzzle = world.z + 2.5f;
    }
    return TopLimitFromMainPuzzle;
}

namespace {

// The screen row of a holder's top edge as drawn: its tray's far side, at the tray's top.
float HolderTopRow(const engine::Camera& camera, const BoxManager& holder) {
    const engine::Transform& t = holder.transform();
    engine::Vec3 top = t.position();
    if (const auto* tray = holder.GetComponent<engine::MeshRenderer>()) {
        const engine::Vec3 s = t.lossyScale();
        top += engine::Vec3{0, tray->size.y * s.y * 0.5f, tray->size.z * s.z * 0.5f};
    }
    return camera.WorldToScreenPoint(top).y;
}

void SetThickness(engine::Transform* wall, int axis, float thickness) {
    if (!wall) return;
    engine::Vec3 s = wall->localScale();
    (axis == 0 ? s.x : s.z) = thickness;
    wall->SetLocalScale(s);
}

}  // namespace

void GameManager::UpdateBoundsObject() {
    if (TopBoundary) TopBoundary->SetPosition({0, 0, TopLimit()});
    if (BotBoundary) BotBoundary->SetPosition({0, 0, _triCalculatorBottomLimit});
    if (LeftBoundary) LeftBoundary->SetPosition({LeftLimit(), 0, 0});
    if (RightBoundary) RightBoundary->SetPosition({RightLimit(), 0, 0});
    if (!CameraMain || !InGameFakeTopLimit) return;

    // The board shows between the top bar's lower edge (its marker) and the higher of the two
    // holders' top edges, across the safe area.
    const engine::Rect safe = engine::Screen::SafeArea();
    float bottomRow = 0;
    for (const auto& holder : BoxManagers)
        if (holder) bottomRow = std::max(bottomRow, HolderTopRow(*CameraMain, *holder));
    _playArea = PlayArea::Seen(*CameraMain, safe.x, safe.x + safe.width, bottomRow,
                               InGameFakeTopLimit->position().y);
    SetThickness(TopBoundary.get(), 2, WallThickness(TopLimit() - _playArea.top));
    SetThickness(BotBoundary.get(), 2, WallThickness(_playArea.bottom - _triCalculatorBottomLimit));
    SetThickness(LeftBoundary.get(), 0, WallThickness(_playArea.left - LeftLimit()));
    SetThickness(RightBoundary.get(), 0, WallThickness(RightLimit() - _playArea.right));
}

engine::Vec3 GameManager::GetRandomPosInBound() {
    auto& rnd = engine::Random::Shared();
    const float x = rnd.Range(-5.0f, 5.0f);
    const float z = rnd.Range(BotLimit() + 8, TopLimit()) - 3;
    // On a narrow screen the range reaches into the walls: the tile comes back inside them.
    if (_playArea.right <= _playArea.left) return {x, 4, z};
    return _playArea.Clamp({x, 4, z}, DragableObject::kHalfFootprint);
}

engine::Vec2 GameManager::WorldToCanvasPosition(const engine::RectTransform& canvas,
                                                const engine::Camera& camera,
                                                engine::Vec3 position) {
    const engine::Vec3 v = camera.WorldToViewportPoint(position);
    const engine::Rect r = canvas.rect();
    return {v.x * r.width - r.width * canvas.pivot.x, v.y * r.height - r.height * canvas.pivot.y};
}

float GameManager::ComputeRatioScale(float screenWidth, float screenHeight) {
    if (screenHeight <= 0) return 1.0f;
    const float w = screenWidth / screenHeight * 1522.0f;
    return std::min(w / 852.0f, 1.15f);
}

float GameManager::CanvasPointToBoardDepth(engine::Vec2 anchored) {
    InGameFakeUnderBox->SetAnchoredPosition(anchored);
    const engine::Vec3 screen = InGameFakeUnderBox->position();
    const float distance =
        CameraMain->transform().position().y - BoxManagers[0]->transform().position().y;
    return CameraMain->ScreenToWorldPoint({screen.x, screen.y, distance}).z;
}

void GameManager::FirstUpdateBoosterPosition() {
    if (!BoxManagers[0] || !BoxManagers[1] || !CameraMain || !InGameFakeUnderBox) {
        engine::Log::Error("GameManager - layout needs both holders, the camera and the probe");
        return;
    }
    const bool adsRemoved = AdsManager::IsAdsRemoved();
    isFirstUpdateBooster_RemoveAdsState = adsRemoved;

    // The base line: the top of the banner spacer, or just above its place without ads.
    float spacerY = 0, spacerHeight = 0;
    engine::GameObject* spacer = BannerCalculator::BannerBackground();
    if (engine::RectTransform* rt = spacer ? spacer->rectTransform() : nullptr) {
        spacerY = rt->anchoredPosition.y;
        spacerHeight = rt->rect().height;
    }
    float y0;
    if (adsRemoved) {
        y0 = spacerY + 60;
    } else {
        y0 = spacerY + spacerHeight;
        if (SafeAreaPanel::UnsafeBottomBorderInPercent() > 0) y0 -= 40;
    }

    for (auto& booster : InGameBoosters) {
        if (!booster) continue;
        booster->SetAnchoredPosition({booster->anchoredPosition.x, y0 + _inGameBoosterOffset});
        booster->gameObject().SetActive(true);
    }

    ratioScale = ComputeRatioScale(static_cast<float>(engine::Screen::Width()),
                                   static_cast<float>(engine::Screen::Height()));
    RatioScale = ratioScale;

    engine::Transform& box7 = BoxManagers[0]->transform();
    engine::Transform& box8 = BoxManagers[1]->transform();
    if (std::fabs(_triCalculatorDistantPos7) + std::fabs(_triCalculatorDistantPos8) +
            std::fabs(_triCalculatorUnderBox8Offset) <
        0.001f) {
        const float c = ComboBarTransform ? ComboBarTransform->position().z : 0.0f;
        _triCalculatorDistantPos7 = c - box7.position().z;
        _triCalculatorDistantPos8 = c - box8.position().z;
        _triCalculatorUnderBox8Offset = box8.position().z - box7.position().z;
        if (ComboBarTransform)
            ComboBarTransform->SetLocalScale(ComboBarTransform->localScale() * ratioScale);
    }

    const float y1 = y0 + _inGameUnderBoxOffset;
    const float r = CanvasPointToBoardDepth({0, y1});
    engine::Vec3 p7 = box7.position();
    box7.SetPosition({p7.x, p7.y, r});
    engine::Vec3 p8 = box8.position();
    box8.SetPosition({p8.x, p8.y, r + _triCalculatorUnderBox8Offset});

    AdBreakCountDown* counter = AdBreakCountDown::Instance();
    if (counter && AdBreakCountdownWorld && StateGameRectTransform)
        counter->UpdateY(WorldToCanvasPosition(*StateGameRectTransform, *CameraMain,
                                               AdBreakCountdownWorld->position())
                             .y);

    _triCalculatorBottomLimit = CanvasPointToBoardDepth({0, y1 - 120});

    box7.SetLocalScale(kHolder7Scale * ratioScale);
    BoxManagers[0]->UpdateOriginScale();
    box8.SetLocalScale(kHolder8Scale * ratioScale);
    BoxManagers[1]->UpdateOriginScale();

    _triCalculatorComboBarPos7 = _triCalculatorDistantPos7 * ratioScale + box7.position().z;
    _triCalculatorComboBarPos8 = _triCalculatorDistantPos8 * ratioScale + box8.position().z;

    UpdateBoundsObject();
}

void GameManager::HideAllBoostersWaitingForCalculation() {
    for (auto& booster : InGameBoosters)
        if (booster) booster->gameObject().SetActive(false);
    for (auto& box : BoxManagers)
        if (box) box->gameObject().SetActive(false);
    isFirstUpdateBoosterPosition = true;
}

// ---- level flow -------------------------------------------------------------------------------

namespace {

StateManager* States() { return StateManager::I(); }

}  // namespace

bool GameManager::IsMainGameModeController() const {
    return GameModeController && GameModeController->IsMainMode();
}

void GameManager::SetGameModeController(::GameModeController* controller) {
    GameModeController = controller;
}

void GameManager::ResetMainGameModeController() { GameModeController = _defaultGameModeController; }

engine::Routine GameManager::StartLevel1NextFrame() {
    co_await engine::Wait::NextFrame();
    if (GameModeController) GameModeController->TrackLevelStart("play_home");
    StartNewLevel();
}

engine::Routine GameManager::LoadSaveStoreNextFrame() {
    co_await engine::Wait::NextFrame();
    AFramework::SaveGameManager::instance().Load(true, true);
}

bool GameManager::TakesBoardTaps() const {
    return !(disableTouch || isComplete || isOutOfBox || isSpawning || isTutorialBooster ||
             ForceInternetChecker::IsShowingPopup);
}

void GameManager::Update() {
    target.reset();
    if (!TakesBoardTaps()) return;
    PointerStep();
    if (currentLevel == 0 || isSpawning || isExtraObjectTutorial) return;
    const float dt = engine::Time::deltaTime();
    if (ClockController) ClockController->_Update(dt);
    if (!AdsManager::isPause) {
        intersTimeCounter += dt;
        lessons_.DragTutorialStep(dt);
    }
    boosters_.AutoHintStep(dt);
}

void GameManager::AnnounceLevelStart() {
    LevelStars::OnStartNewLevel();
    bool shown = false;
    LevelEvents::LevelStarted().Invoke(shown);
    if (!shown)
        if (ComboBar* bar = ComboBar::I()) bar->ResetCombo();
}

void GameManager::ClearBoardAndHolder() {
    for (auto& tile : dragableObjects)
        if (tile) tile->Despawn(0);
    dragableObjects.clear();
    for (auto& tile : weeklyChallengeDragableObjects)
        if (tile) tile->Despawn(0);
    weeklyChallengeDragableObjects.clear();
    if (ButterflyLogicManager* butterflies = ButterflyLogicManager::instance())
        butterflies->ResetLogic();
    holdObjects.clear();
    WaitingToRemoveList.clear();
    WaitingToHolderList.clear();
    isWaitingToHolderTime = false;
    // A drainer still waiting on a tile of the old board must not go on with the new one.
    ++_holderQueueGeneration;
}

void GameManager::StartNewLevel() {
    FirstUpdateBoosterPosition();
    layerMask = engine::LayerMask::GetMask({"Dragable"});
    countDownForDragTutorial = 0;
    tutorialIndex = 0;
    _playCountOnThisSession += 1;
    disablePause = false;

    if (GameModeController)
        GameModeController->ClearSaveGame();
    else
        engine::Log::Error("GameManager - no game mode; the saved level is kept");
    saver_.LevelStarted();

    isOutOfBox = false;
    _mouseState = false;
    clock_.ResetInterTimeCounter(false);
    currentSelectedDragableObject.reset();
    disableTouch = false;
    if (_planeManager) _planeManager->SetReceiveShadows(true);

    ClearBoardAndHolder();
    RunnerHolder::HolderObjectsChanged().Invoke();

    isComplete = false;
    currentLevel = GameData::GetCurrentLevel();
    AnnounceLevelStart();

    if (ObjectLoader* loader = ObjectLoader::instance())
        loader->CheckAndMergeTemplatesAndTempTemplates(true);
    boosters_.UpdateExtraBoxStatus(false, false);  // the 8th slot closes with every level
    GameEventManager::I()->OnPlayGame();

    if (currentLevel > 0) {
        if (!GameModeController) {
            engine::Log::Error("GameManager - no game mode; no board for level ", currentLevel);
        } else {
            const int count = GameModeController->GetObjectCountByLevel(currentLevel);
            const float time = GameModeController->GetTimeByLevel(currentLevel);
            if (ClockController)
                ClockController->Init(time, time);
            else
                engine::Log::Error("GameManager - no level clock in the scene");
            StartRoutine(SpawnDragableObject(count));
        }
        isStartTutorial = false;
    } else {
        HideAllBoostersWaitingForCalculation();
        lessons_.SpawnTutorial();
        engine::Tweens::DelayedCall(this, 0.3f, [this] {
            FirstUpdateBoosterPosition();
            // The 7-slot holder comes back; the 8th slot stays closed.
            _isExtraBoxActive = false;
            if (BoxManagers[0]) BoxManagers[0]->gameObject().SetActive(true);
            if (BoxManagers[1]) BoxManagers[1]->gameObject().SetActive(false);
            if (_planeManager) _planeManager->SetReceiveShadows(true);
        });
        TrackingManager::TrackEvent("StartTutorial");
    }

    boosters_.CheckAndInitAutoHintConfig();
    isStarted = true;
}

void GameManager::StartNewGameWithoutPreBoosterPopup() {
    States()->ExitPopUpAll();
    AdCheckMap map;
    // The level about to start, as the booster selection reads it: right after launch the
    // runner has not started one yet.
    map["is_not_level_1"] = GameData::GetCurrentLevel() != 0;
    map["enough_level_to_show_inter"] = States()->EnoughLevelToShowInterGeneral();
    map["enough_cool_down_general"] = States()->EnoughCDTimeToShowInterGeneral();
    if (map["is_not_level_1"] && map["enough_level_to_show_inter"] &&
        map["enough_cool_down_general"])
        map["not_use_new_ads_logic"] = false;
    TqLevelEndTracker::StartLevelAdRevenueTracking();
    AdsManager::TrackAdCheck(map, AdsType::Interstitial, "StartNewLevel");
    BeginLevel();
}

void GameManager::BeginLevel() {
    if (ClockController) ClockController->_Reset();
    const std::string placement = LevelEvents::playPlacement;
    if (GameModeController) {
        if (placement == "restart") GameModeController->TrackLevelEnd(false, placement);
        GameModeController->TrackLevelStart(placement);
    }
    if (placement == "play_home" && StateHomeTransition::instance) {
        boosters_.UpdateExtraBoxStatus(false, false);
        StateHomeTransition& transition = *StateHomeTransition::instance;
        transition.PlayShowAnimation();
        const float covered =
            transition.FadeInDuration + transition.FadeOutDuration + transition.WaittingDuration;
        StartRoutine(StartAfterTransition(covered));
    } else {
        StartNewLevel();
    }
    LevelEvents::LevelBegun().Invoke();
}

engine::Routine GameManager::StartAfterTransition(float delay) {
    engine::Tweens::DelayedCall(1.0f, [] { StateManager::I()->LoadState("Game", false); });
    // The routine ends with the runner, so the runner is still there after the wait.
    co_await engine::Wait::Seconds(delay);
    StartNewLevel();
}

void GameManager::OnPlayClicked() {
    if (GameModeController && GameModeController->HasSaveGame() && saver_.RestoreGame()) {
        isStarted = true;
        disablePause = false;
        return;
    }
    // No usable level in progress: a new level.
    if (GameModeController) GameModeController->TrackLevelStart("play_home");
    StartNewLevel();
}

void GameManager::OnResume() {
    _mouseState = false;
    engine::Tweens::DelayedCall(this, 0.3f, [this] { disableTouch = false; });
}

void GameManager::OnGobackHome() {
    ClearBoardAndHolder();
    if (_planeManager) _planeManager->SetReceiveShadows(false);
}

void GameManager::IncreaseStartIndex() {
    if (currentLevel == 0 || !GameModeController) return;
    const int count = GameModeController->GetObjectCountByLevel(currentLevel);
    GameModeController->IncreaseStartIndex(count / 2);
    if (GameData::GetCurrentLevel() > 2) {
        if (ObjectLoader* loader = ObjectLoader::instance())
            loader->PreloadObject(
                GameData::GetCurrentStartIndex(),
                JsonConfigLevelManager::GetObjectCountByLevel(GameData::GetCurrentLevel() + 1));
    }
}

void GameManager::OnApplicationPause(bool pause) {
    if (pause) {
        if (isStarted) saver_.CheckAndSaveGame();
        return;
    }
    CheckSplashAd();
}

void GameManager::CheckSplashAd() {
    bool shown = false;
    if (States()->EnoughCDTimeToShowInterGeneral()) {
        // The splash conditions of the ads layer, and the level's own canvas.
        AdCheckMap map = SplashAdCallback::BuildConditions();
        const GameState* game = States()->GameScreen();
        map["enable_gameplay_canvas"] = game && game->CanvasEnabled();
        const bool all =
            std::all_of(map.begin(), map.end(), [](const auto& kv) { return kv.second; });
        if (all) {
            GameData::IncreaseSession();
            AdsManager::ShowInterstitial(
                [](bool ok) {
                    engine::Log::Info("GameManager - splash ad done: ", ok ? "shown" : "not shown");
                },
                "SplashAd", false, map);
            shown = true;
        } else {
            AdsManager::TrackAdCheck(map, AdsType::Interstitial, "SplashAd");
        }
    }
    if (!shown) GameEventLog::sessionFlag = true;
}

// ---- board spawning ---------------------------------------------------------------------------

void GameManager::Shuffle() {
    const size_t n = dragableObjects.size();
    const size_t a = n / 3;
    const size_t cuts[] = {0, a, 2 * a, n};
    for (int part = 0; part < 3; ++part) {
        const auto from = dragableObjects.begin() + static_cast<std::ptrdiff_t>(cuts[part]);
        const auto to = dragableObjects.begin() + static_cast<std::ptrdiff_t>(cuts[part + 1]);
        TileList piece(from, to);
        ExtensionMethods::Shuffle(piece);
        std::copy(piece.begin(), piece.end(), from);
    }
}

int GameManager::CollectibleInsertIndex(int size) {
    // 0 to size - 2 inclusive; an empty or one-tile order has only index 0.
    if (size < 2) return 0;
    return engine::Random::Shared().Range(0, size - 1);
}

engine::Routine GameManager::SpawnDragableObject(int objectCount) {
    BoardSpawning().Invoke();
    isSpawning = true;
    co_await engine::Wait::Seconds(0.1f);

    ::GameModeController* mode = GameModeController.get();
    if (!mode) {
        engine::Log::Error("GameManager - no game mode; no board spawned");
        isSpawning = false;
        co_return;
    }
    engine::Ref<SpawnObjectManager> spawner = mode->SpawnObjectManager;
    int count = objectCount;
    if (spawner) {
        const int described =
            spawner->InitMapWithMetaData(mode->GetMapMetatDataByLevel(currentLevel));
        if (described >= 1) count = described;
        co_await spawner->PrepareForSpawn();
    } else {
        engine::Log::Error("GameManager - the game mode has no spawner; tiles stay off the board");
    }

    dragableObjects = mode->SpawnAllObjects(count);
    co_await engine::Wait::NextFrame();
    Shuffle();
    co_await engine::Wait::NextFrame();

    co_await mode->SetupExtraObjects(dragableObjects);
    if (!_screenshot_Mode) co_await mode->SetupGameEventObjects(dragableObjects);

    const bool basketFeature = FirebaseRemoteConfigMgr::PalvineBurstEnable &&
                               IsMainGameModeController() && !_screenshot_Mode;
    if (basketFeature) {
        boosters_.SpawnMiniBoosterIntroduction();
        Shuffle();
    }

    weeklyChallengeDragableObjects.clear();
    const auto& [wcCount, wcTemplate] = mode->RequiredWCObjects;
    if (wcCount > 0 && wcTemplate) {
        for (int i = 0; i < wcCount; ++i) {
            engine::GameObject* go = GPoolManager::I()->Spawn(wcTemplate);
            if (!go) continue;
            DragableObject* tile = DragableObject::OfSpawned(*go);
            tile->InitStep1(0, 0);
            weeklyChallengeDragableObjects.push_back(tile);
        }
    }
    const auto& [bcCount, bcTemplate, bcNextAppear] = mode->RequiredBCObjects;
    if (bcCount > 0 && bcTemplate)
        if (ButterflyLogicManager* butterflies = ButterflyLogicManager::instance())
            butterflies->InitBCObj(bcTemplate, bcNextAppear);
    if (LessonOverlays* game = LessonOverlays::Current();
        game && game->CheckWillShowTileReturnBoosterTut())
        boosters_.CheatForTileReturnBooster();

    for (int i = 0; i < 3; ++i) co_await engine::Wait::NextFrame();

    if (spawner) {
        if (weeklyChallengeDragableObjects.empty()) {
            co_await spawner->ISpawnObjects(dragableObjects);
        } else {
            TileList order = dragableObjects;
            for (auto& collectible : weeklyChallengeDragableObjects) {
                const int at = CollectibleInsertIndex(static_cast<int>(order.size()));
                order.insert(order.begin() + at, collectible);
            }
            co_await spawner->ISpawnObjects(order);
        }
    }

    if (basketFeature) co_await boosters_.DeliverBasket();

    needToShowTimerAndTrayTutorial = true;
    if (_screenshot_Mode) _screenshot_ReadyToScreenshot = true;
    // The clock holds still from here until the pre-level Extra Time has been added.
    const bool extraTime = BoosterTypeExtensions::IsPreBoosterActive(BoosterType::ExtraTime);
    if (extraTime && ClockController) {
        ClockController->PrepareAddTime();
        ClockController->AnnounceTime(kPreLevelExtraTimeSeconds);
    }
    if (BoosterTypeExtensions::IsPreBoosterActive(BoosterType::Thunder)) {
        // The spawn gate stays shut until the last strike.
        engine::Tweens::DelayedCall(this, 0.5f, [this] { boosters_.DoThunderThing(); });
        if (extraTime)
            engine::Tweens::DelayedCall(this, 1.5f, [this] { clock_.UsePreLevelExtraTime(); });
    } else {
        isSpawning = false;
        if (extraTime) clock_.UsePreLevelExtraTime();
    }
    // The lessons come after the Extra Time's flight and count-up, when there is one.
    if (!extraTime)
        lessons_.ShowTutorialStep1();
    else
        engine::Tweens::DelayedCall(
            this,
            (BoosterTypeExtensions::IsPreBoosterActive(BoosterType::Thunder) ? 1.5f : 0) +
                kPreLevelExtraTimeShown,
            [this] { lessons_.ShowTutorialStep1(); });
    clock_.UpdatePairCount();
    ObjectLoader::ReleaseObjectTemplate();
}

// ---- taking tiles -----------------------------------------------------------------------------

bool GameManager::IsOnBoard(const DragableObject* tile) const {
    return std::any_of(dragableObjects.begin(), dragableObjects.end(),
                       [tile](const engine::Ref<DragableObject>& r) { return r.get() == tile; });
}

engine::GameObject* GameManager::GetClickedObject() {
    if (!CameraMain) return nullptr;
    const engine::Vec3 pointer = engine::Input::mousePosition();
    const engine::Ray ray = CameraMain->ScreenPointToRay({pointer.x, pointer.y, 0});
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, kRayLength, layerMask) && hit.collider &&
        hit.collider->gameObject().CompareTag("Dragable"))
        return &hit.collider->gameObject();

    const engine::Vec3 point = CameraMain->ScreenToWorldPoint(
        {pointer.x, pointer.y, CameraMain->transform().position().y});
    for (auto& c : hitCollidersResult) c.reset();
    const int found =
        engine::Physics::OverlapSphereNonAlloc(point, kPickRadius, hitCollidersResult, layerMask);
    if (found > 0 && hitCollidersResult[0]) return &hitCollidersResult[0]->gameObject();
    return nullptr;
}

DragableObject* GameManager::PointerTarget() {
    engine::GameObject* go = GetClickedObject();
    target = go;
    if (!go) return nullptr;
    DragableObject* tile = go->GetComponent<DragableObject>();
    if (!tile || IsHeld(tile) || holder_.IsQueued(tile)) return nullptr;
    return tile;
}

void GameManager::PointerStep() {
    // A visible button or panel over the board takes the touch, and the tile under it does not.
    // A tile lesson's dark overlay covers the whole screen with the lesson's tiles drawn over it:
    // there the touch goes to the board, whose picks reach only the lesson's layer meanwhile.
    const bool tileLesson = isExtraObjectTutorial || isMiniBoosterTutorial;
    const bool overUi = !tileLesson && engine::ui::EventSystem::current().IsPointerOverGameObject();
    if (engine::Input::GetMouseButtonDown(0) && !overUi) _mouseState = true;
    if (engine::Input::GetMouseButtonUp(0)) {
        _mouseState = false;
        if (currentSelectedDragableObject) currentSelectedDragableObject->OnDeselected(true);
        currentSelectedDragableObject.reset();
        if (DragableObject* tile = overUi ? nullptr : PointerTarget()) OnReleaseOn(tile);
        if (_enableAutoHint && !autoHintObjectList.empty()) {
            for (auto& hinted : autoHintObjectList) {
                if (!hinted) continue;
                hinted->OnDeselected(true);
                hinted->DisableAutoHintAnim(true);
            }
            autoHintTimeCount = 0;
            autoHintObjectList.clear();
        }
    }
    if (!_mouseState) return;
    DragableObject* tile = PointerTarget();
    if (tile) {
        if (tile == currentSelectedDragableObject.get()) return;
        if (currentSelectedDragableObject) currentSelectedDragableObject->OnDeselected(true);
        currentSelectedDragableObject = tile;
        tile->OnSelected(false, true, false, 1.2f, 0.3f);
    } else if (currentSelectedDragableObject) {
        currentSelectedDragableObject->OnDeselected(true);
        currentSelectedDragableObject.reset();
    }
}

void GameManager::PlayTapEffect(DragableObject& tile) {
    AudioSystem::playEffect("Sound -004", 0.45f);
    if (ParticleSystem) {
        ParticleSystem->transform().SetPosition(tile.transform().position() +
                                                engine::Vec3{0, 0.3f, 0});
        ParticleSystem->Play();
    }
}

void GameManager::StopTutorialHand() {
    _sequence.Kill();
    if (HandImage) HandImage->gameObject().SetActive(false);
}

void GameManager::OnReleaseOn(DragableObject* tile) {
    using QorvexLibs::Vibrate::HapticTypes;
    using QorvexLibs::Vibrate::VibrateManager;
    const auto takeOffBoard = [](DragableObject& t) {
        t.DisableOutLine(0, 0);
        if (engine::Rigidbody* rig = t.Rig()) rig->SetUseGravity(false);
        if (engine::Collider* c = t.BoxCollider()) c->SetIsTrigger(true);
        VibrateManager::Haptic(HapticTypes::MediumImpact);
    };

    auto wc =
        std::find_if(weeklyChallengeDragableObjects.begin(), weeklyChallengeDragableObjects.end(),
                     [tile](const engine::Ref<DragableObject>& r) { return r.get() == tile; });
    if (wc != weeklyChallengeDragableObjects.end()) {
        StopTutorialHand();
        nlohmann::json message = nlohmann::json::object();
        if (CameraMain) {
            const engine::Vec3 p = CameraMain->WorldToScreenPoint(tile->transform().position());
            message["screenPosition"] = {p.x, p.y};
        }
        PlayTapEffect(*tile);
        takeOffBoard(*tile);
        if (GameModeController && GameModeController->RequiredWCTutorial.first) {
            GameModeController->RequiredWCTutorial = {false, {}};
            if (LessonOverlays* game = LessonOverlays::Current()) game->HideCustomTutAnimation();
        }
        weeklyChallengeDragableObjects.erase(wc);
        engine::Ref<DragableObject> collected(tile);
        PlayCollectWCObjectAnimation(tile, 1, [collected, message]() mutable {
            if (collected) collected->Despawn(0);
            GameEventManager::I()->SendMessage(GameEventFunction::WeeklyChallenge::OnMatch,
                                               message);
        });
        return;
    }

    if (!IsOnBoard(tile)) return;
    lessons_.EndExtraObjectTutorials();
    StopTutorialHand();
    if (tile->MiniBoosterType() == MiniBoosterType::Nope) {
        holder_.CheckThenAddObjectToHolder(tile, false, true, false);
        return;
    }
    PlayTapEffect(*tile);
    takeOffBoard(*tile);
    engine::Ref<DragableObject> self(tile);
    engine::Tweens::ScaleTo(tile->transform(), 0.0f, 1.0f).OnComplete([self] {
        if (self) self->Despawn(0);
    });
    dragableObjects.erase(std::remove(dragableObjects.begin(), dragableObjects.end(), self),
                          dragableObjects.end());
    if (tile->MiniBoosterType() == MiniBoosterType::MiniLighting) {
        boosters_.DoMiniLighting();
        TrackingHelper::MiniLightingCount += 1;
    } else {
        LevelEvents::MiniClockTaken().Invoke(tile);
        TrackingHelper::MiniClockCount += 1;
    }
}

void GameManager::OnClear() {
    AudioAdListenerInstaller::RemoveAudioAdIcon();
    disableTouch = true;
    if (GameModeController) {
        GameModeController->TrackLevelEnd(true, "");
        GameModeController->OnClear();
    }
}

void GameManager::AfterClockAddStar() {
    if (currentLevel >= 4) {
        engine::Tweens::DelayedCall(this, 0.5f, [] {
            if (States()) States()->LoadPopup("StatePiggyBankAnimation");
        });
        return;
    }
    engine::Tweens::DelayedCall(this, currentLevel == 0 ? 1.5f : 0.5f, [this] {
        GameData::IncreaseStarChestProgress(LevelStars::StarCount());
        if (GameModeController) GameModeController->DecideWhereToGoAfterClockAddStar();
    });
}

void GameManager::OnTimeUp() {
    ComboBar::PauseComboBar();
    AudioSystem::playEffect("ClockEnd", 1);
    TrackingManager::TrackEvent("TimeUp", "Level", std::to_string(currentLevel));
    disableTouch = true;
}

void GameManager::OnContinue() {
    if (LevelEvents::IsTimeUp()) {
        if (ClockController) ClockController->Init(60, 60);
        engine::Tweens::DelayedCall(this, 0.6f, [this] { disableTouch = false; });
    } else {
        engine::Tweens::DelayedCall(this, 0.3f, [this] { OnContinue01(); });
    }
    ComboBar::ResumeComboBarWithDelay();
}

void GameManager::OnContinue01() {
    disableTouch = false;
    for (auto& tile : holdObjects)
        if (tile) tile->OnContinue();
    holdObjects.clear();
    WaitingToRemoveList.clear();
    for (auto& e : WaitingToHolderList)
        if (e.tile) e.tile->OnContinue();
    WaitingToHolderList.clear();
    // A drainer still waiting on a queued tile must not pick the queue up again.
    ++_holderQueueGeneration;
    isWaitingToHolderTime = false;
    RunnerHolder::HolderObjectsChanged().Invoke();
    isOutOfBox = false;
}

void GameManager::CheckInternetAndTrack() {}

engine::Routine GameManager::AddObjectToHolder(engine::Ref<DragableObject> dobj, bool isHint1,
                                               bool vibrate) {
    return holder_.AddObjectToHolder(std::move(dobj), isHint1, vibrate);
}

engine::Camera* GameManager::GetCameraMain() const { return CameraMain.get(); }

std::optional<engine::Vec2> GameManager::ToLevelCanvas(engine::Vec3 world) const {
    if (!StateGameRectTransform || !CameraMain) return std::nullopt;
    return WorldToCanvasPosition(*StateGameRectTransform, *CameraMain, world);
}
