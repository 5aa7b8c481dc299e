#pragma once
// The home screen "Home". Only what the screen state machine uses is here so far: the coin
// count, the icon start-up of a new player and the (empty) top-right button pair.
#include "engine/core/Object.h"
#include "game/core/GameState.h"

namespace engine::ui {
class Text;
}

class StateHome : public GameState {
public:
    engine::Ref<engine::ui::Text> coinText;

    // The home screen has no top-right button: both do nothing.
    void HideTopRightFunctionButton() {}
    void ShowTopRightFunctionButton() {}
    // Writes the player's coin count.
    void UpdateCoinQuanlity();
    void InitIconButtonAtHome();

    // The screen "Home" with its coin label "CoinText".
    static StateHome* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
