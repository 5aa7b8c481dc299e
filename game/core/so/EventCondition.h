#pragma once
#include <cstdint>
#include <memory>

#include "game/core/so/IntegerVariable.h"

namespace SoSystem {

enum class EventConditionType {
    Equal = 0,
    GreaterThan = 1,
    LessThan = 2,
    GreaterThanOrEqual = 3,
    LessThanOrEqual = 4,
    NotEqual = 5,
};

// Compares the variable's current value v with _compareWith ("v > _compareWith" for
// GreaterThan); an unknown type, or a condition without its variable, never holds. Read when an
// event arrives, never subscribed.
struct EventCondition {
    EventConditionType _conditionType = EventConditionType::Equal;
    std::shared_ptr<IntegerVariable> _refValue;
    int32_t _compareWith = 0;

    bool CheckCondition() const;
};

}  // namespace SoSystem
