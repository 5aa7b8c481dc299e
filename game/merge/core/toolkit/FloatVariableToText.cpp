#include "game/merge/core/toolkit/FloatVariableToText.h"

#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace MergeGame {

namespace {
SoSystem::Handler<float> HandlerOf(FloatVariableToText* self) {
    return SoSystem::Handler<float>::Bind(self, &FloatVariableToText::UpdateValue, "UpdateValue");
}
}  // namespace

void FloatVariableToText::Start() {
    if (!_floatVariable) return;
    SetValueText(_floatVariable->Value());
    _lastValue = _floatVariable->Value();
    _floatVariable->OnValueChange.Subscribe(HandlerOf(this));
}

void FloatVariableToText::OnDestroy() {
    if (_floatVariable) _floatVariable->OnValueChange.Unsubscribe(HandlerOf(this));
    StopRoutine(_updateToken);
}

void FloatVariableToText::SetValueText(float value) {
    if (!_textMesh) return;
    const std::string shown = _convertToDateTime
                                  ? engine::TimeSpan::FromSeconds(value).ToString(_dateTimeFormat)
                                  : engine::Text::ToString(value, _format);
    _textMesh->text = engine::Text::Format(_additionFormat, shown);
}

void FloatVariableToText::UpdateValue(float value) {
    if (!_continuousChange) {
        if (_floatVariable) SetValueText(_floatVariable->Value());
        return;
    }
    ContinuousUpdateValue(value);
}

void FloatVariableToText::ContinuousUpdateValue(float value) {
    const float diff = value - _lastValue;
    float duration = std::fabs(diff) / _unitChangePerSec;
    float speed = diff >= 0 ? _unitChangePerSec : -_unitChangePerSec;
    if (duration > _continuousChangeCapTime) {
        duration = _continuousChangeCapTime;
        speed = diff / _continuousChangeCapTime;
    }
    const float shown = _lastValue;
    _lastValue = value;
    StopRoutine(_updateToken);
    _updateToken = {};
    // The subscription outlives a disable, a count does not: a disabled display jumps.
    if (!isActiveAndEnabled()) {
        SetValueText(value);
        return;
    }
    _updateToken = StartRoutine(Count(shown, speed, duration));
}

engine::Routine FloatVariableToText::Count(float shown, float speed, float duration) {
    while (true) {
        co_await engine::Wait::NextFrame();
        const float dt = engine::Time::deltaTime();
        shown += speed * dt;
        if (duration < 0) {
            if (_floatVariable) SetValueText(_floatVariable->Value());
            co_return;
        }
        SetValueText(shown);
        duration -= dt;
    }
}

}  // namespace MergeGame
