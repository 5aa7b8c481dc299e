// The remote "CustomLevel" text (per-level triple counts, times and extra-object shares): any
// text gives every level a positive count and time; number lists write back and parse the same.
#include <cmath>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/CustomExtraObject.h"
#include "game/level/content/CustomLevel.h"
#include "game/level/content/JsonConfigLevelManager.h"
#include "support/level/RemoteConfigProbe.h"

namespace {
const int kLevels[] = {0,  1,  2,  3,   5,   9,   10,  11,   19,     20, 21,
                       49, 50, 99, 100, 101, 250, 999, 1000, 123456, -1};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const std::string text(fuzz::Text(data, size));

    testing_support::RemoteConfigProbe::Values().customLevel = text;
    JsonConfigLevelManager::CustomDataLoaded = false;
    for (int level : kLevels) {
        fuzz::Check(JsonConfigLevelManager::GetObjectCountByLevel(level) > 0,
                    "a level without triples");
        const float time = JsonConfigLevelManager::GetTimeByLevel(level);
        fuzz::Check(std::isfinite(time) && time > 0, "a level without time");
        for (const auto& [type, share] : JsonConfigLevelManager::GetExtraObjectTypeByLevel(level)) {
            (void)type;
            fuzz::Check(!std::isnan(share), "an extra-object share that is not a number");
        }
    }
    if (JsonConfigLevelManager::CustomLevelData)
        (void)JsonConfigLevelManager::CustomLevelData->ToString();

    const std::vector<int> numbers = CustomLevel::ParseNumberList(text);
    std::string joined;
    for (size_t i = 0; i < numbers.size(); ++i)
        joined += (i ? "," : "") + std::to_string(numbers[i]);
    fuzz::Check(CustomLevel::ParseNumberList(joined) == numbers,
                "a number list does not survive the trip");
    for (const std::string& piece : CustomLevel::SplitAtSeparators(text)) {
        fuzz::Check(
            !piece.empty() && piece.find_first_of(CustomLevel::_separators) == std::string::npos,
            "a split piece is empty or holds a separator");
    }
    (void)CustomExtraObject::ParseShares(text);
    return 0;
}
