#include "game/core/so/StringVariableList.h"

bool StringVariableList::Compare(const std::string& item1, const std::string& item2) const {
    return item1 == item2;
}
