/*
 * Tests the reference first, so an empty one fails even when _compareWith is false.
 */
#include "game/core/so/BoolEventCondition.h"

namespace SoSystem {

bool BoolEventCondition::CheckCondition() const {
    return _refValue && _refValue->Value() == _compareWith;
}

}  // namespace SoSystem
