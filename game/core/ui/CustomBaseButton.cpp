#include "game/core/ui/CustomBaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "sdk/analytics/LocalAnalyticsBackend.h"

void CustomBaseButton::Awake() {
    Button::Awake();
    if (enableColorTint) {
        for (engine::ui::Graphic* g :
             gameObject().GetComponentsInChildren<engine::ui::Graphic>(true)) {
            maskableGraphics.emplace_back(g);
            maskableGraphicsOriginColor.push_back(g->color);
            engine::Color pressed = g->color;
            pressed.r *= 0.6f;
            pressed.g *= 0.6f;
            pressed.b *= 0.6f;
            maskableGraphicsHoverColor.push_back(pressed);
        }
    }
    if (buttonName.empty()) engine::Log::Warning("empty-name", gameObject().name());
    if (!customScaleSize) initScaleSize = 1.0f;
    CustomAwake();
}

void CustomBaseButton::OnPointerDown(engine::ui::PointerEventData& e) {
    Button::OnPointerDown(e);
    PointerDown();
}

void CustomBaseButton::OnPointerUp(engine::ui::PointerEventData& e) {
    Button::OnPointerUp(e);
    PointerUp();
    EventButtonLog();
}

void CustomBaseButton::OnPointerEnter(engine::ui::PointerEventData& e) {
    Button::OnPointerEnter(e);
    PointerEnter();
}

void CustomBaseButton::OnPointerExit(engine::ui::PointerEventData& e) {
    Button::OnPointerExit(e);
    PointerExit();
}

void CustomBaseButton::DoStateTransition(engine::ui::SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    // A disabled button shows its pressed colours.
    DoColorTint(!IsInteractable());
}

void CustomBaseButton::PointerDown() {
    if (!IsInteractable()) return;
    PlaySound();
    Vibrate();
    DoColorTint(true);
    ScaleAnim(true);
}

void CustomBaseButton::PointerUp() {
    if (!IsInteractable()) return;
    DoColorTint(false);
    ScaleAnim(false);
}

void CustomBaseButton::PointerEnter() {
    if (IsInteractable() && isPointerDown_) PointerDown();
}

void CustomBaseButton::PointerExit() {
    if (IsInteractable()) PointerUp();
}

void CustomBaseButton::DoColorTint(bool animIn) {
    if (!enableColorTint) return;
    const float duration = colors.fadeDuration;
    if (auto* image = dynamic_cast<engine::ui::Image*>(targetGraphic.get())) {
        engine::Ref<engine::ui::Image> ref = image;
        engine::Tweens::To(
            image, [ref] { return ref ? ref->color : engine::Color::White(); },
            [ref](engine::Color c) {
                if (ref) ref->color = c;
            },
            animIn ? hoverColor : releaseColor, duration)
            .Clock(engine::TweenClock::Real);
    }
    for (size_t i = 0; i < maskableGraphics.size(); ++i) {
        engine::Ref<engine::ui::Graphic> g = maskableGraphics[i];
        if (!g) continue;
        const engine::Color target =
            animIn ? maskableGraphicsHoverColor[i] : maskableGraphicsOriginColor[i];
        engine::Tweens::To(
            g.get(), [g] { return g ? g->color : engine::Color::White(); },
            [g](engine::Color c) {
                if (g) g->color = c;
            },
            target, duration)
            .Clock(engine::TweenClock::Real);
    }
}

void CustomBaseButton::ScaleAnim(bool isScaleUp) {
    if (!enableBounce) return;
    const float rest = customScaleSize ? initScaleSize : 1.0f;
    const float size = isScaleUp ? 0.92f * rest : rest;
    // A release during the press tween must win over it.
    engine::Tweens::Kill(&transform());
    engine::Tweens::ScaleTo(transform(), engine::Vec3{size, size, size}, colors.fadeDuration)
        .Clock(engine::TweenClock::Real);
}

void CustomBaseButton::PlaySound() {
    if (enableSound) AudioSystem::playEffect("Button2", 1.0f);
}

void CustomBaseButton::Vibrate() {
    if (vibrate)
        QorvexLibs::Vibrate::VibrateManager::Haptic(QorvexLibs::Vibrate::HapticTypes::LightImpact);
}

void CustomBaseButton::EventButtonLog() {
    if (buttonName.empty()) return;
    engine::Log::Info("Event: button_name_", buttonName);
    // Straight to the cloud backend's analytics, not through the tracking manager.
    sdk::LocalAnalyticsBackend::Shared()->LogEvent("press_button", {{"button_name_", buttonName}});
}
