#pragma once
// The main popup's VIP-track indicator. It only ever shows the track as active: a refresh takes
// the grey look off, shows the active picture and keeps the button from taking taps.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/events/mission_pass/ui/GrayScaleButton.h"

class MissionPassButtonActive : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> buttonActivate;
    engine::Ref<GrayScaleButton> grayScaleButton;
    // Entry 1 is the active track's picture.
    std::vector<engine::ui::Sprite> spritesActivate;

    void UpdateUI();
    void SetActiveButton(bool isActive);
    bool IsButtonActive() const;
};
