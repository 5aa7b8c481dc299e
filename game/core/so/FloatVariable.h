#pragma once
#include "game/core/so/BaseAssetVariable.h"

namespace SoSystem {

// As IntegerVariable, over a float compared exactly.
class FloatVariable : public BaseAssetVariable<float> {
public:
    float LastChange() const { return _change; }
    void Increase(float amount);

protected:
    bool IsSetNewValue(const float& value) override;

private:
    float _change = 0;
};

}  // namespace SoSystem
