#pragma once
// A confirmation popup with no behaviour of its own: its entry and exit do nothing, not even
// the fades of the screen base; what it shows and its buttons are set up where it is placed.
#include "game/core/state/GameState.h"

class StateConfirmPopup : public GameState {
public:
    void OnEnter(bool) override {}
    void OnExit(bool) override {}
};
