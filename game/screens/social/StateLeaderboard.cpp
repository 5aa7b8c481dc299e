#include "game/screens/social/StateLeaderboard.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/screens/home/StateHome.h"
#include "game/social/screens/SocialLeaderboardLayer.h"
#include "game/social/screens/SocialLeaderboardManager.h"

void StateLeaderboard::OnEnter(bool /*isAnim*/) {
    if (StateManager* states = StateManager::I())
        if (StateHome* home = states->StateHome.get())
            home->CheckAndPushScoreToLeaderboardIfNeeded(nullptr);
    GameState::OnEnter(false);
    OnClickLeaderBoardButton(true);
}

void StateLeaderboard::OnExit(bool /*isAnim*/) { GameState::OnExit(false); }

void StateLeaderboard::OnClickLeaderBoardButton(bool player) {
    if (PlayerLeaderBoardButton) PlayerLeaderBoardButton->SetInteractable(!player);
    if (GuildLeaderBoardButton) GuildLeaderBoardButton->SetInteractable(player);
    SocialLeaderboardManager::ShowLeaderboard(player
                                                  ? SocialLeaderboardManager::kPlayerLeaderboardId
                                                  : SocialLeaderboardManager::kGuildLeaderboardId,
                                              true, true);
}

void StateLeaderboard::OnCloseClicked() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    SocialLeaderboardManager::HideAllLeaderboard();
}

StateLeaderboard* StateLeaderboard::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateLeaderboard>("StateLeaderboard", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Board", {0, -40}, {940, 1300}, "Sprites/UI/popup_back");
    popup->titleDetail =
        L::Title(panel, {0, 580}, "Leaderboard", [popup] { popup->OnCloseClicked(); });
    // The boards' rows under the two buttons, in the board's frame.
    engine::GameObject* boards = L::Panel(panel, "Boards", {0, -40}, {900, 1300});
    for (const char* id : {SocialLeaderboardManager::kPlayerLeaderboardId,
                           SocialLeaderboardManager::kGuildLeaderboardId})
        SocialLeaderboardLayer::Build(boards->transform(), id, {0, -270}, {860, 980});
    popup->PlayerLeaderBoardButton =
        L::Button(panel, "PlayerLeaderBoardButton", "Players", {-200, 400}, {360, 110},
                  [popup] { popup->OnClickLeaderBoardButton(true); });
    popup->GuildLeaderBoardButton =
        L::Button(panel, "GuildLeaderBoardButton", "Teams", {200, 400}, {360, 110},
                  [popup] { popup->OnClickLeaderBoardButton(false); });
    return popup;
}
