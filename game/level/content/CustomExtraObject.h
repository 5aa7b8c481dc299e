#pragma once
// A node of the extra-object tree: per level, the shares of linked and hidden tiles, with
// children that answer in its place for the levels they match.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/level/content/CustomLevelCondition.h"
#include "game/level/content/ExtraObjectTypeExtensions.h"

using ExtraObjectShares = std::vector<std::pair<ExtraObjectType, float>>;

class CustomExtraObject {
public:
    static constexpr const char* RootCustomExtraObjectKey = "extraObject";
    static constexpr const char* _extraObjectTypeKey = "extraObjectPercent";
    static constexpr const char* _separators = ",/?;:\"!@#$%^&*(){}[]|\\";
    static inline bool DebugLog = false;

    std::vector<std::shared_ptr<CustomExtraObject>> subCustomExtraObjects;
    std::shared_ptr<CustomLevelCondition> condition;
    std::vector<ExtraObjectShares> ExtraObjectTypes;

    static std::shared_ptr<CustomExtraObject> CreateCustomExtraObjectFromJson(
        const std::string& key, const nlohmann::ordered_json& node);
    const CustomExtraObject& GetCustomExtraObject(int v) const;
    ExtraObjectShares GetExtraObjectTypesByLevel(int v) const;
    bool IsCorrectCondition(int v) const { return condition && condition->IsCorrectCondition(v); }
    std::string ToString() const;

    // Sums per kind; hidden first, then linked, then other kinds; each only when above 0, and
    // capped at the kind's limit.
    static ExtraObjectShares MergeAndSort(const ExtraObjectShares& list);
    // The lists of a share text such as [[Linked-50, Hidden-20], [Hidden-30]].
    static std::vector<ExtraObjectShares> ParseShares(const std::string& text);
};
