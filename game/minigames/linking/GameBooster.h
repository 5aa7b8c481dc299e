#pragma once
// A booster of the linking game: its kinds (the save keeps a count of the first six) and their
// names.
#include <string>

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
    enum class UseType { Choose = 0, AfterUse = 1 };

    static std::string getType(BoosterType type) {
        switch (type) {
            case BoosterType::Shuffle: return "shuffle";
            case BoosterType::Hammer: return "bomb";
            case BoosterType::Broom: return "broom";
            case BoosterType::Fan: return "fan";
            default: return "";
        }
    }
};
