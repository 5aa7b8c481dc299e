#include "game/core/so/AudioClipVariable.h"

namespace SoSystem {

bool AudioClipVariable::IsSetNewValue(const std::shared_ptr<engine::AudioClip>& value) {
    return value != _value;
}

}  // namespace SoSystem
