#include "game/social/screens/SocialLeaderboardManager.h"

#include "engine/core/PerEngine.h"
#include "game/analytics/TrackingManager.h"
#include "game/social/screens/ISocialServicesData.h"
#include "game/social/screens/SocialLeaderboardLayer.h"
#include "game/social/services/LeaderboardManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"
#include "sdk/cloud/LocalBackend.h"

namespace {
struct State {
    std::string shown;
    std::vector<engine::Ref<SocialLeaderboardLayer>> layers;
    engine::ui::UiEvent<> refreshed;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

namespace {
// The layers waiting for one read of their board, with their tickets.
using Waiting = std::vector<std::pair<engine::Ref<SocialLeaderboardLayer>, int>>;

void Answer(const Waiting& waiting, bool faulted, const nlohmann::ordered_json* answer) {
    for (const auto& [layer, ticket] : waiting)
        if (layer) layer->Fill(ticket, faulted, answer);
}

void LoadTopRanks(const std::string& leaderboardId, Waiting waiting) {
    LeaderboardManager* boards = LeaderboardManager::instance();
    if (!boards) return Answer(waiting, true, nullptr);
    boards->GetTopRanks(leaderboardId, std::nullopt,
                        [waiting](bool faulted, std::optional<std::string>, nlohmann::ordered_json,
                                  CloudValue result) { Answer(waiting, faulted, result.get()); });
}
}  // namespace

void SocialLeaderboardManager::ShowLeaderboard(const std::string& leaderboardId, bool checkAndPush,
                                               bool /*hideAll*/) {
    // Every other layer hides whatever hideAll says: one board shows at a time.
    S().shown = leaderboardId;
    TrackingManager::TrackEvent(leaderboardId == kGuildLeaderboardId ? "leaderboard_team_view"
                                                                     : "leaderboard_view");
    // Only layers on screen wait for the board: one read serves them all (an identical call
    // within a second would be refused).
    Waiting waiting;
    for (SocialLeaderboardLayer* layer : Layers()) {
        if (layer->LeaderboardId() == leaderboardId && layer->InView())
            waiting.emplace_back(layer, layer->Begin());
        else
            layer->Hide();
    }
    if (waiting.empty()) return;
    LeaderboardManager* boards = LeaderboardManager::instance();
    if (!boards || !LoginManager::IsLoggedIn()) return Answer(waiting, true, nullptr);
    const ISocialServicesConstant* host = ISocialServicesData::Delegate();
    const int score = checkAndPush && host ? host->LeaderboardScore(leaderboardId) : -1;
    if (score < 0) return LoadTopRanks(leaderboardId, std::move(waiting));
    nlohmann::ordered_json fields = {{"displayName", ""}, {"isGuild", false}};
    if (UserManager* users = UserManager::instance())
        if (const nlohmann::json* user = users->CurrentUser())
            fields["displayName"] = user->value("displayName", "");
    boards->PushToLeaderboard(leaderboardId, score, fields, std::nullopt,
                              [leaderboardId, waiting](bool ok) {
                                  // A taken push changes the board: the next reads go to the
                                  // server.
                                  if (ok && LeaderboardManager::instance())
                                      LeaderboardManager::instance()->Caching->Clear();
                                  LoadTopRanks(leaderboardId, waiting);
                              });
}

void SocialLeaderboardManager::ProvideLocalBoards() {
    for (const auto& [id, name] :
         {std::pair{kPlayerLeaderboardId, "Players"}, std::pair{kGuildLeaderboardId, "Teams"}})
        sdk::backend::ProvideBoard(id, {{"name", name},
                                        {"aggregation", "maximum"},
                                        {"sorting", "desc"},
                                        {"topItemsLimit", 100},
                                        {"type", "default"}});
}

void SocialLeaderboardManager::HideAllLeaderboard() {
    S().shown.clear();
    for (SocialLeaderboardLayer* layer : Layers()) layer->Hide();
}

const std::string& SocialLeaderboardManager::ShownLeaderboard() { return S().shown; }

void SocialLeaderboardManager::AddLayer(SocialLeaderboardLayer* layer) {
    if (layer) S().layers.emplace_back(layer);
}

std::vector<SocialLeaderboardLayer*> SocialLeaderboardManager::Layers() {
    return LiveLayers(S().layers);
}

engine::ui::UiEvent<>& SocialLeaderboardManager::OnLayerRefreshed() { return S().refreshed; }
