#include "game/screens/level/StateGame.h"

#include "game/events/framework/GameEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bound.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AudioAdListenerInstaller.h"
#include "game/ads/TqLevelEndTracker.h"
#include "game/analytics/TrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameDataEvents.h"
#include "game/core/state/GameStateBackground.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/SafeAreaPanel.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/ExtensionMethods.h"
#include "game/events/challenges/WeeklyChallengeGameplayIcon.h"
#include "game/events/challenges/ui/WeeklyChallengeTemplates.h"
#include "game/level/content/GameModeController.h"
#include "game/level/play/boosters/BoosterButton.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/boosters/BurstStatePanel.h"
#include "game/level/play/boosters/CoinPart.h"
#include "game/level/play/boosters/ComboBar.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelEvents.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/screens/components/LightEffectNoLoop.h"
#include "game/screens/home/IconBtnAnimManager.h"
#include "game/screens/home/SpineBtnAnimManager.h"
#include "game/shop/themes/XmasTheme.h"

using engine::Tweens;

namespace {
// A Mini Clock tile's bonus.
constexpr float kMiniClockSeconds = 30;

constexpr int kTitleFontSize = 60;  // the in-level title's size when it fits

GameManager* Runner() { return GameManager::Existing(); }

StateManager* States() {
    return StateManager::IsInstanceValid() ? StateManager::I()
                                           : engine::FindObjectOfType<StateManager>();
}

engine::Vec3 Bezier(engine::Vec3 a, engine::Vec3 m, engine::Vec3 b, float s) {
    const float u = 1 - s;
    return a * (u * u) + m * (2 * u * s) + b * (s * s);
}

}  // namespace

// ---- statics ------------------------------------------------------------------------------------

StateGame* StateGame::Current() {
    if (StateManager* states = States())
        if (states->StateGame) return states->StateGame.get();
    return engine::FindObjectOfType<StateGame>();
}

::CoinPart* StateGame::CoinPart() const { return _coinPart.get(); }

int StateGame::StarCount() { return LevelStars::StarCount(); }
void StateGame::StarCount(int value) { LevelStars::SetStarCount(value); }

const char* StateGame::ShopPopupOf(::BoosterType type) {
    switch (type) {
        case ::BoosterType::Hint: return "StateShopHint";
        case ::BoosterType::TileReturn: return "StateShopTileReturn";
        case ::BoosterType::ExtraBox: return "StateShopExtraBox";
        case ::BoosterType::Freeze: return "StateShopFreeze";
        default: return "";
    }
}

// ---- lifecycle ----------------------------------------------------------------------------------

void StateGame::InitTransformTimeProgress() {
    if (isInitTransformTimeProgress || !TransformTimeProgress) return;
    TransformTimeProgressAnchorMin = TransformTimeProgress->anchorMin;
    TransformTimeProgressAnchorMax = TransformTimeProgress->anchorMax;
    isInitTransformTimeProgress = true;
}

void StateGame::Awake() {
    GameState::Awake();
    LessonOverlays::Register(this);
    // The runner announces; the screen the machine shows acts on it.
    RunnerHolder::HolderObjectsChanged().AddListener(this, [this] {
        if (Current() == this) OnHolderObjectsChanged();
    });
    LevelEvents::LevelStarted().AddListener(this, [this](bool& shown) {
        if (Current() != this) return;
        shown = true;
        OnStartNewLevel();
    });
    LevelEvents::LevelBegun().AddListener(this, [this] {
        if (Current() != this) return;
        if (GameData::GetCurrentLevel() > 0) ShowTimeProgress();
        UpdateLevelText();
    });
    LevelEvents::StarEarned().AddListener(this, [this](bool fromMatch, engine::Vec3 start) {
        if (Current() == this) StartStarFlight(fromMatch, start);
    });
    LevelEvents::StarsRestored().AddListener(this, [this] { UpdateStarQuanlityText(); });
    LevelEvents::PreLevelExtraTimeDue().AddListener(this, [this](bool& flown) {
        if (Current() != this) return;
        flown = true;
        OnUsePreboosterTime({});
    });
    BoosterTypeExtensions::CountChanged().AddListener(this, [this](::BoosterType type) {
        if (Current() == this) OnBoosterChange(type);
    });
    LevelEvents::MiniClockTaken().AddListener(this, [this](DragableObject* tile) {
        if (Current() == this) OnUseMiniBoosterClock(tile, {});
    });
    // A shop opened from the level lets it go on when it closes.
    GameDataEvents::ShopClosed().AddListener(this, [this] {
        if (!std::exchange(_levelWaitsForShop, false)) return;
        if (GameManager* level = GameManager::Existing()) level->OnResume();
        ComboBar::ResumeCombo();
    });
}

