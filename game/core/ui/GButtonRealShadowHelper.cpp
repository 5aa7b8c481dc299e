#include "game/core/ui/GButtonRealShadowHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void GButtonRealShadowHelper::Start() {
    _button = GetComponent<engine::ui::Button>();
    if (!_button)
        engine::Log::Error("GButtonRealShadowHelper - no button on ", gameObject().name());
}

void GButtonRealShadowHelper::OnPointerDown(engine::ui::PointerEventData&) {
    if (_button && _button->IsInteractable() && shadow) shadow->SetEnabled(false);
}

void GButtonRealShadowHelper::OnPointerUp(engine::ui::PointerEventData&) {
    if (_button && _button->IsInteractable() && shadow) shadow->SetEnabled(true);
}
