#include "game/core/ui/GButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"

void GButton::Start() {
    if (!graphic && isShadowLike) {
        engine::GameObject* parent = gameObject().parentObject();
        engine::Log::Error("GButton - no graphic to move on the button under ",
                           parent ? parent->name() : std::string("(root)"));
    }
    if (graphic) {
        originPos = graphic->anchoredPosition;
        _originScale = graphic->localScale();
    }
    _button = GetComponent<engine::ui::Button>();
    if (_button && disableColorBlock && _button->transition == engine::ui::Transition::ColorTint) {
        auto& c = _button->colors;
        c.highlightedColor = c.normalColor;
        c.pressedColor = c.normalColor;
        c.selectedColor = c.normalColor;
    }
}

void GButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (!_button || _button->IsInteractable()) {
        if (isShadowLike && graphic)
            graphic->SetAnchoredPosition(engine::Vec2{originPos.x, originPos.y - yOffset});
        if (isScale && graphic) graphic->SetLocalScale(_originScale * 0.9f);
        if (canPlaySoundActive) AudioSystem::playEffect("Button2", 1.0f);
        if (canVibrate)
            QorvexLibs::Vibrate::VibrateManager::Haptic(
                QorvexLibs::Vibrate::HapticTypes::LightImpact);
    } else if (canPlaySoundInActive) {
        AudioSystem::playEffect("ui_decline", 1.0f);
    }
}

void GButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (_button && !_button->IsInteractable()) return;
    if (isShadowLike && graphic) graphic->SetAnchoredPosition(originPos);
    if (isScale && graphic) graphic->SetLocalScale(_originScale);
}
