#include "game/core/loader/LoadingBarHandler.h"

#include <algorithm>
#include <cmath>

void LoadingBarHandler::SetProgressPercent(float percent, float seconds) {
    const int n = static_cast<int>(std::lround(seconds / 0.0167f));
    if (n <= 0) {
        Add(percent);
        return;
    }
    StartRoutine(Grow(percent / static_cast<float>(n), n));
}

void LoadingBarHandler::SetIncrementProgressPercent(float target, float seconds) {
    SetProgressPercent(target - _fill, seconds);
}

engine::Routine LoadingBarHandler::Grow(float step, int count) {
    for (int i = 0; i < count; ++i) {
        co_await engine::Wait::RealSeconds(1.0 / 60);
        Add(step);
    }
}

void LoadingBarHandler::Add(float amount) {
    _fill = std::clamp(_fill + amount, 0.0f, 1.0f);
    if (fillImage) fillImage->SetFillAmount(_fill);
}
