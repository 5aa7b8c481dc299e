#include "game/screens/prompts/StateForceInternet.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/connectivity/ForceInternetChecker.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"

void StateForceInternet::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    UpdateButtonUI();
    ForceInternetChecker::IsShowingPopup = true;
    StopRoutine(_refresh);
    _refresh = StartRoutine(RefreshRoutine());
}

void StateForceInternet::OnExit(bool isAnim) {
    StopRoutine(_refresh);
    GameState::OnExit(isAnim);
    engine::Tweens::DelayedCall(0.1f, [] {
        ForceInternetChecker::IsShowingPopup = false;
    }).Clock(engine::TweenClock::Real);
}

engine::Routine StateForceInternet::RefreshRoutine() {
    for (;;) {
        co_await engine::Wait::NextFrame();
        timer += engine::Time::deltaTime();
        if (timer >= interval) {
            timer = 0;
            UpdateButtonUI();
        }
    }
}

void StateForceInternet::UpdateButtonUI() {
    if (reconnectButton)
        reconnectButton->SetInteractable(ForceInternetChecker::HasInternetConnection());
}

void StateForceInternet::OnReconnectClick() {
    if (ForceInternetChecker::HasInternetConnection()) StateManager::I()->ExitPopUp();
}

StateForceInternet* StateForceInternet::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateForceInternet>("StateForceInternet", parent, sortingOrder);
    auto& panel = popup->moveablePanel->transform();
    UiLayout::Panel(panel, "Board", {0, 0}, {860, 860}, "Sprites/UI/popup_back");
    popup->titleDetail = UiLayout::Title(panel, {0, 410}, "No connection");
    UiLayout::Label(panel, "Message", "Please check\nyour internet connection", {0, 60}, {760, 200},
                    52);
    popup->reconnectButton = UiLayout::Button(panel, "ButtonReconnect", "Reconnect", {0, -220},
                                              {480, 140}, [popup] { popup->OnReconnectClick(); });
    return popup;
}
