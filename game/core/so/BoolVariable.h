#pragma once
#include "game/core/so/BaseAssetVariable.h"

namespace SoSystem {

// Accepts a value that differs from the current one.
class BoolVariable : public BaseAssetVariable<bool> {
public:
    // Sets the negation of the current value, so it always notifies.
    void Revert();

protected:
    bool IsSetNewValue(const bool& value) override;
};

}  // namespace SoSystem
