#include "game/core/so/StringVariable.h"

namespace SoSystem {

bool StringVariable::IsSetNewValue(const std::string& value) { return value != _value; }

}  // namespace SoSystem