void StateGame::OnDestroy() {
    LessonOverlays::Unregister(this);
    GameState::OnDestroy();
}

void StateGame::Start() {
    InitTransformTimeProgress();
    if (BoosterCanvasGroup) {
        BoosterCanvasGroup->alpha = 0;
        BoosterCanvasGroup->blocksRaycasts = false;
    }
    if (CheatPanel) CheatPanel->SetActive(false);
    GameManager* runner = Runner();
    if (starPanel) starPanel->SetActive(runner && runner->CurrentLevel() > 0);
}

void StateGame::Update() { SyncTopRightButtons(); }

void StateGame::SyncTopRightButtons() {
    const GameManager* runner = Runner();
    const bool pouring = runner && runner->IsSpawning();
    for (engine::ui::Button* button : {_pauseButton.get(), _shopButton.get()})
        if (button && button->interactable() == pouring) button->SetInteractable(!pouring);
}

void StateGame::FadeBoosterBarIn() {
    engine::ui::CanvasGroup* group = BoosterCanvasGroup.get();
    if (!group) return;
    Tweens::Kill(group);
    group->alpha = 0;
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    engine::ui::Fade(*group, 1.0f, 1.0f)
        .Delay(0.5f)
        .Clock(engine::TweenClock::Real)
        .OnComplete([ref] {
            if (ref) ref->blocksRaycasts = true;
        });
}

void StateGame::ShowGameEventNodes() {
    for (auto& node : ListGameEventNodes)
        if (node) node->OnShow();
}

void StateGame::OnEnter(bool /*isAnim*/) {
    // The screen's own entry; the base fade of canvas and nodes is not wanted here.
    if (auto* r = Raycaster()) r->SetEnabled(true);
    if (background) background->FadeInAnimation(0, true);
    ShowGameEventNodes();
    if (_coinPart) _coinPart->UpdateCoinText();
    FadeBoosterBarIn();
    if (ComboBar* bar = ComboBar::I()) bar->gameObject().SetActive(true);
    WriteTitle();
    if (ImagePause) {
        engine::ui::Image* image = ImagePause.get();
        Tweens::Kill(image);
        ExtensionMethods::SetAlpha(*image, 0);
        engine::ui::Fade(*image, 1.0f, 1.0f).Clock(engine::TweenClock::Real);
    }
    if (TransformTimeProgress) {
        InitTransformTimeProgress();
        if (GameData::GetCurrentLevel() != 0)
            ExtensionMethods::Show(*TransformTimeProgress, eDirection::Top,
                                   TransformTimeProgressAnchorMin, TransformTimeProgressAnchorMax,
                                   {}, nullptr, engine::Ease::OutCirc, 1.0f, 0);
        else
            ExtensionMethods::HideNoAnim(*TransformTimeProgress, eDirection::Top,
                                         TransformTimeProgressAnchorMin,
                                         TransformTimeProgressAnchorMax);
    }
    UpdateBoosterUI();
    if (auto* icons = engine::FindObjectOfType<IconBtnAnimManager>()) icons->StopAnim();
    if (auto* spines = engine::FindObjectOfType<SpineBtnAnimManager>()) spines->StopAnim();
    TrackingHelper::GameScreenId = InGameScreenId::MainGameplay;
    TrackingHelper::CurrentGameMode = GameMode::Main;
    if (XmasEventManager::IsEnableXmasTheme())
        if (XmasEventManager* xmas = XmasEventManager::I()) xmas->PlayParticleInGameplay();
    TqLevelEndTracker::StartLevelAdRevenueTracking();
}

void StateGame::OnExit(bool /*isAnim*/) {
    if (XmasEventManager::IsEnableXmasTheme())
        if (XmasEventManager* xmas = XmasEventManager::I()) xmas->StopParticleInGameplay();
    AudioAdListenerInstaller::RemoveAudioAdIcon();
    if (background) background->FadeOutAnimation(0);
    for (auto& node : ListGameEventNodes)
        if (node) node->OnHide();
    GameManager* runner = Runner();
    if (runner && runner->Clock().GetClockController())
        runner->Clock().GetClockController()->EndFreeze();
    if (engine::ui::CanvasGroup* group = BoosterCanvasGroup.get()) {
        group->blocksRaycasts = false;
        Tweens::Kill(group);
        engine::ui::Fade(*group, 0.0f, 0.1f).Clock(engine::TweenClock::Real);
    }
    if (engine::ui::Image* image = ImagePause.get()) {
        Tweens::Kill(image);
        engine::ui::Fade(*image, 0.0f, 0.3f).Clock(engine::TweenClock::Real);
    }
    if (ComboBar* bar = ComboBar::I()) bar->gameObject().SetActive(false);
    // A lesson's hand stands in the world, not on this screen: it would stay over home.
    TakeDownWorldHand();
    if (runner && runner->CurrentLevel() != 0 && TransformTimeProgress)
        ExtensionMethods::Hide(*TransformTimeProgress, eDirection::Top,
                               TransformTimeProgressAnchorMin, TransformTimeProgressAnchorMax, {},
                               engine::Ease::InCirc, nullptr, 0, 0.2f);
    TqLevelEndTracker::StopLevelAdRevenueTracking();
}

