#pragma once
// A button that answers the press: its face drops by yOffset, its graphics darken to 60 % (and,
// when asked, the face shrinks to 0.95) in 0.1 s, with the press sound and a light haptic; a
// press on a button that is not interactable plays the decline sound instead. Release restores
// the face.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace MetaLayer::SupportLib {

class CustomButton : public engine::Behaviour,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler,
                     public engine::ui::IPointerClickHandler {
public:
    static constexpr float ANIMATION_DURATION = 0.1f;

    engine::Ref<engine::RectTransform> graphic;
    bool canVibrate = true;
    bool canPlaySoundActive = true;
    bool canPlaySoundInActive = true;
    bool isShadowLike = true;
    bool isColorTint = true;
    bool isScale = false;
    float yOffset = 22;
    std::vector<engine::Ref<engine::ui::Graphic>> maskableGraphics;
    std::vector<engine::Color> maskableGraphicsOriginColor;
    std::vector<engine::Color> maskableGraphicsHoverColor;

    void Start() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerEnter(engine::ui::PointerEventData&) override {}
    void OnPointerExit(engine::ui::PointerEventData&) override {}
    void OnPointerClick(engine::ui::PointerEventData&) override {}
    void InitTintGraphics();
    void DoColorTint(bool animIn);
    void DoScale(bool animIn);

private:
    bool Interactable() const;

    engine::Ref<engine::ui::Button> _button;
    engine::Vec2 originPos;
};

}  // namespace MetaLayer::SupportLib
