#pragma once
// A booster of the linking game. So far only its kinds: the save keeps a count of the first six.
#include "engine/core/Component.h"

class GameBooster : public engine::Behaviour {
public:
    enum class BoosterType {
        Rocket = 0,
        Bomb = 1,
        Shuffle = 2,
        Hammer = 3,
        Broom = 4,
        Fan = 5,
        None = 6,
        UnlimitedTime = 7,
        Gold = 8
    };
};
