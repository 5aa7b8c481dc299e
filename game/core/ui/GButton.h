#pragma once
// Push-down feel for an existing engine button: on press its face moves down by yOffset and
// shrinks to 0.9, with the tap sound and a light haptic; on release it snaps back. Pressing a
// button that is not interactable only plays "ui_decline". It also stops the engine button's own
// colour change on press.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

class GButton : public engine::Behaviour,
                public engine::ui::IPointerDownHandler,
                public engine::ui::IPointerUpHandler {
public:
    engine::Ref<engine::RectTransform> graphic;
    bool canVibrate = true;
    bool canPlaySoundActive = true;
    bool canPlaySoundInActive = true;
    bool isShadowLike = true;
    bool isScale = true;
    engine::Vec3 _originScale{1, 1, 1};
    float yOffset = 22.0f;
    engine::Ref<engine::ui::Button> _button;
    engine::Vec2 originPos{0, 0};
    bool disableColorBlock = true;

    void Start() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
};
