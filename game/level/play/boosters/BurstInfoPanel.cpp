#include "game/level/play/boosters/BurstInfoPanel.h"

#include "game/core/audio/AudioSystem.h"

float BurstInfoPanel::FillFor(int points) {
    if (points <= 0) return 0;
    if (points >= MaximumBurstPoints) return 1;
    return static_cast<float>(points) / MaximumBurstPoints - 0.1f;
}

void BurstInfoPanel::OnEnter() {
    AudioSystem::playEffect("Correct", 1);
    gameObject().SetActive(true);
    if (HeadObject) HeadObject->SetActive(true);
    const int p = CurrentBurstPoint();
    if (ProgressImage) ProgressImage->SetFillAmount(FillFor(p));
    if (p == 0) {
        if (HeadObject) HeadObject->SetActive(false);
        if (HighlightObject) HighlightObject->SetActive(false);
        return;
    }
    if (HighlightObject) HighlightObject->SetActive(true);
    if (Checkpoints.size() < static_cast<size_t>(p) || !Checkpoints[static_cast<size_t>(p - 1)])
        return;
    const float y = Checkpoints[static_cast<size_t>(p - 1)]->transform().position().y;
    for (engine::GameObject* o : {HighlightObject.get(), HeadObject.get()}) {
        if (!o) continue;
        engine::Vec3 at = o->transform().position();
        at.y = y;
        o->transform().SetPosition(at);
    }
}

void BurstInfoPanel::OnExit() { gameObject().SetActive(false); }
