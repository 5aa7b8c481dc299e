#pragma once
// Which leaderboard layer of the social screens shows. Every screen that lists a board (the
// home page, the leaderboard popup) builds its layers with SocialLeaderboardLayer::Build; the
// manager shows the layers of the board asked for and hides the others.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

class SocialLeaderboardLayer;

class SocialLeaderboardManager {
public:
    // The two boards' document ids in the cloud backend's leaderboard collection.
    static constexpr const char* kPlayerLeaderboardId = "Xq7LmR2vTz9KpB4nWc1s";
    static constexpr const char* kGuildLeaderboardId = "Gt4HwN8cQe2ZrV6mLa0y";

    // Shows the layers of that id (pushing the host's score for it first when asked) and hides
    // the others.
    static void ShowLeaderboard(const std::string& leaderboardId, bool checkAndPush, bool hideAll);
    static void HideAllLeaderboard();
    // The id of the board shown, empty when none.
    static const std::string& ShownLeaderboard();

    // The two boards as the local cloud backend serves them (a real backend's administrator
    // sets them up): the best score each player or team pushed, highest first.
    static void ProvideLocalBoards();

    static void AddLayer(SocialLeaderboardLayer* layer);
    // The live layers, in the order they were built.
    static std::vector<SocialLeaderboardLayer*> Layers();
    // After a shown layer filled in its rows (or its failure).
    static engine::ui::UiEvent<>& OnLayerRefreshed();
};
