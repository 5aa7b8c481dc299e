/*
 * Adds and subtracts as unsigned 64-bit numbers, so overflow wraps instead of being undefined.
 */
#include "game/core/so/LongVariable.h"

namespace SoSystem {

void LongVariable::Increase(int32_t amount) {
    // Widening to int64_t first keeps the sign: an amount of -1 turns 10 into 9.
    SetValue(static_cast<int64_t>(static_cast<uint64_t>(_value) +
                                  static_cast<uint64_t>(static_cast<int64_t>(amount))));
}

bool LongVariable::IsSetNewValue(const int64_t& value) {
    _change = static_cast<int64_t>(static_cast<uint64_t>(value) - static_cast<uint64_t>(_value));
    return value != _value;
}

}  // namespace SoSystem
