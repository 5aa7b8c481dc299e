#include "game/social/screens/SocialLeaderboardManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/NotBuilt.h"

namespace {
struct State {
    std::string shown;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

void SocialLeaderboardManager::ShowLeaderboard(const std::string& leaderboardId, bool checkAndPush,
                                               bool /*hideAll*/) {
    // Every other layer hides whatever hideAll says: there is one shown layer at most.
    S().shown = leaderboardId;
    TrackingManager::TrackEvent(leaderboardId == kGuildLeaderboardId ? "leaderboard_team_view"
                                                                     : "leaderboard_view");
    NotBuilt(checkAndPush ? "SocialLeaderboardManager - leaderboard layers and the score push"
                          : "SocialLeaderboardManager - leaderboard layers");
}

void SocialLeaderboardManager::HideAllLeaderboard() { S().shown.clear(); }

const std::string& SocialLeaderboardManager::ShownLeaderboard() { return S().shown; }
