#include "game/core/state/StateManager.h"

#include <algorithm>

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateHomeTransition.h"

using engine::Log;
using engine::Ref;
namespace Wait = engine::Wait;

namespace {

GameState* FindByName(const std::vector<Ref<GameState>>& list, const std::string& name) {
    for (auto& s : list)
        if (s && s->gameObject().name() == name) return s.get();
    return nullptr;
}

bool IsVisible(GameState& popup) {
    auto* group = popup.canvasGroup();
    return popup.CanvasEnabled() && !(group && group->alpha == 0);
}

}  // namespace

GameState* StateManager::FindStateByName(const std::string& name) const {
    return FindByName(states, name);
}

GameState* StateManager::FindPopupByName(const std::string& name) const {
    return FindByName(popups, name);
}

std::string StateManager::CurrentStateName() const {
    return _currentGameState ? _currentGameState->gameObject().name() : std::string();
}

void StateManager::EnableShield() {
    if (Shield) Shield->raycastTarget = true;
}

void StateManager::DisableShield() {
    if (Shield) Shield->raycastTarget = false;
}

bool StateManager::IsShieldOn() const { return Shield && Shield->raycastTarget; }

// ---- start and frame --------------------------------------------------------------------------

void StateManager::Awake() {
    // The ads layer reads the general interstitial rule through its hooks.
    auto& hooks = AdsGameHooks::Get();
    hooks.enoughCDTimeToShowInterGeneral =
        engine::Bound(this, [this] { return EnoughCDTimeToShowInterGeneral(); });
    hooks.generalInterCounter = engine::Bound(this, [this] { return intersGeneralTimeCounter; });
}

void StateManager::Start() {
    for (auto* list : {&states, &popups})
        for (auto& s : *list) {
            if (!s) continue;
            s->Init();
            s->SetCanvasEnabled(false);
        }

    if (miniGameHubInit) miniGameHubInit();
    const bool hub = miniGameHubIsEnable && miniGameHubIsEnable();
    GameState* first = nullptr;
    if (GameData::GetCurrentLevel() != 0 || hub) {
        first = Registered(StateHome.lifeline_());
    } else {
        StartGameplayAtLevel1();
        first = Registered(StateGame.lifeline_());
    }
    if (!first) {
        Log::Error("StateManager - no first screen set");
        DisableShield();
        return;
    }
    _currentGameState = first;
    first->SetCanvasEnabled(true);
    DisableShield();
    first->OnEnter(false);
}

namespace {
struct LevelOneEvent {
    engine::ui::UiEvent<> event;
};
}  // namespace

engine::ui::UiEvent<>& StateManager::GameplayStartsAtLevel1() {
    return engine::PerEngine<LevelOneEvent>().event;
}

void StateManager::StartGameplayAtLevel1() {
    // The home screen refreshes its icons, the level screen hides its button.
    NotifyScreens([](GameState& screen) { screen.OnGameplayStartsAtLevel1(); });
    if (GameplayStartsAtLevel1().listenerCount() == 0) {
        Log::Info(
            "StateManager - StartGameplayAtLevel1: no level runner in the scene, no level started");
        return;
    }
    Log::Info("StateManager - StartGameplayAtLevel1");
    GameplayStartsAtLevel1().Invoke();
}

GameState* StateManager::GameScreen() const {
    // The machine does not know the screen's type; the object behind the reference does.
    const auto& life = StateGame.lifeline_();
    return life ? dynamic_cast<GameState*>(life->object) : nullptr;
}

GameState* StateManager::Registered(const std::shared_ptr<engine::Lifeline>& screen) const {
    if (!screen) return nullptr;
    for (auto* list : {&states, &popups})
        for (auto& s : *list)
            if (s && s.lifeline_() == screen) return s.get();
    return nullptr;
}

void StateManager::NotifyScreens(const std::function<void(GameState&)>& notice) {
    // A copy: a screen may open or close others while it is told.
    std::vector<Ref<GameState>> all = states;
    all.insert(all.end(), popups.begin(), popups.end());
    for (auto& s : all)
        if (s) notice(*s);
}

engine::Routine StateManager::WaitForSecondFrame() {
    co_await Wait::NextFrame();
    if (_currentGameState) _currentGameState->OnEnter(false);
}

void StateManager::Update() {
    // While the merge mode shows, its board answers the back key: the tile game's screens under
    // it must not (home would send the app to the background).
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) &&
        !AdsGameHooks::IsVeradEvezuShowing()) {
        GameState* target = nullptr;
        if (!_showingPopups.empty())
            target = _showingPopups.back().get();
        else
            target = _currentGameState.get();
        if (target) target->OnKeyBack();
    }
    if (!AdsManager::isPause) intersGeneralTimeCounter += engine::Time::deltaTime();
    if (engine::Input::GetKeyDown(engine::KeyCode::Tab)) TrackingHelper::LogDebug();
}

// ---- screens ----------------------------------------------------------------------------------

void StateManager::LoadState(const std::string& name, bool withHomeTransition) {
    if (_isBusy) return;
    if (_currentGameState && _currentGameState->gameObject().name() == name) {
        Log::Info(name);
        return;
    }
    GameState* next = FindStateByName(name);
    if (!next) {
        Log::Error("StateManager - LoadState: no screen named \"", name, "\"");
        return;
    }
    _isBusy = true;
    EnableShield();
    StartRoutine(SwitchRoutine(_currentGameState, next, withHomeTransition));
}

