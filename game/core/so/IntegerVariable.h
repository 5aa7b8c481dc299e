#pragma once
#include <cstdint>

#include "game/core/so/BaseAssetVariable.h"

namespace SoSystem {

// Accepts a value that differs from the current one; every set attempt records the change
// (0 for an unchanged value).
class IntegerVariable : public BaseAssetVariable<int32_t> {
public:
    int32_t LastChange() const { return _change; }
    // Through the value setter, so an amount of 0 notifies nobody. Wraps like the engine's
    // 32-bit arithmetic.
    void Increase(int32_t amount);

protected:
    bool IsSetNewValue(const int32_t& value) override;

private:
    int32_t _change = 0;
};

}  // namespace SoSystem
