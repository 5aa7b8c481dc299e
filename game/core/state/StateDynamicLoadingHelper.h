#pragma once
// The hook of an on-demand screen placeholder: wires the loaded screen to objects that live in
// the scene, around its initialisation and before its exit. The base does nothing.
#include "engine/core/Component.h"

class GameState;

class StateDynamicLoadingHelper : public engine::Behaviour {
public:
    virtual void BeforeInit(GameState* /*state*/) {}
    virtual void AfterInit(GameState* /*state*/) {}
    virtual void BeforeExit(GameState* /*state*/) {}
};