void StateGame::OnAppearAfterDismissHigherState() {
    GameState::OnAppearAfterDismissHigherState();
    if (_coinPart) _coinPart->UpdateCoinText();
}

void StateGame::GoBack() { GameState::GoBack(); }

void StateGame::OnKeyBack() {
    StateManager* states = States();
    if (states && !states->IsBusy()) OnPauseClicked();
}

void StateGame::HideTopRightFunctionButton() {
    if (TRButton) TRButton->SetActive(false);
}

void StateGame::ShowTopRightFunctionButton() {
    if (TRButton) TRButton->SetActive(true);
}

// ---- booster bar --------------------------------------------------------------------------------

void StateGame::UpdateBoosterUI() {
    GameManager* runner = Runner();
    const bool frozen = runner && runner->Clock().GetClockController() &&
                        runner->Clock().GetClockController()->IsFreeze();
    if (HintBoosterButton)
        HintBoosterButton->UpdateBoosterUI(runner && runner->Boosters().CanHint());
    if (FreezeBoosterButton) FreezeBoosterButton->UpdateBoosterUI(!frozen);
    if (TileReturnBoosterButton)
        TileReturnBoosterButton->UpdateBoosterUI(runner &&
                                                 runner->Boosters().CanTileReturnBooster());
    if (ExtraBoxBoosterButton)
        ExtraBoxBoosterButton->UpdateBoosterUI(runner && runner->Boosters().CanExtraBox());
}

void StateGame::OnBoosterChange(::BoosterType /*type*/) { UpdateBoosterUI(); }

void StateGame::DoAnimIncreaseBooster(::BoosterType type, int quantity) {
    BoosterButton* button = nullptr;
    switch (type) {
        case ::BoosterType::Freeze: button = FreezeBoosterButton.get(); break;
        case ::BoosterType::Hint: button = HintBoosterButton.get(); break;
        case ::BoosterType::ExtraBox: button = ExtraBoxBoosterButton.get(); break;
        case ::BoosterType::TileReturn: button = TileReturnBoosterButton.get(); break;
        default: return;
    }
    if (button) button->DoAnimIncrease(quantity);
}

void StateGame::OnHolderObjectsChanged() {
    GameManager* runner = Runner();
    if (HintBoosterButton)
        HintBoosterButton->UpdateBoosterUI(runner && runner->Boosters().CanHint());
    if (!runner || !runner->Boosters().CanTileReturnBooster()) {
        if (TileReturnBoosterButton) TileReturnBoosterButton->UpdateBoosterUI(false);
        return;
    }
    const bool running = _waittingForUpdateTileReturnBooster > 0;
    _waittingForUpdateTileReturnBooster = 0.4f;
    if (!running) StartRoutine(TileReturnRefreshRoutine());
}

engine::Routine StateGame::TileReturnRefreshRoutine() {
    while (_waittingForUpdateTileReturnBooster > 0) {
        co_await engine::Wait::EndOfFrame();
        _waittingForUpdateTileReturnBooster -= engine::Time::deltaTime();
    }
    GameManager* runner = Runner();
    if (TileReturnBoosterButton)
        TileReturnBoosterButton->UpdateBoosterUI(runner &&
                                                 runner->Boosters().CanTileReturnBooster());
    _waittingForUpdateTileReturnBooster = 0;
}

