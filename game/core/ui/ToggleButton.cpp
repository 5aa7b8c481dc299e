#include "game/core/ui/ToggleButton.h"

void ToggleButton::UpdateStatus(bool isOn) {
    if (status) status->sprite = isOn ? onSprite : offSprite;
}
