#pragma once
// An asset variable holding a picture made at run time (a bred flower's picture). The variable
// owns what it holds: setting another image frees the pixels of the one it replaces, so a
// picture swapped many times does not keep every old copy alive in memory. Setting the image it
// already holds changes nothing and notifies nobody. Main thread only.
#include <memory>

#include "engine/resources/Image.h"
#include "game/core/so/BaseAssetVariable.h"

namespace MergeGame {

class Texture2DVariable : public SoSystem::BaseAssetVariable<std::shared_ptr<engine::Image>> {
protected:
    bool IsSetNewValue(const std::shared_ptr<engine::Image>& value) override;
};

}  // namespace MergeGame
