#include "game/screens/level_end/StateClear.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/TqLevelEndTracker.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameDataEvents.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/GameEvent.h"
#include "game/level/content/GameModeController.h"
#include "game/level/content/SpecialWeekGameModeController.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/home/StateHomeAnimation.h"
#include "game/screens/level_end/LevelEndLayout.h"
#include "game/screens/level_end/StateClearHelperMain.h"
#include "game/screens/level_end/StateClearHelperSW.h"
#include "game/screens/modes/StateMiniGame.h"

namespace {
struct ClearState {
    int count = 0;
};
ClearState& State() { return engine::PerEngine<ClearState>(); }

::GameModeController* Mode() {
    GameManager* runner = GameManager::Existing();
    return runner ? runner->GameModeController.get() : nullptr;
}
}  // namespace

int StateClear::Count() { return State().count; }

engine::ui::Button* StateClear::HomeButton() const {
    auto* main = dynamic_cast<StateClearHelperMain*>(_mainStateClearHelper.get());
    return main ? main->HomeButton() : nullptr;
}

void StateClear::OnEnter(bool isAnim) {
    if (ButtonNext) ButtonNext->SetInteractable(true);
    if (engine::ui::Button* home = HomeButton()) home->SetInteractable(true);
    ++State().count;
    gameObject().SetActive(true);
    AudioSystem::playEffect("LevelComplete", 1);
    GameState::OnEnter(isAnim);
    for (auto& node : ListGameEventNodes)
        if (node) node->OnShow();

    if (::GameModeController* mode = Mode())
        mode->OnEnterClearState(this);
    else
        engine::Log::Error("StateClear - no game mode; no part chosen");
}

void StateClear::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (_currentStateClearHelper) _currentStateClearHelper->OnHide();
    for (auto& node : ListGameEventNodes)
        if (node) node->OnHide();
}

void StateClear::OnAppearAfterDismissHigherState() {
    engine::Log::Info("StateClear - a popup above was closed");
}

void StateClear::OnEnterWithStateClearHelper(StateClearHelper* helper) {
    StateClearHelper* shown =
        _currentStateClearHelper ? _currentStateClearHelper.get() : _mainStateClearHelper.get();
    if (shown) shown->OnHide();
    _currentStateClearHelper = helper;
    if (!helper) return;
    helper->TakePopupParts(ButtonNext.get(), RewardReady.get(), _canvasGroup.get());
    helper->OnShow();
}

void StateClear::OnEnterWithMainGameController() {
    if (_specialWeekStateClearHelper) _specialWeekStateClearHelper->gameObject().SetActive(false);
    if (_mainStateClearHelper) _mainStateClearHelper->gameObject().SetActive(true);
    OnEnterWithStateClearHelper(_mainStateClearHelper.get());
}

void StateClear::OnEnterWithSpecialWeekGameController(SpecialWeekType type) {
    PreloadSpecialWeekStateClearHelper(type);
    if (_mainStateClearHelper) _mainStateClearHelper->gameObject().SetActive(false);
    if (_specialWeekStateClearHelper) _specialWeekStateClearHelper->gameObject().SetActive(true);
    OnEnterWithStateClearHelper(_specialWeekStateClearHelper.get());
}

void StateClear::PreloadSpecialWeekStateClearHelper(SpecialWeekType type) {
    if (_specialWeekStateClearHelper && _specialWeekStateClearHelper->SpecialWeekType != type) {
        if (_currentStateClearHelper.get() == _specialWeekStateClearHelper.get())
            _currentStateClearHelper.reset();
        engine::GameObject::Destroy(&_specialWeekStateClearHelper->gameObject());
        _specialWeekStateClearHelper.reset();
    }
    if (_specialWeekStateClearHelper) return;
    const std::string path = StateClearHelperSW::TemplatePath(type);
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab || !*prefab) {
        engine::Log::Error("StateClear - no special-week part at ", path);
        return;
    }
    engine::Transform* parent = _mainStateClearHelper ? _mainStateClearHelper->transform().parent()
                                                      : &moveablePanel->transform();
    engine::GameObject* part = engine::GameObject::Instantiate(*prefab, parent);
    _specialWeekStateClearHelper = part ? part->GetComponent<StateClearHelperSW>() : nullptr;
    if (_specialWeekStateClearHelper) _specialWeekStateClearHelper->SpecialWeekType = type;
}

void StateClear::OnNextClicked() {
    if (ButtonNext) ButtonNext->SetInteractable(false);
    TqLevelEndTracker::LogEvent();
    const bool specialWeek = dynamic_cast<SpecialWeekGameModeController*>(Mode()) != nullptr;
    if (specialWeek || !StateMiniGame::NeedToPlayMiniGameNow()) {
        NextLevel();
        return;
    }
    gameObject().SetActive(false);
    engine::Tweens::DelayedCall(0, [] {
        StateMiniGame::SetActiveCloseButton(false);
        if (StateManager* states = StateManager::I()) states->LoadPopup("MiniGame");
        StateMiniGame::SetCallBackAction([] {
            // Every coin text, the shop's too, redraws on the data's coin event.
            GameDataEvents::CoinChanged().Invoke();
            engine::Tweens::DelayedCall(0.05f, [] { NextLevel(); });
        });
    });
}

