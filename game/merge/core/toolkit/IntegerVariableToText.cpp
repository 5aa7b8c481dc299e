#include "game/merge/core/toolkit/IntegerVariableToText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace MergeGame {

namespace {
SoSystem::Handler<int32_t> HandlerOf(IntegerVariableToText* self) {
    return SoSystem::Handler<int32_t>::Bind(self, &IntegerVariableToText::UpdateValue,
                                            "UpdateValue");
}
}  // namespace

void IntegerVariableToText::OnEnable() {
    if (!_intVariable) return;
    UpdateValue(_intVariable->Value());
    if (!_dontRefreshText) _intVariable->OnValueChange.Subscribe(HandlerOf(this));
}

void IntegerVariableToText::OnDisable() {
    StopRoutine(_updateToken);
    _updateToken = {};
    if (_intVariable) _intVariable->OnValueChange.Unsubscribe(HandlerOf(this));
}

void IntegerVariableToText::Show(int32_t value) {
    if (_textMesh) _textMesh->text = engine::Text::Format(_format, value);
}

void IntegerVariableToText::UpdateValue(int32_t value) {
    if (!_continuousChange) {
        Show(value);
        return;
    }
    ContinuousUpdateValue(value);
}

void IntegerVariableToText::ContinuousUpdateValue(int32_t value) {
    // A newer change does not cancel this wait.
    if (_updateDelay != 0)
        StartRoutine(DelayThenCount(value));
    else
        StartCount(value);
}

engine::Routine IntegerVariableToText::DelayThenCount(int32_t value) {
    co_await engine::Wait::Seconds(_updateDelay);
    StartCount(value);
}

void IntegerVariableToText::StartCount(int32_t value) {
    // In 64 bits: the difference of two 32-bit values may not fit 32.
    const int64_t diff = static_cast<int64_t>(value) - _lastValue;
    float duration = static_cast<float>(std::llabs(diff)) / static_cast<float>(_unitChangePerSec);
    float speed = static_cast<float>(diff < 0 ? -_unitChangePerSec : _unitChangePerSec);
    if (duration > _continuousChangeCapTime) {
        duration = _continuousChangeCapTime;
        speed = static_cast<float>(diff) / _continuousChangeCapTime;
    }
    const float shown = static_cast<float>(_lastValue);
    _lastValue = value;
    StopRoutine(_updateToken);
    _updateToken = StartRoutine(Count(value, shown, speed, duration));
}

engine::Routine IntegerVariableToText::Count(int32_t target, float shown, float speed,
                                             float duration) {
    const float end = static_cast<float>(target);
    const bool up = speed >= 0;
    while (true) {
        co_await engine::Wait::NextFrame();
        const float dt = engine::Time::deltaTime();
        const float step = _freezeUpdateValue ? 0 : speed * dt;
        shown = up ? std::min(shown + step, end) : std::max(shown + step, end);
        if (duration <= 0) {
            Show(target);
            co_return;
        }
        Show(static_cast<int32_t>(std::trunc(shown)));
        if (!_freezeUpdateValue) duration -= dt;
    }
}

}  // namespace MergeGame
