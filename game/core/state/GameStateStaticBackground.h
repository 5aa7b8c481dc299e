#pragma once
// A background that keeps the sprite it was given.
#include "game/core/state/GameStateBackground.h"

class GameStateStaticBackground : public GameStateBackground {};
