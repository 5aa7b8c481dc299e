#pragma once
// A butterfly object of the butterfly challenge: its state and the holder slot it sits on,
// and the template and theme it came from.
#include <string>

#include "engine/core/Component.h"

class ButterflyObjectState : public engine::Behaviour {
public:
    int currentState = 0;
    // The holder slot it sits on.
    int boardingBox = 0;
    std::string filePath;
    int themeIndex = 0;

    void RestoreValue(int state, int box) {
        currentState = state;
        boardingBox = box;
    }
};
