#include "game/screens/home/HomeView_GuildPanel.h"

#include "engine/core/GameObject.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/screens/TeamChatNotification.h"

void HomeView_GuildPanel::OnWillPresent() {
    SocialGuildManager::ShowGuild();
    if (hiddenObject) hiddenObject->SetActive(false);
    if (ShownObject) ShownObject->SetActive(true);
    if (titleDetail) titleDetail->FadeInAnimation(0, true);
}

void HomeView_GuildPanel::DidPresent() {
    TeamChatNotification::PauseListener();
    TeamChatNotification::OnReadAllMessages();
    TrackingHelper::GameScreenId = InGameScreenId::TeamScreen;
}

void HomeView_GuildPanel::DidDismiss() {
    SocialGuildManager::HideGuild();
    if (hiddenObject) hiddenObject->SetActive(true);
    if (ShownObject) ShownObject->SetActive(false);
    if (titleDetail) titleDetail->FadeOutAnimation(0);
    TeamChatNotification::ResumeListener();
    TeamChatNotification::OnReadAllMessages();
}
