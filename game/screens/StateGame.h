#pragma once
// The in-level screen "Game". Only what the screen state machine uses is here so far: the
// top-right (pause) button that popups hide while they are open.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/GameState.h"

class StateGame : public GameState {
public:
    engine::Ref<engine::GameObject> topRightFunctionButton;

    void HideTopRightFunctionButton();
    void ShowTopRightFunctionButton();

    // The screen "Game" with its "PauseButton" at the top right.
    static StateGame* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
