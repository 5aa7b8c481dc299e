#include "game/level/play/boosters/BurstProgressStartPanel.h"

#include <algorithm>
#include <string>

void BurstProgressStartPanel::OnEnter() {
    const int p = CurrentBurstPoint();
    if (ProgressImage)
        ProgressImage->SetFillAmount(std::min(1.0f, static_cast<float>(p) / MaximumBurstPoints));
    if (ProgressText)
        ProgressText->text = std::to_string(p) + "/" + std::to_string(MaximumBurstPoints);
    if (InfoPanel) InfoPanel->gameObject().SetActive(false);
    if (BasketIcon) BasketIcon->UpdateIcon();
    if (IconLighting) IconLighting->SetActive(p > 0);
    if (IconParticle) IconParticle->gameObject().SetActive(p > 0);
    for (size_t i = 0; i < Progress_Dividers.size(); ++i)
        if (Progress_Dividers[i]) Progress_Dividers[i]->SetActive(static_cast<int>(i) <= p - 2);
    if (TutorialPanel) TutorialPanel->gameObject().SetActive(false);
}

void BurstProgressStartPanel::OnExit() {
    if (ProgressImage) ProgressImage->SetFillAmount(0);
    if (ProgressText) ProgressText->text = "0/" + std::to_string(MaximumBurstPoints);
    if (InfoPanel) {
        if (InfoPanel->gameObject().activeSelf()) InfoPanel->OnExit();
        InfoPanel->gameObject().SetActive(false);
    }
}

void BurstProgressStartPanel::ShowInfo() {
    if (TutorialPanel) TutorialPanel->HideTutorialIfNeeded();
    if (InfoPanel) InfoPanel->OnEnter();
}

void BurstProgressStartPanel::ShowTutorialIfNeed(std::function<void()> callback) {
    if (TutorialPanel && !BurstTutorialPanel::CheckDidShowTut()) {
        TutorialPanel->CompletedTutorialAction = std::move(callback);
        TutorialPanel->gameObject().SetActive(true);
        TutorialPanel->OnEnter();
        return;
    }
    if (TutorialPanel) TutorialPanel->gameObject().SetActive(false);
    if (callback) callback();
}
