#include "game/analytics/GameEventLog.h"

#include <string>

#include "engine/core/PerEngine.h"
#include "game/analytics/TrackingManager.h"

namespace {
struct Session {
    bool flag = true;
};
}  // namespace

bool& GameEventLog::sessionFlag = engine::PerEngine<Session>().flag;

void GameEventLog::TrackAchievedLevel(int level) {
    if (level < 1 || level > 1200) return;
    TrackingManager::TrackLimitedEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
}

void GameEventLog::TrackDailyReward(int dayCount, bool isBonus) {
    TrackingManager::TrackEvent("DailyReward",
                                {{"product_id", int64_t{dayCount}},
                                 {"reason", std::string(isBonus ? "Claim Bonus" : "Claim")}});
}