void StateGame::OnBoosterClicked(::BoosterType type) {
    GameManager* runner = Runner();
    if (!runner) return;
    if (type == ::BoosterType::Hint && _isUseHintOnTheLastPair) return;
    const int count = BoosterTypeExtensions::GetTotal(type);
    const bool free = BoosterTypeExtensions::IsFreeUseTurn(type);
    const bool frozen =
        runner->Clock().GetClockController() && runner->Clock().GetClockController()->IsFreeze();
    if ((count > 0 || free) && runner->Boosters().CanUseBooster() &&
        !(type == ::BoosterType::Freeze && frozen)) {
        const auto consume = [type, free] {
            if (free)
                BoosterTypeExtensions::UseFreeTurn(type);
            else
                BoosterTypeExtensions::Increase(type, -1);
        };
        switch (type) {
            case ::BoosterType::Hint: {
                const bool lastPair = runner->Clock().PairCount() == 1;
                // A Hint that finds nothing to send keeps its booster.
                if (!runner->Boosters().OnHint()) break;
                consume();
                if (lastPair) _isUseHintOnTheLastPair = true;
                break;
            }
            case ::BoosterType::TileReturn:
                consume();
                runner->Boosters().OnTileReturn();
                break;
            case ::BoosterType::ExtraBox:
                consume();
                runner->Boosters().OnExtraBox();
                break;
            case ::BoosterType::Freeze:
                consume();
                runner->Boosters().OnFreeze();
                break;
            default: break;
        }
        UpdateBoosterUI();
        return;
    }
    if (runner->IsSpawning() || GameManager::disablePause || count >= 1) return;
    OpenPopupOverLevel(*runner, ShopPopupOf(type));
}

bool StateGame::OpenPopupOverLevel(GameManager& runner, const char* popup) {
    StateManager* states = States();
    // A popup that is not there must not leave the level paused behind nothing.
    if (!states || !states->FindPopupByName(popup)) {
        engine::Log::Info("StateGame - no popup \"", popup, "\"; the level plays on");
        return false;
    }
    ComboBar::PauseComboBar();
    states->LoadPopup(popup);
    runner.OnPause();
    runner.Saver().CheckAndSaveGame();
    return true;
}

// ---- shop and pause -----------------------------------------------------------------------------

void StateGame::OnOpenShop() {
    GameManager* runner = Runner();
    if (!runner || runner->IsSpawning() || runner->DisableTouch() || GameManager::disablePause ||
        runner->DragableObjects().empty())
        return;
    if (!States() || !States()->FindPopupByName("Shop")) return;
    ComboBar::PauseComboBar();
    runner->OnPause();
    runner->Saver().CheckAndSaveGame();
    // The level goes on when the shop closes (see the listener in Create).
    _levelWaitsForShop = true;
    States()->LoadPopup("Shop");
}

void StateGame::OnPauseClicked() {
    GameManager* runner = Runner();
    if (!runner || runner->IsSpawning() || GameManager::disablePause) return;
    if (!States() || !States()->FindPopupByName("Pause")) return;
    MusicManager::StopMusic(1);
    OpenPopupOverLevel(*runner, "Pause");
}

// ---- level title, time bar, level start ---------------------------------------------------------

void StateGame::WriteTitle() {
    const int level = GameData::GetCurrentLevel();
    GameManager* runner = Runner();
    ::GameModeController* mode = runner ? runner->GameModeController.get() : nullptr;
    const std::string title = mode ? mode->GetLevelTitleString(level) : std::string();
    const std::string levelString = mode ? mode->GetLevelString(level) : std::to_string(level + 1);
    if (TextTitleLevel) TextTitleLevel->gameObject().SetActive(false);
    if (!TextLevel) return;
    TextLevel->text = title.empty() ? "LEVEL " + levelString : title + " - LEVEL " + levelString;
    // One line in its box: a themed week's name before the level would wrap at the full size,
    // so the font shrinks to fit (a capital takes about 0.6 of the font size).
    const auto* box = static_cast<const engine::RectTransform*>(&TextLevel->transform());
    const size_t letters = std::max<size_t>(1, TextLevel->visibleText().size());
    const int fits = static_cast<int>(box->rect().width / (0.6f * static_cast<float>(letters)));
    TextLevel->fontSize = std::clamp(fits, 1, kTitleFontSize);
}

void StateGame::UpdateLevelText() {
    WriteTitle();
    UpdateBoosterUI();
}

void StateGame::ShowTimeProgress() {
    if (!TransformTimeProgress) return;
    InitTransformTimeProgress();
    ExtensionMethods::Show(*TransformTimeProgress, eDirection::Top, TransformTimeProgressAnchorMin,
                           TransformTimeProgressAnchorMax, {}, nullptr, engine::Ease::OutCirc, 1.0f,
                           0);
}

void StateGame::OnStartNewLevel() {
    GameManager* runner = Runner();
    const int level = runner ? runner->CurrentLevel() : GameData::GetCurrentLevel();
    if (starPanel && !starPanel->activeSelf() && level > 0) starPanel->SetActive(true);
    ResetTut();
    _onCompleteHighLightOnBoosterAction = nullptr;
    LevelStars::OnStartNewLevel();
    UpdateStarQuanlityText();
    _isUseHintOnTheLastPair = false;
    MusicManager::playMusicAtGame();
    ComboBar* bar = ComboBar::I();
    if (!bar) return;
    engine::Transform& t = bar->transform();
    // The multiplier text and the bar's two ends.
    const bool show = level >= 2;
    for (int i : {1, 0, 2})
        if (i < t.childCount()) t.GetChild(i)->gameObject().SetActive(show);
    if (show) bar->ResetCombo();
}

