#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/core/so/BaseAssetVariable.h"

namespace SoSystem {

// Accepts a clip that is not the same clip object as the current one.
class AudioClipVariable : public BaseAssetVariable<std::shared_ptr<engine::AudioClip>> {
protected:
    bool IsSetNewValue(const std::shared_ptr<engine::AudioClip>& value) override;
};

}  // namespace SoSystem
