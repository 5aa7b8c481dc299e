#include "game/ads/TqLevelEndTracker.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"

namespace {
struct TrackerState {
    bool tracking = false;
    double sum = 0;
};
TrackerState& S() { return engine::PerEngine<TrackerState>(); }
}  // namespace

void TqLevelEndTracker::StartLevelAdRevenueTracking() { S().tracking = true; }
void TqLevelEndTracker::StopLevelAdRevenueTracking() { S().tracking = false; }
bool TqLevelEndTracker::IsTracking() { return S().tracking; }
double TqLevelEndTracker::LevelRevenue() { return S().sum; }

void TqLevelEndTracker::AddAdRevenue(double revenue) {
    if (S().tracking && revenue > 0) S().sum += revenue;
}

void TqLevelEndTracker::LogEvent() {
    const double sum = S().sum;
    S().sum = 0;
    engine::Log::Info("TqLevelEndTracker - level ad revenue ", sum);
    TrackingManager::TrackEvent("level_ad_revenue",
                                {{"revenue", sum},
                                 {"currency", std::string("USD")},
                                 {"level", int64_t{GameData::GetCurrentLevel() + 1}}});
}
