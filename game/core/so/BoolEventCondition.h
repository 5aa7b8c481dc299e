#pragma once
#include <memory>

#include "game/core/so/BoolVariable.h"

namespace SoSystem {

// Holds when the variable's current value equals _compareWith; a condition without its variable
// does not hold. Read when an event arrives, never subscribed.
struct BoolEventCondition {
    std::shared_ptr<BoolVariable> _refValue;
    bool _compareWith = false;

    bool CheckCondition() const;
};

}  // namespace SoSystem
