#pragma once
// The screen state machine of the game scene. It holds every screen and popup by the exact
// name of its object; one screen is current at a time and popups lie above it on a stack
// (bottom first). Switches and popup openings raise a busy flag and an input shield while their
// routine runs; only LoadState refuses to start while busy. The first step of every routine
// runs inside the call. The machine also passes the back key (Escape) to the top popup or the
// screen, picks the first screen at start, and counts time for the general interstitial.
//
// A name that matches no screen or popup is logged and leaves the machine as it was.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"
#include "game/core/base/Singleton.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Graphic;
}

class GameState;
class StateGame;
class StateHome;
class StateShop;
class StateSetting;

class StateManager : public AFramework::SingletonMono<StateManager> {
public:
    std::vector<engine::Ref<GameState>> states;
    std::vector<engine::Ref<GameState>> popups;
    // Full-screen graphic that draws nothing; blocks all input while its raycast target is on.
    engine::Ref<engine::ui::Graphic> Shield;
    engine::Ref<::StateShop> StateShop;
    engine::Ref<::StateGame> StateGame;
    engine::Ref<::StateHome> StateHome;
    // The campaign mini-game hub's Init (it switches itself on when it applies) and IsEnable;
    // set by the scene that carries the hub, called once before the first screen is chosen.
    std::function<void()> miniGameHubInit;
    std::function<bool()> miniGameHubIsEnable;
    engine::Ref<::StateSetting> StateSetting;

    // Switches to the named screen; ignored while busy; to the current screen only logs.
    void LoadState(const std::string& name, bool withHomeTransition = false);
    // Opens the named popup on top of the stack (also while busy).
    // False when no popup has that name: nothing opens, and the shield stays as it was.
    bool LoadPopup(const std::string& name);
    // Closes the top popup.
    void ExitPopUp();
    // Moves the popup to the top of the stack (appending it when absent), then ExitPopUp.
    void ForceExitPopup(GameState* popup);
    // Closes every popup: the lower ones at once, the top one with its exit; empty 0.4 s later.
    void ExitPopUpAll();

    GameState* FindStateByName(const std::string& name) const;
    GameState* FindPopupByName(const std::string& name) const;
    GameState* CurrentState() const { return _currentGameState.get(); }
    // The in-level screen (StateGame) as a screen, for what every screen offers.
    GameState* GameScreen() const;
    std::string CurrentStateName() const;
    // The lowest popup whose canvas is on decides: true when it has that name.
    bool IsPopupShowing(const std::string& popupName) const;

    void EnableShield();
    void DisableShield();
    bool IsShieldOn() const;

    bool IsBusy() const { return _isBusy; }
    const std::vector<engine::Ref<GameState>>& ShowingPopups() const { return _showingPopups; }
    float IntersGeneralTimeCounter() const { return intersGeneralTimeCounter; }

    bool CanShowInterGeneral() const;
    // The level being played (finished levels + 1) is at least LevelStartShowInter.
    bool EnoughLevelToShowInterGeneral() const;
    // The counter is strictly above TimeBetween2IntersGeneral.
    bool EnoughCDTimeToShowInterGeneral() const;
    void ResetInterGeneralTimerCounter() { intersGeneralTimeCounter = 0; }
    void SetInterGeneralTimerCounter(float value) { intersGeneralTimeCounter = value; }

    // Starts level 1 without showing the home screen: the screens are told, and so is the level
    // runner, through the event below.
    void StartGameplayAtLevel1();
    // Raised by StartGameplayAtLevel1 (one per engine); the level runner starts level 1 on it.
    static engine::ui::UiEvent<>& GameplayStartsAtLevel1();
    // Waits one frame and enters the current screen without animation.
    engine::Routine WaitForSecondFrame();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine SwitchRoutine(engine::Ref<GameState> previous, engine::Ref<GameState> next,
                                  bool withHomeTransition);
    void Arrive(engine::Ref<GameState> previous, engine::Ref<GameState> next);
    engine::Routine OpenPopupRoutine(std::string name);
    engine::Routine ClosePopupRoutine();
    engine::Routine ExitAllRoutine();
    // The registered screen or popup behind a typed field (by identity: the machine does not
    // know the screens' types).
    GameState* Registered(const std::shared_ptr<engine::Lifeline>& screen) const;
    // Tells every screen and popup.
    void NotifyScreens(const std::function<void(GameState&)>& notice);

    engine::Ref<GameState> _currentGameState;
    bool _isBusy = false;
    std::vector<engine::Ref<GameState>> _showingPopups;
    float intersGeneralTimeCounter = 0;
};
