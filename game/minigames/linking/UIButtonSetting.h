#pragma once
// An on/off switch showing one sprite per state.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class UIButtonSetting : public engine::Behaviour {
public:
    bool isOn = true;
    engine::Ref<engine::ui::Image> imgMain;
    engine::ui::Sprite spriteOn;
    engine::ui::Sprite spriteOff;

    bool On() const { return isOn; }
    void setOn(bool on) {
        isOn = on;
        initToggle();
    }
    void initToggle() {
        if (auto* image = imgMain.get()) image->sprite = isOn ? spriteOn : spriteOff;
    }
    void switchToggle() { setOn(!isOn); }
};
