#include "game/screens/home/HomeView_LeaderBoardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/web/Network.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/social/screens/ISocialServicesData.h"
#include "game/social/screens/SocialLeaderboardManager.h"

void HomeView_LeaderBoardPanel::OnWillPresent() {
    engine::Log::Info("HomeView_LeaderBoardPanel WillPresent");
    // The home screen's score push before showing the boards pushes nothing
    // (StateHome::CheckAndPushScoreToLeaderboardIfNeeded), so there is nothing to wait for.
    if (title) title->FadeInAnimation(0, true);
    engine::Tweens::DelayedCall(this, 0.2f, [this] {
        OnClickLeaderBoardButton(true);
        CheckDeactive();
    }).Clock(engine::TweenClock::Real);
}

void HomeView_LeaderBoardPanel::DidPresent() {
    TrackingHelper::GameScreenId = InGameScreenId::LeaderboardScreen;
}

void HomeView_LeaderBoardPanel::DidDismiss() {
    engine::Log::Info("HomeView_LeaderBoardPanel DidDismiss");
    SocialLeaderboardManager::HideAllLeaderboard();
    if (title) title->FadeOutAnimation(0);
}

void HomeView_LeaderBoardPanel::OnClickLeaderBoardButton(bool player) {
    if (PlayerLeaderBoardButton) PlayerLeaderBoardButton->SetInteractable(!player);
    if (GuildLeaderBoardButton) GuildLeaderBoardButton->SetInteractable(player);
    if (PlayerLeaderBoardText)
        PlayerLeaderBoardText->SetAnchoredPosition(player ? TextShownPos : TextHiddenPos);
    if (GuildLeaderBoardText)
        GuildLeaderBoardText->SetAnchoredPosition(player ? TextHiddenPos : TextShownPos);
    SocialLeaderboardManager::ShowLeaderboard(player
                                                  ? SocialLeaderboardManager::kPlayerLeaderboardId
                                                  : SocialLeaderboardManager::kGuildLeaderboardId,
                                              true, true);
    engine::RectTransform* board =
        player ? PlayerLeaderBoardPanel.get() : GuildLeaderBoardPanel.get();
    if (Buttons && board) {
        Buttons->SetParent(board, false);
        Buttons->SetSiblingIndex(1);
    }
}

void HomeView_LeaderBoardPanel::CheckDeactive() {
    if (!Buttons) return;
    const ISocialServicesConstant* host = ISocialServicesData::Delegate();
    const bool online =
        engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
    Buttons->gameObject().SetActive(online && host &&
                                    host->UserLevel() >= host->LeaderboardEnableOnLevel());
}
