#pragma once
// A butterfly object of the butterfly challenge: where it is in its life and the holder box it
// sits on or flies to, and the template and theme it came from (set in the template).
#include <string>

#include "engine/core/Component.h"

class ButterflyObjectState : public engine::Behaviour {
public:
    enum class State {
        None = 0,     // collected
        Flying = 1,   // on its way to a box
        OnBoard = 2,  // resting on its box
        Waiting = 3,  // parked beside the last box: no free box was left
    };

    State currentState = State::None;
    // Counted from 1.
    int boardingBox = 0;
    std::string filePath;
    int themeIndex = 0;

    // A saved state outside the known ones reads as collected.
    void RestoreValue(int state, int box) {
        currentState = state >= 0 && state <= 3 ? static_cast<State>(state) : State::None;
        boardingBox = box;
    }
};
