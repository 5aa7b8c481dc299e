/*
 * Reads the variable once, then picks the comparison by type, with _compareWith as the right-hand
 * operand.
 */
#include "game/core/so/EventCondition.h"

namespace SoSystem {

bool EventCondition::CheckCondition() const {
    if (!_refValue) return false;
    const int32_t v = _refValue->Value();
    switch (_conditionType) {
        case EventConditionType::Equal: return v == _compareWith;
        case EventConditionType::GreaterThan: return v > _compareWith;
        case EventConditionType::LessThan: return v < _compareWith;
        case EventConditionType::GreaterThanOrEqual: return v >= _compareWith;
        case EventConditionType::LessThanOrEqual: return v <= _compareWith;
        case EventConditionType::NotEqual: return v != _compareWith;
    }
    // Reached when _conditionType holds a number outside the enum, such as 6 cast from data; the
    // condition then fails.
    return false;
}

}  // namespace SoSystem
