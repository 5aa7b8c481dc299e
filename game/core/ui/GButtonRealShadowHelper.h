#pragma once
// Hides a button's drop shadow while it is held (only while the button is interactable).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

class GButtonRealShadowHelper : public engine::Behaviour,
                                public engine::ui::IPointerDownHandler,
                                public engine::ui::IPointerUpHandler {
public:
    // The shadow effect switched off while pressed (any effect component).
    engine::Ref<engine::Behaviour> shadow;
    engine::Ref<engine::ui::Button> _button;

    void Start() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
};
