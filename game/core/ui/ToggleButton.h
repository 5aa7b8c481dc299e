#pragma once
// A switch shown as an image: onSprite or offSprite. The player data store holds the state; the
// toggle only shows it, on click (OnClicked) and on the screen's refresh (UpdateStatus()).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class ToggleButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> status;
    engine::ui::Sprite onSprite;
    engine::ui::Sprite offSprite;

    virtual void UpdateStatus(bool isOn);
    virtual void OnClicked() {}
    // Reads the switch and shows it.
    virtual void UpdateStatus() {}
};
