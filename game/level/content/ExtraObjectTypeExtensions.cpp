#include "game/level/content/ExtraObjectTypeExtensions.h"

#include "engine/core/Text.h"

std::optional<ExtraObjectType> ExtraObjectTypeExtensions::Convert(const std::string& text) {
    std::string t = engine::Text::Trim(text);
    if (t == "LinkedObject") return ExtraObjectType::LinkedObject;
    if (t == "HiddenObject") return ExtraObjectType::HiddenObject;
    int n = 0;
    if (engine::Text::ParseInt(t, n)) return static_cast<ExtraObjectType>(n);
    if (text == "Hidden" || text == "hidden") return ExtraObjectType::HiddenObject;
    if (text == "Linked" || text == "linked") return ExtraObjectType::LinkedObject;
    return std::nullopt;
}