// ---- stars --------------------------------------------------------------------------------------

void StateGame::UpdateStarQuanlityText() {
    if (StarQuanlity) StarQuanlity->text = std::to_string(StarCount());
}

void StateGame::OnMatch(engine::Vec3 worldPosition) {
    LevelStars::OnMatch(worldPosition, ComboBar::ComboIndex());
}

void StateGame::AddStarOnClear() { LevelStars::AddStarOnClear(); }

void StateGame::MakeTwinklingStar() {
    if (HitStarParticle) HitStarParticle->Play();
}

void StateGame::StartStarFlight(bool fromMatch, engine::Vec3 startPosition) {
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(IAddStar(fromMatch, startPosition));
}

engine::Routine StateGame::IAddStar(bool fromMatch, engine::Vec3 startPosition) {
    GPoolManager* pool = GPoolManager::I();
    engine::GameObject* go = pool && Star ? pool->Spawn(Star, &transform()) : nullptr;
    if (!go || !_starImage) {
        // Counted already; without a star to fly only the counter changes.
        UpdateStarQuanlityText();
        co_return;
    }
    engine::Ref<engine::GameObject> star(go);
    go->SetActive(true);
    Tweens::Kill(go->transform());
    go->transform().SetLocalScale({2.3f, 2.3f, 0});
    float duration = 0.7f;
    engine::Vec3 start = startPosition;
    engine::Vec3 middle{};
    if (fromMatch) {
        if (CameraMain)
            start = CameraMain->WorldToScreenPoint(startPosition);
        else if (GameManager* runner = Runner(); runner && runner->GetCameraMain())
            start = runner->GetCameraMain()->WorldToScreenPoint(startPosition);
        start.z = 0;
    } else {
        AudioSystem::playEffect("Yorp_bonus_star", 1);
        start = RectStart01 ? RectStart01->position() : transform().position();
        middle = start - engine::Vec3{0, 200, 0};
        duration = 0.5f;
    }
    go->transform().SetPosition(start);
    if (fromMatch) {
        go->transform().SetLocalScale({0, 0, 0});
        auto& rnd = engine::Random::Shared();
        start.x += rnd.Range(-120.0f, 120.0f);
        start.y += rnd.Range(100.0f, 300.0f);
        const engine::Vec3 icon = _starImage->position();
        middle.x = (start.x + icon.x) / 2 + static_cast<float>(rnd.Range(-150, 0));
        middle.y = (start.y + icon.y) / 2;
        middle.z = (start.z + icon.z) / 2;
        Tweens::ScaleTo(go->transform(), 1.0f, 0.5f);
        Tweens::MoveTo(go->transform(), start, 0.5f);
        co_await engine::Wait::Seconds(0.5);
    } else {
        Tweens::ScaleTo(go->transform(), 0.8f, 1.0f);
    }
    float t = 0;
    while (t < duration) {
        if (!star || !_starImage) co_return;
        star->transform().SetPosition(Bezier(start, middle, _starImage->position(), t / duration));
        co_await engine::Wait::NextFrame();
        t += engine::Time::unscaledDeltaTime();
    }
    if (_starImage) {
        Tweens::Kill(*_starImage, true);
        Tweens::PunchScale(*_starImage, {0.3f, 0.3f, 0.3f}, 0.1f, 10);
    }
    MakeTwinklingStar();
    UpdateStarQuanlityText();
    if (star && GPoolManager::I()) GPoolManager::I()->Despawn(star.get());
}

// ---- clock bonuses ------------------------------------------------------------------------------

