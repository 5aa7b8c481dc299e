#pragma once
// The special week's popup "SpecialWeek": a frame for the running theme's screens, which the
// special-week manager places inside it and which choose what to show on each entry.
#include "game/core/state/GameState.h"

class StateSpecialWeek : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    static StateSpecialWeek* Create(engine::Transform* parent = nullptr, int sortingOrder = 30);
};
