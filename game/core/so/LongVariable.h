#pragma once
#include <cstdint>

#include "game/core/so/BaseAssetVariable.h"

namespace SoSystem {

// As IntegerVariable, over a 64-bit value.
class LongVariable : public BaseAssetVariable<int64_t> {
public:
    int64_t LastChange() const { return _change; }
    // The amount is 32-bit, added to the 64-bit value.
    void Increase(int32_t amount);

protected:
    bool IsSetNewValue(const int64_t& value) override;

private:
    int64_t _change = 0;
};

}  // namespace SoSystem