void StateGame::FlyClockBonus(engine::Ref<engine::RectTransform> image, float flight, float seconds,
                              bool pooled, std::function<void()> onComplete) {
    auto finish = engine::Bound(this, [this, image, seconds, pooled, onComplete] {
        for (auto& light : LightEffectNoLoops)
            if (light) light->DoAnim();
        AudioSystem::playEffect("blaster", 1);
        if (GameManager* runner = Runner(); runner && runner->Clock().GetClockController())
            runner->Clock().GetClockController()->AddTime(seconds);
        if (Clock) Tweens::PunchScale(*Clock, {0.2f, 0.2f, 0.2f}, 0.3f, 10);
        if (image) {
            image->gameObject().SetActive(false);
            if (pooled && GPoolManager::I()) GPoolManager::I()->Despawn(&image->gameObject());
        }
        if (onComplete) onComplete();
    });
    if (!image) {
        // Nothing to fly (no picture could be made): the time still comes when the flight would
        // have ended.
        Tweens::DelayedCall(0.3f + std::max(0.5f, flight), finish);
        return;
    }
    engine::Transform& t = *image;
    const engine::Vec3 a = t.position();
    const engine::Vec3 b = MagicPos ? MagicPos->position() : a;
    const engine::Vec3 c = Clock ? Clock->position() : b;
    engine::Transform* moved = &t;
    engine::Sequence& seq = Tweens::Sequence();
    seq.Append(Tweens::ScaleTo(t, 4.0f, 0.3f).Ease(engine::Ease::OutBack));
    seq.Append(Tweens::ScaleTo(t, 1.0f, 0.5f).Ease(engine::Ease::InSine));
    seq.Join(
        Tweens::To(
            t, [] { return 0.0f; },
            [moved, a, b, c](float s) { moved->SetPosition(engine::CatmullRomPath(a, b, c, s)); },
            1.0f, flight)
            .Ease(engine::Ease::InSine));
    seq.OnComplete(finish);
}

void StateGame::OnUsePreboosterTime(std::function<void()> onComplete) {
    if (PreboosterTimeImage) {
        PreboosterTimeImage->gameObject().SetActive(true);
        PreboosterTimeImage->SetAnchoredPosition({0, -714});
        PreboosterTimeImage->SetLocalScale({0, 0, 0});
    }
    FlyClockBonus(PreboosterTimeImage, 0.5f, 60, false, std::move(onComplete));
    engine::PlayerPrefs::SetInt("UseExtraTimeTimes",
                                engine::PlayerPrefs::GetInt("UseExtraTimeTimes", 0) + 1);
    TrackingManager::TrackEvent("Use_ExtraTime");
}

void StateGame::OnUseMiniBoosterClock(DragableObject* tile, std::function<void()> onComplete) {
    if (GameManager* runner = Runner(); runner && runner->Clock().GetClockController())
        runner->Clock().GetClockController()->AnnounceTime(kMiniClockSeconds);
    GPoolManager* pool = GPoolManager::I();
    engine::GameObject* go = nullptr;
    if (pool && PreboosterTimeImage)
        go = pool->Spawn(GPoolManager::Template(&PreboosterTimeImage->gameObject()),
                         PreboosterTimeImage->parent());
    if (!go || !go->rectTransform()) {
        FlyClockBonus({}, 1.0f, kMiniClockSeconds, true, std::move(onComplete));
        return;
    }
    engine::RectTransform* clone = go->rectTransform();
    go->SetActive(true);
    clone->SetLocalScale({0, 0, 0});
    engine::Camera* camera =
        CameraMain ? CameraMain.get() : (Runner() ? Runner()->GetCameraMain() : nullptr);
    if (tile && camera) {
        engine::Vec3 p = camera->WorldToScreenPoint(tile->transform().position());
        p.z = 0;
        clone->SetPosition(p);
    }
    FlyClockBonus(clone, 1.0f, kMiniClockSeconds, true, std::move(onComplete));
}

// ---- restart, safe area, reward video -----------------------------------------------------------

bool StateGame::NeedConfirmWhenRestart() const {
    if (StarCount() >= 1) return true;
    GameManager* runner = Runner();
    if (runner && runner->NeedConfirmWeeklyChallengeWhenRestart()) return true;
    // In the classic mode the basket's points of the win streak are at stake too.
    return runner && runner->IsMainGameModeController() && BurstStatePanel::CurrentBurstPoint() > 0;
}

engine::Rect StateGame::GetSafeAreaSize() {
    engine::RectTransform* panel =
        panelSafeArea && panelSafeArea->m_panel ? panelSafeArea->m_panel.get() : nullptr;
    if (!panel) panel = moveablePanel.get();
    if (!panel) return {};
    engine::Rect r = panel->rect();
    const engine::Rect original = r;
    if (r.width != 0) {
        const float factor = static_cast<float>(engine::Screen::Width()) / r.width;
        r.width *= factor;
        r.height *= factor;
    }
    engine::Log::Info("StateGame - safe area ", original.x, ",", original.y, " ", original.width,
                      "x", original.height, " -> ", r.x, ",", r.y, " ", r.width, "x", r.height);
    return r;
}

