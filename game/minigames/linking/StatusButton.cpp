#include "game/minigames/linking/StatusButton.h"

#include "engine/core/GameObject.h"

namespace {
void Show(engine::ui::Text* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}
}  // namespace

void StatusButton::enableButton() {
    if (handleEnableButton) handleEnableButton();
    if (auto* image = m_Image.get()) image->sprite = m_EnableSprite;
    if (auto* button = m_Button.get()) button->SetInteractable(true);
    if (auto* on = m_TextEnable.get()) {
        Show(on, true);
        Show(m_TextDisable.get(), false);
    }
}

void StatusButton::disableButton() {
    if (handleDisableButton) handleDisableButton();
    if (auto* image = m_Image.get()) image->sprite = m_DisableSprite;
    if (auto* button = m_Button.get()) button->SetInteractable(false);
    if (auto* on = m_TextEnable.get()) {
        Show(on, false);
        if (auto* off = m_TextDisable.get()) {
            Show(off, true);
            off->text = on->text;
        }
    }
}

void StatusButtonNoInteractable::enableButton() {
    StatusButton::enableButton();
    isActive = true;
}

void StatusButtonNoInteractable::disableButton() {
    StatusButton::disableButton();
    if (auto* button = m_Button.get()) button->SetInteractable(true);
    isActive = false;
}

void StatusIconButton::enableButton() {
    StatusButton::enableButton();
    if (auto* icon = iconImage.get()) icon->sprite = enabledIcon;
    isActive = true;
}

void StatusIconButton::disableButton() {
    StatusButton::disableButton();
    if (auto* icon = iconImage.get()) icon->sprite = disabledIcon;
    isActive = false;
}
