#include "game/analytics/GameEventLog.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/analytics/TrackingManager.h"

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Engine::RegisterReset([] { GameEventLog::sessionFlag = true; });
    return true;
}();
}  // namespace

void GameEventLog::TrackAchievedLevel(int level) {
    if (level < 1 || level > 1200) return;
    TrackingManager::TrackLimitedEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
}

void GameEventLog::TrackDailyReward(int dayCount, bool isBonus) {
    TrackingManager::TrackEvent("DailyReward",
                                {{"product_id", int64_t{dayCount}},
                                 {"reason", std::string(isBonus ? "Claim Bonus" : "Claim")}});
}
