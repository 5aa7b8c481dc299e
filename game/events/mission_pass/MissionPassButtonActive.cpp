/*
 * Missing parts are tolerated: without a button just the grey look changes, and without an image
 * or a second sprite the picture stays while taps still go off.
 */
#include "game/events/mission_pass/MissionPassButtonActive.h"

void MissionPassButtonActive::UpdateUI() {
    if (grayScaleButton) grayScaleButton->SetNormal();
    if (!buttonActivate) return;
    auto* image = dynamic_cast<engine::ui::Image*>(buttonActivate->targetGraphic.get());
    if (image && spritesActivate.size() > 1) image->sprite = spritesActivate[1];
    buttonActivate->SetInteractable(false);
}

// The indicator has no inactive state to switch to.
void MissionPassButtonActive::SetActiveButton(bool) {}

bool MissionPassButtonActive::IsButtonActive() const { return false; }
