#include "game/merge/core/toolkit/Texture2DVariable.h"

namespace MergeGame {

bool Texture2DVariable::IsSetNewValue(const std::shared_ptr<engine::Image>& value) {
    if (value == _value) return false;
    if (_value) _value->Destroy();
    return true;
}

}  // namespace MergeGame
