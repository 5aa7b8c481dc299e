/*
 * Gives a button its pressed and released look. Start records the face's resting position and the
 * graphics' colours, and the pointer handlers move, tint and scale between those recorded values
 * and the pressed ones. Start therefore has to run before the first press.
 */
#include "game/events/mission_pass/ui/CustomButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/events/mission_pass/MissionPassServices.h"

namespace MetaLayer::SupportLib {

using engine::Tweens;

void CustomButton::Start() {
    if (!graphic && isShadowLike) {
        engine::Transform* parent = transform().parent();
        engine::Log::Error("CustomButton - no face to move under ",
                           parent ? parent->gameObject().name() : std::string("<root>"));
    }
    if (graphic) {
        originPos = graphic->anchoredPosition;
        if (isColorTint) InitTintGraphics();
    }
    // Without a Button component this stays empty, Interactable answers false, and a press takes
    // the decline path.
    _button = gameObject().GetComponent<engine::ui::Button>();
}

void CustomButton::InitTintGraphics() {
    if (maskableGraphics.empty())
        for (engine::ui::Graphic* g :
             gameObject().GetComponentsInChildren<engine::ui::Graphic>(true))
            maskableGraphics.emplace_back(g);
    // White fills the places of missing graphics, so all three lists share the same indices.
    maskableGraphicsOriginColor.assign(maskableGraphics.size(), engine::Color::White());
    maskableGraphicsHoverColor.assign(maskableGraphics.size(), engine::Color::White());
    for (size_t i = 0; i < maskableGraphics.size(); ++i) {
        if (!maskableGraphics[i]) continue;
        const engine::Color c = maskableGraphics[i]->color;
        maskableGraphicsOriginColor[i] = c;
        // A channel of 0.5 becomes 0.3, while the opacity is kept.
        maskableGraphicsHoverColor[i] = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a};
    }
}

bool CustomButton::Interactable() const { return _button && _button->IsInteractable(); }

void CustomButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (!Interactable()) {
        if (canPlaySoundInActive) MissionPassSoundDelegate::PlaySound("ui_decline");
        return;
    }
    // The offset is taken from the recorded position, not the current one, so repeated presses do
    // not push the face further down.
    if (isShadowLike && graphic) graphic->SetAnchoredPosition(originPos - engine::Vec2{0, yOffset});
    if (canPlaySoundActive) MissionPassAudioSystem::PlaySound("button", false);
    if (canVibrate) MissionPassVibrateSystem::LightImpact();
    if (isColorTint) DoColorTint(true);
    if (isScale) DoScale(true);
}

void CustomButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (!Interactable()) return;
    if (isShadowLike && graphic) graphic->SetAnchoredPosition(originPos);
    if (isColorTint) DoColorTint(false);
    if (isScale) DoScale(false);
}

void CustomButton::DoColorTint(bool animIn) {
    if (!isColorTint || maskableGraphics.empty()) return;
    for (size_t i = 0; i < maskableGraphics.size(); ++i) {
        engine::Ref<engine::ui::Graphic> g = maskableGraphics[i];
        if (!g) continue;
        const auto& colors = animIn ? maskableGraphicsHoverColor : maskableGraphicsOriginColor;
        // Colours exist only for graphics present when InitTintGraphics ran; ones added later are
        // skipped.
        if (i >= colors.size()) continue;
        // Ends a tint still running, so a quick release does not compete with the press over the
        // same colour.
        Tweens::Kill(g);
        Tweens::To(
            g, [g] { return g ? g->color : engine::Color::White(); },
            [g](engine::Color c) {
                if (g) g->color = c;
            },
            colors[i], ANIMATION_DURATION)
            .Clock(engine::TweenClock::Real);
    }
}

void CustomButton::DoScale(bool animIn) {
    if (!isScale || !graphic) return;
    Tweens::Kill(graphic);
    Tweens::ScaleTo(*graphic, animIn ? 0.95f : 1.0f, ANIMATION_DURATION)
        .Clock(engine::TweenClock::Real);
}

}  // namespace MetaLayer::SupportLib
