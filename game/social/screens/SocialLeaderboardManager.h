#pragma once
// Which leaderboard layer of the social screens shows. The layers' own lists belong to the
// social screens and are not built yet: showing one records it, tracks the view and says in the
// log that its content is missing.
#include <string>

class SocialLeaderboardManager {
public:
    // The two boards' document ids in the cloud backend's leaderboard collection.
    static constexpr const char* kPlayerLeaderboardId = "Xq7LmR2vTz9KpB4nWc1s";
    static constexpr const char* kGuildLeaderboardId = "Gt4HwN8cQe2ZrV6mLa0y";

    // Shows the layer of that id (pushing the score first when asked) and hides the others.
    static void ShowLeaderboard(const std::string& leaderboardId, bool checkAndPush, bool hideAll);
    static void HideAllLeaderboard();
    // The id of the layer shown, empty when none.
    static const std::string& ShownLeaderboard();
};
