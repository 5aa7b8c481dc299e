#pragma once
// An animated part of a screen (title, background, ...). The screen fades its nodes in one after
// another on entry and out in reverse order on exit, each with its own delay.
#include "engine/core/Component.h"

class GameStateNode : public engine::Behaviour {
public:
    float durationIn = 0.3f;
    float durationOut = 0.2f;

    virtual void FadeInAnimation(float /*delayTime*/, bool /*isAnim*/) {}
    virtual void FadeOutAnimation(float /*delayTime*/) {}
};
