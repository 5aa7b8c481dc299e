/*
 * Does its arithmetic unsigned, where wrapping is defined, then converts back to signed.
 */
#include "game/core/so/IntegerVariable.h"

namespace SoSystem {

namespace {
// Two's-complement wrap instead of signed overflow.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

// From 2147483647 an amount of 1 gives -2147483648.
void IntegerVariable::Increase(int32_t amount) { SetValue(WrapAdd(_value, amount)); }

bool IntegerVariable::IsSetNewValue(const int32_t& value) {
    // SetValue stores only after this test, so _value is still the old one: going from 5 to 8
    // records 3.
    _change = WrapSub(value, _value);
    return value != _value;
}

}  // namespace SoSystem
