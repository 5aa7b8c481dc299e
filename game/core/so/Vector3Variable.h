#pragma once
#include "engine/core/Math.h"
#include "game/core/so/BaseAssetVariable.h"

namespace SoSystem {

// Accepts a vector with any component different (exact comparison).
class Vector3Variable : public BaseAssetVariable<engine::Vec3> {
protected:
    bool IsSetNewValue(const engine::Vec3& value) override;
};

}  // namespace SoSystem
