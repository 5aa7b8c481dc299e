#include "game/level/content/ExtraObjectTypeExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

std::string ExtraObjectTypeExtensions::ToStringForSave(ExtraObjectType type) {
    return type == ExtraObjectType::LinkedObject ? "LinkedObject" : "HiddenObject";
}

std::optional<ExtraObjectType> ExtraObjectTypeExtensions::Convert(const std::string& text) {
    engine::Log::Info("ExtraObjectTypeExtensions convert:", text);
    std::string t = engine::Text::Trim(text);
    if (t == "LinkedObject") return ExtraObjectType::LinkedObject;
    if (t == "HiddenObject") return ExtraObjectType::HiddenObject;
    // Only the members' own numbers name them.
    int n = 0;
    if (engine::Text::ParseInt(t, n) && (n == 0 || n == 1)) return static_cast<ExtraObjectType>(n);
    if (text == "Hidden" || text == "hidden") return ExtraObjectType::HiddenObject;
    if (text == "Linked" || text == "linked") return ExtraObjectType::LinkedObject;
    engine::Log::Info("ExtraObjectTypeExtensions convert:", text, " failed");
    return std::nullopt;
}
