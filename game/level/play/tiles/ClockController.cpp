#include "game/level/play/tiles/ClockController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void ClockController::Init(float current, float max) {
    remainTime = current;
    maxTime = max;
    isAnimating = true;
    isTimeUp = false;
    isAddingTime = false;
    Show(remainTime);
    engine::Ref<ClockController> self(this);
    engine::Tweens::DelayedCall(1.0f, [self] {
        if (self) self->isAnimating = false;
    });
}

void ClockController::_Update(float deltaTime) {
    if (isAddingTime || isAnimating || isTimeUp) return;
    remainTime = std::max(remainTime - deltaTime, 0.0f);
    Show(remainTime);
    if (remainTime <= 0) {
        isTimeUp = true;
        engine::Log::Info("ClockController - time up not built yet; the level goes on");
    }
}

void ClockController::_Reset() { Show(0); }

void ClockController::PrepareAddTime() { isAddingTime = true; }

std::string ClockController::FormatTime(float seconds) {
    const int whole = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
    return engine::Text::Format("{0:D2}:{1:D2}", (whole / 60) % 60, whole % 60);
}

void ClockController::Show(float seconds) {
    if (TimeText) TimeText->text = FormatTime(seconds);
}
