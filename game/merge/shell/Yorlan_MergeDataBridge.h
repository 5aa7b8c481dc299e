#pragma once
// The tile game's side of the merge data, on the home screen: gives the merge mode the signed-in
// user's id and the tile game's coins (the merge mode keeps no coin store: every coin change it
// requests goes to the tile game's "diamond"), loads the merge save once the user and the merge
// configuration are known, makes the merge-mode button interactable, shows the button only from
// the unlock level on ("level" + 1 reaches it) and announces the unlock once the home screen is
// calm. Every wait is tested once per frame and has no time limit. Main thread only.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"

class HomeView_HomePanel;
class StateHome;
class StateManager;

class Yorlan_MergeDataBridge : public engine::Behaviour {
public:
    static constexpr const char* USER_ID = "firebaseUserId";
    static constexpr const char* YORLANLEVEL_KEY = "level";

    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _userCoin;
    std::shared_ptr<SoSystem::StringVariable> _userId;
    std::shared_ptr<SoSystem::IntegerVariable> _unlockVeradEvezuLevel;
    std::shared_ptr<SoSystem::GameEvent> _onRequestChangeCoin;  // argument 0: signed amount
    std::shared_ptr<SoSystem::GameEvent> _onFinishBridging;
    std::shared_ptr<SoSystem::GameEvent> _onUnlockedVeradEvezu;
    engine::Ref<engine::ui::Button> _flowerMergeButton;
    engine::Ref<engine::ui::Canvas> _homePanel;
    engine::Ref<engine::ui::Canvas> _homeTransition;
    engine::Ref<HomeView_HomePanel> _homeTabView;
    // Whose popups and automatic popup sequence keep the unlock announcement waiting.
    engine::Ref<StateHome> _stateHome;
    engine::Ref<StateManager> _stateManager;

    // The tile game's coins into the merge coin variable, without telling its listeners.
    void FetchUserCurrency();
    // Handler of _onRequestChangeCoin: adds argument 0 (an int) to the tile game's coins;
    // without one (or with another type) nothing.
    void IncreaseCoin(const std::optional<SoSystem::EventArgs>& args);
    // Every coin display at once.
    void RefreshHomeCoinUI();
    // Starts the bridging and returns at once.
    void FetchUserData();
    // Starts the unlock check unless one is running.
    void CheckYorlanLevelAndNotifyUnlockMergeEvent();
    void DeactiveMergeButton();

    bool FinishBridging() const { return _finishBridging; }
    bool Waiting() const { return _waiting; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Async_FetchUserData();
    engine::Routine Async_CheckYorlanLevel();
    bool HomeIsCalm();

    bool _finishBridging = false;
    bool _waiting = false;
};
