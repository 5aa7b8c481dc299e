/*
 * Flips and filters a flag; the test sees the old value because SetValue stores only after it.
 */
#include "game/core/so/BoolVariable.h"

namespace SoSystem {

void BoolVariable::Revert() { SetValue(!_value); }

bool BoolVariable::IsSetNewValue(const bool& value) { return value != _value; }

}  // namespace SoSystem
