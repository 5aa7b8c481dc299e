#include "game/screens/home/HomeView_CollectionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/shop/themes/ThemeItemManager.h"

void HomeView_CollectionPanel::OnWillPresent() {
    if (titleDetail) titleDetail->FadeInAnimation(0, true);
    if (themeItemManager) themeItemManager->OnEnter();
    if (topBar) topBar->SetActive(false);
}

void HomeView_CollectionPanel::DidPresent() {
    TrackingHelper::GameScreenId = InGameScreenId::CollectionScreen;
}

void HomeView_CollectionPanel::OnWillDismiss() {
    if (topBar) topBar->SetActive(true);
}

void HomeView_CollectionPanel::DidDismiss() {
    if (titleDetail) titleDetail->FadeOutAnimation(0);
}

void HomeView_CollectionPanel::OnClickTab(int k) {
    currentTabIndex = k;
    for (size_t i = 0; i < collectionTabs.size(); ++i)
        if (collectionTabs[i]) collectionTabs[i]->SetActive(static_cast<int>(i) == k);
    for (size_t i = 0; i < collectionButtons.size(); ++i)
        if (collectionButtons[i]) collectionButtons[i]->SetInteractable(static_cast<int>(i) != k);
}

void HomeView_CollectionPanel::OnClickInfoBtn() {
    if (themeItemManager) themeItemManager->OpenInfoPopUp();
}
