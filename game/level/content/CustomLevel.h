#pragma once
// A node of the custom-level tree: triple counts and times for the levels its condition
// matches, with children that answer in its place for the levels they match.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/level/content/CustomLevelCondition.h"

class CustomLevel {
public:
    static constexpr const char* RootCustomLevelKey = "level";
    static constexpr const char* _objectKey = "count";
    static constexpr const char* _timeKey = "time";
    static constexpr const char* _separators = ",/?;:\"!@#$%^&*(){}[]|\\";
    static inline bool DebugLog = false;

    std::vector<std::shared_ptr<CustomLevel>> subCustomLevels;
    std::shared_ptr<CustomLevelCondition> condition;
    std::vector<int> ObjectCounts;
    std::vector<int> ArrayTimes;

    // The node for a key and its JSON value, with its children; empty when the node (not the
    // root) lacks counts or times.
    static std::shared_ptr<CustomLevel> CreateCustomLevelFromJson(
        const std::string& key, const nlohmann::ordered_json& node);
    // The node that answers for level v (as the player counts levels).
    const CustomLevel& GetCustomLevel(int v) const;
    // -1 when the answering node has no value.
    int GetObjectCountByLevel(int v) const;
    int GetTimeByLevel(int v) const;
    bool IsCorrectCondition(int v) const { return condition && condition->IsCorrectCondition(v); }
    std::string ToString() const;

    // The text's numbers, split at the separators, each rounded to the nearest whole number
    // (halves to even). Pieces that are no number are skipped.
    static std::vector<int> ParseNumberList(const std::string& text);
    // Pieces between any of the separators, empty ones dropped.
    static std::vector<std::string> SplitAtSeparators(const std::string& text);

private:
    int Pick(const std::vector<int>& list, int v) const;
};
