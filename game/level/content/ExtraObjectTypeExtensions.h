#pragma once
// The kinds of extra objects a tile can carry, and what the level content needs of them.
// (Owned by level play; kept here until that subsystem's folder exists.)
#include <optional>
#include <string>

enum class ExtraObjectType { LinkedObject = 0, HiddenObject = 1 };

class ExtraObjectTypeExtensions {
public:
    // The member's name, as saved.
    static std::string ToStringForSave(ExtraObjectType type);
    // The exact name or its number (0 or 1), else "Hidden"/"hidden" and "Linked"/"linked"; none otherwise.
    static std::optional<ExtraObjectType> Convert(const std::string& text);
    // The largest share of a board a kind may take: 40 for linked tiles, 100 for the others.
    static float LimitPercent(ExtraObjectType type) {
        return type == ExtraObjectType::LinkedObject ? 40.0f : 100.0f;
    }
};
