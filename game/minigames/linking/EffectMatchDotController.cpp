#include "game/minigames/linking/EffectMatchDotController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kDuration = 0.2f;

void Scale(engine::ui::Image* bar, float x, float y) {
    if (bar) engine::Tweens::ScaleTo(bar->transform(), engine::Vec3{x, y, 1}, kDuration);
}
void Show(engine::ui::Image* image, bool on) {
    if (image) image->gameObject().SetActive(on);
}
}  // namespace

void EffectMatchDotController::OnEnable() {
    for (auto* side : {lineLeft.get(), lineRight.get()})
        if (side) side->transform().SetLocalScale({1, 0, 1});
    if (auto* bottom = lineBottom.get()) bottom->transform().SetLocalScale({0, 1, 1});
    Show(background.get(), false);
}

void EffectMatchDotController::drawLine(int countDot, bool isBomb) {
    engine::Log::Info("EffectMatchDotController - draw ", countDot, isBomb ? " bomb" : "");
    float bottom = 1, sides = 1;
    bool full = true;
    if (!isBomb) {
        if (countDot <= 3) {
            bottom = static_cast<float>(std::max(countDot, 0)) / 3.0f;
            sides = 0;
            full = false;
        } else if (countDot < max) {
            sides = static_cast<float>(countDot - 3) / 6.0f;
            full = false;
        }
    }
    Scale(lineBottom.get(), bottom, 1);
    Scale(lineLeft.get(), 1, sides);
    Scale(lineRight.get(), 1, sides);
    Show(background.get(), full);
}

void EffectMatchDotController::setColor(engine::Color color) {
    for (auto* bar : {lineLeft.get(), lineRight.get(), lineBottom.get(), background.get()})
        if (bar) bar->color = color;
    if (auto* bg = background.get()) bg->color.a = 0.12f;
}