engine::Routine StateManager::SwitchRoutine(Ref<GameState> previous, Ref<GameState> next,
                                            bool withHomeTransition) {
    if (previous) previous->OnExit(true);
    StateHomeTransition* transition =
        withHomeTransition ? StateHomeTransition::instance.get() : nullptr;
    if (withHomeTransition && !transition)
        Log::Error("StateManager - no home transition in the scene: switching without it");
    if (!transition) {
        co_await Wait::NextFrame();
        Arrive(previous, next);
    } else {
        transition->PlayShowAnimation(
            engine::Bound(this, [this, previous, next] { Arrive(previous, next); }));
        Ref<StateHomeTransition> watched(transition);
        const auto showing = [watched] { return watched && watched->IsPlayingShowAnimation; };
        co_await Wait::While(showing);
    }
    _isBusy = false;
    _currentGameState = next;
}

void StateManager::Arrive(Ref<GameState> previous, Ref<GameState> next) {
    DisableShield();
    if (next) {
        next->SetCanvasEnabled(true);
        next->OnEnter(next->gameObject().name() != "Game");
    }
    if (previous) previous->SetCanvasEnabled(false);
}

// ---- popups -----------------------------------------------------------------------------------

bool StateManager::LoadPopup(const std::string& name) {
    if (!FindPopupByName(name)) {
        Log::Error("StateManager - LoadPopup: no popup named \"", name, "\"");
        return false;
    }
    NotifyScreens([](GameState& screen) { screen.OnPopupShown(); });

    for (auto& p : _showingPopups) {
        if (!p || p->gameObject().name() != name) continue;
        if (IsVisible(*p)) return true;
        Log::Error("LoadPopup failed");
        break;
    }
    StartRoutine(OpenPopupRoutine(name));
    return true;
}

engine::Routine StateManager::OpenPopupRoutine(std::string name) {
    _isBusy = true;
    EnableShield();
    Ref<GameState> popup = FindPopupByName(name);
    popup->gameObject().SetActive(true);
    // Popups share one sorting order, so the one opened last must come last among its
    // siblings to draw, and take touches, above those already open.
    popup->transform().SetAsLastSibling();
    popup->SetCanvasEnabled(true);
    popup->OnEnter(true);
    auto it = std::find(_showingPopups.begin(), _showingPopups.end(), popup);
    if (it != _showingPopups.end()) {
        _showingPopups.erase(it);
        Log::Info(name, ", But this popup showed");
    }
    _showingPopups.push_back(popup);
    co_await Wait::RealSeconds(popup ? popup->FadeInDuration() : 0);
    _isBusy = false;
    DisableShield();
}

void StateManager::ExitPopUp() {
    NotifyScreens([](GameState& screen) { screen.OnPopupHidden(false); });
    StartRoutine(ClosePopupRoutine());
}

engine::Routine StateManager::ClosePopupRoutine() {
    if (_showingPopups.empty()) {
        Log::Warning("NO CURRENT POP-UP");
        co_return;
    }
    EnableShield();
    Ref<GameState> top = _showingPopups.back();
    if (top && top->gameObject().name() == "Setting" && _currentGameState)
        _currentGameState->GoBack();
    float wait = 0;
    if (top) {
        top->OnExit(true);
        wait = top->FadeOutDuration();
    }
    co_await Wait::RealSeconds(wait);
    auto it = std::find(_showingPopups.begin(), _showingPopups.end(), top);
    if (it != _showingPopups.end()) _showingPopups.erase(it);
    if (!_showingPopups.empty()) {
        if (auto& now = _showingPopups.back()) now->OnAppearAfterDismissHigherState();
    } else if (_currentGameState) {
        _currentGameState->OnAppearAfterDismissHigherState();
    }
    DisableShield();
}

void StateManager::ForceExitPopup(GameState* popup) {
    if (popup) {
        Ref<GameState> p(popup);
        auto it = std::find(_showingPopups.begin(), _showingPopups.end(), p);
        if (it != _showingPopups.end()) _showingPopups.erase(it);
        _showingPopups.push_back(p);
    }
    ExitPopUp();
}

void StateManager::ExitPopUpAll() {
    NotifyScreens([](GameState& screen) { screen.OnPopupHidden(true); });
    StartRoutine(ExitAllRoutine());
}

engine::Routine StateManager::ExitAllRoutine() {
    if (_showingPopups.empty()) {
        Log::Warning("NO CURRENT POP-UP");
        co_return;
    }
    EnableShield();
    Ref<GameState> top = _showingPopups.back();
    for (auto& p : _showingPopups)
        if (p && p != top) p->SetCanvasEnabled(false);
    if (top) top->OnExit(true);
    co_await Wait::RealSeconds(0.4);
    if (top) top->SetCanvasEnabled(false);
    _showingPopups.clear();
    DisableShield();
}

// ---- general interstitial ---------------------------------------------------------------------

bool StateManager::EnoughLevelToShowInterGeneral() const {
    return GameData::GetCurrentLevel() + 1 >= FirebaseRemoteConfigMgr::LevelStartShowInter;
}

bool StateManager::EnoughCDTimeToShowInterGeneral() const {
    return intersGeneralTimeCounter > FirebaseRemoteConfigMgr::timeBetween2IntersGeneral;
}

bool StateManager::CanShowInterGeneral() const {
    return EnoughLevelToShowInterGeneral() && EnoughCDTimeToShowInterGeneral();
}

bool StateManager::IsPopupShowing(const std::string& popupName) const {
    for (auto& p : _showingPopups)
        if (p && p->CanvasEnabled()) return p->gameObject().name() == popupName;
    return false;
}
