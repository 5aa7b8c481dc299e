#include "game/minigames/host/LevelUnlockConfig.h"

#include <algorithm>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

namespace {

int IntMember(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}
}  // namespace

LevelUnlockConfig LevelUnlockConfig::FromJson(const std::string& text) {
    LevelUnlockConfig config;
    const auto json = engine::ParseUntrusted(text);
    if (!json.is_object()) return config;
    const auto list = json.find("unlockLevelsData");
    if (list == json.end() || !list->is_array()) return config;
    for (const auto& item : *list) {
        if (!item.is_object()) continue;
        const UnlockLevelData range{IntMember(item, "from"), IntMember(item, "to"),
                                    IntMember(item, "step"), IntMember(item, "reward")};
        if (range.to > kMaxLevels) {
            engine::Log::Warning("LevelUnlockConfig - a range up to level ", range.to,
                                 " is left out (at most ", kMaxLevels, ")");
            continue;
        }
        config.unlockLevelsData.push_back(range);
    }
    std::stable_sort(
        config.unlockLevelsData.begin(), config.unlockLevelsData.end(),
        [](const UnlockLevelData& a, const UnlockLevelData& b) { return a.to < b.to; });
    return config;
}

LevelUnlockConfig LevelUnlockConfig::FromRemote() {
    LevelUnlockConfig config = FromJson(FirebaseRemoteConfigMgr::GetStringValue(
        FirebaseRemoteConfigMgr::MINIGAME_LEVEL_UNLOCK, ""));
    if (!config.unlockLevelsData.empty()) return config;
    // The walk needs at least one range: a list without any would leave the hub with no rows.
    engine::Log::Warning(
        "LevelUnlockConfig - MiniGameLevelUnlock is empty or unreadable; the built-in default "
        "is used");
    return FromJson(FirebaseRemoteConfigMgr::MiniGameLevelUnlockDefault());
}

std::vector<int> LevelRequirements(const LevelUnlockConfig& config, int start, bool redDotWalk) {
    const auto& ranges = config.unlockLevelsData;
    std::vector<int> out;
    if (ranges.empty()) return out;
    const size_t n = ranges.size();
    const int last = ranges.back().to;
    // Held within int after each step, so remote steps cannot overflow it.
    long long r = start;
    size_t idx = 0;
    for (int level = 1; level <= last + 1; ++level) {
        if (idx < n && level > ranges[idx].to) {
            ++idx;
            if (idx < n)
                r += ranges[idx].step;
            else if (redDotWalk)
                r += ranges.back().step;
        } else if (idx < n) {
            r += ranges[idx].step;
        }
        r = std::clamp<long long>(r, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max());
        out.push_back(static_cast<int>(r));
    }
    return out;
}
