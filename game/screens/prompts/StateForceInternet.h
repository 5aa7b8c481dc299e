#pragma once
// The connectivity popup "StateForceInternet": while it shows, the level ignores tile taps; its
// reconnect button can be pressed once the device reports a connection again, and closes it.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Button;
}

class StateForceInternet : public GameState {
public:
    engine::Ref<engine::ui::Button> reconnectButton;
    float timer = 0;
    float interval = 1.0f;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnReconnectClick();
    void UpdateButtonUI();

    static StateForceInternet* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    // While it shows, the button looks at the connection once a second.
    engine::Routine RefreshRoutine();
    engine::RoutineHandle _refresh;
};
