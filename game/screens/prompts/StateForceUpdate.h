#pragma once
// The update popup "StateForceUpdate": update opens the store page and stays; close (only for
// an optional update) runs the home screen's next check.
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Button;
}

class StateForceUpdate : public GameState {
public:
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> updateButton;

    static bool CheckNeedToUpdate(std::function<void()> onClosed);

    void OnEnter(bool isAnim) override;
    void OnCloseClicked();
    void OnUpdateClicked();

    static StateForceUpdate* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
