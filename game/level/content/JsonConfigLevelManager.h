#pragma once
// Per-level triple counts, times and extra-object shares from the remote "CustomLevel" text,
// then from the built-in "DefaultLevelData" text, then from constants. Levels L count from 0;
// the trees are asked with L + 1. Each text is read once per run, at the first question.
#include <memory>
#include <string>

#include "game/level/content/CustomExtraObject.h"
#include "game/level/content/CustomLevel.h"

class JsonConfigLevelManager {
public:
    static constexpr const char* DefaultLevelDataFilePath = "DefaultLevelData";

    // Per engine: a new engine reads both texts afresh.
    static std::shared_ptr<CustomLevel>& CustomLevelData;
    static std::shared_ptr<CustomExtraObject>& CustomExtraObjectData;
    static bool& CustomDataLoaded;
    static std::shared_ptr<CustomLevel>& DefaultLevelData;
    static std::shared_ptr<CustomExtraObject>& DefaultExtraObjectData;
    static bool& DefaultDataLoaded;

    static int GetObjectCountByLevel(int level);
    static float GetTimeByLevel(int level);
    static ExtraObjectShares GetExtraObjectTypeByLevel(int level);

    static int GetObjectCountDefalutByLevel(int level);
    static float GetTimeDefaultByLevel(int level);
    static ExtraObjectShares GetExtraObjectTypeDefaultByLevel(int level);

private:
    static void LoadCustomData();
    static void LoadDefaultData();
    // Both trees of a text; false (and both empty) when the text is empty or not a JSON object.
    static bool ParseTrees(const std::string& text, const char* source,
                           std::shared_ptr<CustomLevel>& levels,
                           std::shared_ptr<CustomExtraObject>& extras);
};