void StateGame::OnShowRewardVideo(std::function<void(bool)> callback,
                                  const std::string& placement) {
    AdCheckMap map;
    map["is_ad_available"] = AdsManager::IsRewardAvailable();
    if (map["is_ad_available"]) {
        AdsManager::ShowRewardVideo(std::move(callback), placement, map);
        return;
    }
    engine::Log::Info("Ads is loading, please wait");
    AdsManager::TrackAdCheck(map, AdsType::RewardedVideo, placement);
}

// ---- layout -------------------------------------------------------------------------------------

void StateGame::SetSafeAreaPanel(SafeAreaPanel* panel) { panelSafeArea = panel; }

void StateGame::AddGameEventNode(GameEventNode* node) { ListGameEventNodes.emplace_back(node); }

StateGame* StateGame::Create(engine::Transform* parent, int sortingOrder) {
    using engine::GameObject;
    auto* screen = CreateScreen<StateGame>("Game", parent, sortingOrder);
    engine::Transform& panel = screen->moveablePanel->transform();

    // The top of the screen, above the board's top limit (260 below the top edge): pause and
    // shop at the right, the level's title in the middle; the time bar, stars and coins below.
    GameObject* tr = GameObject::CreateUI("TRButton", &panel);
    UiLayout::Place(*tr, {1, 1}, {-170, -90}, {320, 140});
    GameObject* pause = GameObject::CreateUI("PauseButton", &tr->transform());
    UiLayout::Place(*pause, {1, 0.5f}, {-70, 0}, {124, 124});
    screen->ImagePause = UiLayout::Picture(*pause, "Sprites/UI/Pause", true);
    screen->_pauseButton = pause->AddComponent<engine::ui::Button>();
    screen->_pauseButton->onClick.AddListener([screen] { screen->OnPauseClicked(); });
    GameObject* shop = GameObject::CreateUI("ShopButton", &tr->transform());
    UiLayout::Place(*shop, {0, 0.5f}, {90, 0}, {124, 124});
    UiLayout::Picture(*shop, "Sprites/UI/Shop", true);
    screen->_shopButton = shop->AddComponent<engine::ui::Button>();
    screen->_shopButton->onClick.AddListener([screen] { screen->OnOpenShop(); });
    screen->TRButton = tr;
    // The board's spawn shows the level's event widgets again, with the level's own counts.
    GameManager::BoardSpawning().AddListener(screen, [screen] { screen->ShowGameEventNodes(); });

    // Title.
    screen->TextLevel = UiLayout::Label(panel, "TextLevel", "LEVEL 1", kTitleFontSize);
    UiLayout::Place(screen->TextLevel->gameObject(), {0.5f, 1}, {0, -70}, {420, 80});
    screen->TextTitleLevel = UiLayout::Label(panel, "TextTitleLevel", "", 34);
    UiLayout::Place(screen->TextTitleLevel->gameObject(), {0.5f, 1}, {0, -128}, {420, 44});

    // The time bar with the clock, sliding in from the top.
    GameObject* time = GameObject::CreateUI("TimeProgress", &panel);
    engine::RectTransform* timeRect = time->rectTransform();
    timeRect->anchorMin = {0.5f, 1};
    timeRect->anchorMax = {0.5f, 1};
    timeRect->pivot = {0.5f, 1};
    timeRect->SetSizeDelta({460, 90});
    timeRect->SetAnchoredPosition({0, -160});
    UiLayout::Picture(*time, "Sprites/UI/time_bar");
    screen->TransformTimeProgress = timeRect;
    GameObject* clock = GameObject::CreateUI("Clock", &time->transform());
    screen->Clock = UiLayout::Place(*clock, {0.5f, 0.5f}, {0, 0}, {260, 90});
    GameObject* magic = GameObject::CreateUI("MagicPos", &panel);
    screen->MagicPos = UiLayout::Place(*magic, {0.5f, 0.5f}, {-250, 200}, {10, 10});
    GameObject* bonus = GameObject::CreateUI("PreboosterTimeImage", &panel);
    screen->PreboosterTimeImage = UiLayout::Place(*bonus, {0.5f, 0.5f}, {0, -714}, {120, 120});
    UiLayout::Picture(*bonus, "Sprites/UI/clock");
    bonus->SetActive(false);

    // Stars: the panel with its icon and count; a level-clear star starts at RectStart01.
    GameObject* stars = GameObject::CreateUI("StarPanel", &panel);
    UiLayout::Place(*stars, {0, 1}, {150, -205}, {230, 84});
    UiLayout::Picture(*stars, "Sprites/UI/coin_bar");
    GameObject* starIcon = GameObject::CreateUI("StarImage", &stars->transform());
    screen->_starImage = UiLayout::Place(*starIcon, {0, 0.5f}, {42, 0}, {80, 80});
    UiLayout::Picture(*starIcon, "Sprites/UI/star");
    auto* hit = starIcon->AddComponent<engine::ParticleSystem>();
    screen->HitStarParticle = hit;
    screen->StarQuanlity = UiLayout::Label(stars->transform(), "StarQuanlity", "0", 44);
    UiLayout::Place(screen->StarQuanlity->gameObject(), {0.5f, 0.5f}, {36, 0}, {140, 70});
    screen->starPanel = stars;
    GameObject* start01 = GameObject::CreateUI("RectStart01", &panel);
    screen->RectStart01 = UiLayout::Place(*start01, {0.5f, 0.5f}, {0, 300}, {10, 10});
    screen->Star =
        GPoolManager::Template(std::make_shared<engine::Prefab>("FlyingStar", [](GameObject& root) {
            UiLayout::Picture(root, "Sprites/UI/star");
            if (engine::RectTransform* rt = root.rectTransform()) rt->SetSizeDelta({60, 60});
        }));
    // The weekly challenge's counter under the stars, shown with the level's other event nodes.
    screen->AddGameEventNode(
        QVXGameEvent::WeeklyChallenge::WeeklyChallengeTemplates::AddGameplayIcon(panel));

    // The coin counter.
    GameObject* coins = GameObject::CreateUI("CoinPart", &panel);
    UiLayout::Place(*coins, {1, 1}, {-150, -205}, {230, 84});
    UiLayout::Picture(*coins, "Sprites/UI/coin_bar");
    GameObject* coinIcon = GameObject::CreateUI("Coin", &coins->transform());
    auto* coinPart = coins->AddComponent<::CoinPart>();
    coinPart->coin = UiLayout::Place(*coinIcon, {0, 0.5f}, {42, 0}, {76, 76});
    UiLayout::Picture(*coinIcon, "Sprites/UI/coin");
    coinPart->coinValue = UiLayout::Label(coins->transform(), "CoinValue", "0", 44);
    UiLayout::Place(coinPart->coinValue->gameObject(), {0.5f, 0.5f}, {36, 0}, {140, 70});
    coinPart->coinTemplate =
        GPoolManager::Template(std::make_shared<engine::Prefab>("FlyingCoin", [](GameObject& root) {
            UiLayout::Picture(root, "Sprites/UI/coin");
            if (engine::RectTransform* rt = root.rectTransform()) rt->SetSizeDelta({60, 60});
        }));
    screen->_coinPart = coinPart;

    // The booster bar, taking touches only once faded in.
    GameObject* bar = GameObject::CreateUI("BoosterBar", &panel);
    engine::RectTransform* barRect = bar->rectTransform();
    barRect->anchorMin = {0, 0};
    barRect->anchorMax = {1, 0};
    barRect->pivot = {0.5f, 0};
    barRect->SetSizeDelta({0, 220});
    barRect->SetAnchoredPosition({0, 150});
    screen->BoosterCanvasGroup = bar->AddComponent<engine::ui::CanvasGroup>();
    struct Slot {
        const char* name;
        ::BoosterType type;
        engine::Ref<BoosterButton> StateGame::*field;
        void (StateGame::*click)();
    };
    const Slot slots[] = {
        {"HintBoosterButton", ::BoosterType::Hint, &StateGame::HintBoosterButton,
         &StateGame::OnHintClicked},
        {"TileReturnBoosterButton", ::BoosterType::TileReturn, &StateGame::TileReturnBoosterButton,
         &StateGame::OnTileReturnClicked},
        {"FreezeBoosterButton", ::BoosterType::Freeze, &StateGame::FreezeBoosterButton,
         &StateGame::OnFreezeTimeClicked},
        {"ExtraBoxBoosterButton", ::BoosterType::ExtraBox, &StateGame::ExtraBoxBoosterButton,
         &StateGame::OnExtraBoxClicked},
    };
    float x = -330;
    for (const Slot& slot : slots) {
        BoosterButton* button = BoosterButton::Create(slot.name, &bar->transform(), slot.type);
        UiLayout::Place(button->gameObject(), {0.5f, 0.5f}, {x, 0}, {180, 180});
        x += 220;
        auto click = slot.click;
        button->MainButton->onClick.AddListener([screen, click] { (screen->*click)(); });
        screen->*slot.field = button;
    }

    // The developer panel, never shown in play.
    GameObject* cheat = GameObject::CreateUI("CheatPanel", &panel);
    UiLayout::Place(*cheat, {0.5f, 0.5f}, {0, 0}, {600, 400});
    screen->CheatPanel = cheat;
    cheat->SetActive(false);
    screen->BuildTutorialOverlays(panel);
    return screen;
}
