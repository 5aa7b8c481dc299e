#pragma once
// A background whose sprite comes from the game mode of the level being played.
#include "game/core/state/GameStateBackground.h"

class GameStateDynamicBackground : public GameStateBackground {};
