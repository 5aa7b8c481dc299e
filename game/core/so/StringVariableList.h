#pragma once
#include <string>

#include "game/core/so/BaseListVariable.h"

// A list of texts; UpdateValueAt skips an equal text (ordinal).
class StringVariableList : public BaseListVariable<std::string> {
protected:
    bool Compare(const std::string& item1, const std::string& item2) const override;
};
