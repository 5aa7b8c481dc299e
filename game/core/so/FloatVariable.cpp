/*
 * Routes relative changes through SetValue and records the difference before a value is accepted
 * or refused.
 */
#include "game/core/so/FloatVariable.h"

namespace SoSystem {

void FloatVariable::Increase(float amount) { SetValue(_value + amount); }

bool FloatVariable::IsSetNewValue(const float& value) {
    _change = value - _value;
    // NaN differs from everything, itself included, so setting it again still notifies.
    return value != _value;
}

}  // namespace SoSystem
