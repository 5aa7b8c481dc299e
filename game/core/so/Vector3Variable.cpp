#include "game/core/so/Vector3Variable.h"

namespace SoSystem {

bool Vector3Variable::IsSetNewValue(const engine::Vec3& value) {
    return value.x != _value.x || value.y != _value.y || value.z != _value.z;
}

}  // namespace SoSystem
