/*
 * Lets the base button handle each press and release first, then tweens the panel to 95% or back
 * to full size on the real clock, apart from game time.
 */
#include "game/minigames/linking/ButtonBubble.h"

#include "engine/tween/Tweens.h"

void ButtonBubble::OnPointerDown(engine::ui::PointerEventData& e) {
    engine::ui::Button::OnPointerDown(e);
    if (auto* panel = Panel.get())
        engine::Tweens::ScaleTo(*panel, 0.95f, SpeedScale).Clock(engine::TweenClock::Real);
}

void ButtonBubble::OnPointerUp(engine::ui::PointerEventData& e) {
    engine::ui::Button::OnPointerUp(e);
    if (auto* panel = Panel.get())
        engine::Tweens::ScaleTo(*panel, 1.0f, SpeedScale).Clock(engine::TweenClock::Real);
}
