#pragma once
// A button with an enabled and a disabled look; disabled it refuses presses.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StatusButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> m_Image;
    engine::ui::Sprite m_EnableSprite;
    engine::ui::Sprite m_DisableSprite;
    engine::Ref<engine::ui::Button> m_Button;
    engine::Ref<engine::ui::Text> m_TextEnable;
    engine::Ref<engine::ui::Text> m_TextDisable;
    std::function<void()> handleEnableButton;
    std::function<void()> handleDisableButton;
    bool isActive = true;

    virtual void enableButton();
    virtual void disableButton();
    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(m_Image);
        copies.Remap(m_Button);
        copies.Remap(m_TextEnable);
        copies.Remap(m_TextDisable);
    }
};

// Looks disabled but stays pressable.
class StatusButtonNoInteractable : public StatusButton {
public:
    void enableButton() override;
    void disableButton() override;
};

// Also swaps its icon.
class StatusIconButton : public StatusButton {
public:
    engine::Ref<engine::ui::Image> iconImage;
    engine::ui::Sprite enabledIcon;
    engine::ui::Sprite disabledIcon;

    void enableButton() override;
    void disableButton() override;
};
