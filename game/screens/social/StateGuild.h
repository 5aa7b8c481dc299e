#pragma once
// The team popup ("StateGuild"): the social screens' team layer while it is up.
#include "game/core/state/GameState.h"

class StateGuild : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnCloseClick();

    static StateGuild* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
