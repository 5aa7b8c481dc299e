#pragma once
#include <string>

#include "game/core/so/BaseAssetVariable.h"

namespace SoSystem {

// Accepts a text that differs from the current one (ordinal comparison).
class StringVariable : public BaseAssetVariable<std::string> {
protected:
    bool IsSetNewValue(const std::string& value) override;
};

}  // namespace SoSystem