void StateClear::NextLevel() {
    StateBoosterSelection::Play_Placement = "play_next";
    if (::GameModeController* mode = Mode()) mode->StateClearOnNextButtonClicked();
}

void StateClear::GoHomeAfterWin() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    engine::Tweens::DelayedCall(0, [] {
        if (StateManager* states = StateManager::I()) states->LoadState("Home", true);
        if (GameManager* runner = GameManager::Existing()) runner->OnGobackHome();
        StateHomeAnimation::NeedPlayAnimation(true);
    }).Clock(engine::TweenClock::Real);
}

void StateClear::OnHomeClicked() {
    // One tap only, drawn taken at once: an interstitial may come first.
    engine::ui::Button* home = HomeButton();
    if (home && !home->interactable()) return;
    if (home) home->SetInteractable(false);
    GameManager* runner = GameManager::Existing();
    const int level = runner ? runner->CurrentLevel() : 0;
    StateManager* states = StateManager::I();
    AdCheckMap map{
        {"is_not_level_1", level != 0},
        {"is_not_level_2", level != 1},
        {"enough_level_to_show_inter", states && states->EnoughLevelToShowInterGeneral()},
        {"enough_cool_down_general", states && states->EnoughCDTimeToShowInterGeneral()}};
    bool all = true;
    for (const auto& [name, value] : map) all = all && value;
    if (all) {
        AdsManager::ShowInterstitial(
            [](bool) {
                GoHomeAfterWin();
                TqLevelEndTracker::LogEvent();
            },
            "WinHome", false, map);
        return;
    }
    AdsManager::TrackAdCheck(map, AdsType::Interstitial, "WinHome");
    GoHomeAfterWin();
    TqLevelEndTracker::LogEvent();
}

StateClear* StateClear::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateClear>("Clear", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();

    engine::GameObject* background =
        L::Panel(panel, "PanelImage", {0, 0}, {900, StateClearHelperMain::kPanelHeight},
                 "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 420}, "LEVEL COMPLETE");
    // What the live events gained in the level, side by side; an event that gained nothing
    // takes no room.
    engine::GameObject* results = L::Panel(panel, "GameEventResults", {0, 300}, {800, 130});
    results->transform().SetLocalScale({0.85f, 0.85f, 1});
    LevelEndLayout::AddGameEventResults(*results, popup->ListGameEventNodes);

    // The main mode's part.
    engine::GameObject* mainObject = L::Panel(panel, "StateClearHelperMain", {0, 60}, {800, 320});
    auto* main = mainObject->AddComponent<StateClearHelperMain>();
    StateClearHelper::Parts parts;
    StateClearHelperMain::MainParts mainParts;
    mainParts.panelImage = background->rectTransform();
    parts.mainPart = L::Panel(mainObject->transform(), "MainPart", {0, 0}, {800, 320});
    engine::Transform& content = parts.mainPart->transform();
    mainParts.hasPackToUnlockPart = L::Panel(content, "HasPackToUnlockPart", {0, 0}, {800, 260});
    engine::Transform& progress = mainParts.hasPackToUnlockPart->transform();
    L::Picture(progress, "MysteryTile", "Sprites/UI/mystery_tile", {0, 110}, {120, 120});
    parts.progressImage = L::Bar(progress, "ProgressImage", {0, 0}, {640, 60});
    parts.progressText = L::Label(progress, "ProgressText", "0%", {0, 0}, {200, 60}, 40);
    mainParts.textDescription = L::Label(progress, "TextDescription", "", {0, -80}, {780, 70}, 38);
    mainParts.noPackToUnlockPart = L::Panel(content, "NoPackToUnlockPart", {0, 0}, {800, 260});
    L::Label(mainParts.noPackToUnlockPart->transform(), "Message", "You have unlocked every tile!",
             {0, 0}, {780, 80});
    mainParts.noPackToUnlockPart->SetActive(false);
    mainParts.buttonHome = L::Button(panel, "ButtonHome", "Home", {0, -320}, {460, 130},
                                     [popup] { popup->OnHomeClicked(); });
    mainParts.buttonHome->gameObject().SetActive(false);
    main->Wire(parts, mainParts);
    popup->_mainStateClearHelper = main;

    popup->ButtonNext = L::Button(panel, "ButtonNext", "Next", {0, -220}, {500, 140},
                                  [popup] { popup->OnNextClicked(); });
    popup->RewardReady =
        &L::Label(panel, "RewardReady", "A reward is waiting at home!", {0, -180}, {780, 70}, 38)
             ->gameObject();
    popup->RewardReady->SetActive(false);
    return popup;
}
