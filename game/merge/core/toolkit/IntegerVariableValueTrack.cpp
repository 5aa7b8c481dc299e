#include "game/merge/core/toolkit/IntegerVariableValueTrack.h"

namespace MergeGame {

namespace {
SoSystem::Handler<int32_t> HandlerOf(IntegerVariableValueTrack* self) {
    return SoSystem::Handler<int32_t>::Bind(self, &IntegerVariableValueTrack::ValueChangeAction,
                                            "ValueChangeAction");
}
}  // namespace

bool IntegerVariableValueTrack::ValidateCondition(ValueTrackType type, int32_t value,
                                                  int32_t compareWith) {
    switch (type) {
        case ValueTrackType::Equal: return value == compareWith;
        case ValueTrackType::GreaterThan: return value > compareWith;
        case ValueTrackType::LessThan: return value < compareWith;
        case ValueTrackType::GreaterThanOrEqual: return value >= compareWith;
        case ValueTrackType::LessThanOrEqual: return value <= compareWith;
        case ValueTrackType::NotEqual: return value != compareWith;
    }
    return false;
}

void IntegerVariableValueTrack::ValueChangeAction(int32_t /*value*/) {
    // The variable's current value, as stored before its subscribers are told.
    if (_trackedInt && ValidateCondition(_trackType, _trackedInt->Value(), _compareWith))
        _onValueMeetCondition.Invoke();
}

void IntegerVariableValueTrack::OnEnable() {
    if (!_trackedInt) return;
    _trackedInt->OnValueChange.Subscribe(HandlerOf(this));
    ValueChangeAction(_trackedInt->Value());
}

void IntegerVariableValueTrack::OnDisable() {
    if (_trackedInt) _trackedInt->OnValueChange.Unsubscribe(HandlerOf(this));
}

}  // namespace MergeGame
