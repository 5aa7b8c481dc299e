#pragma once
// Raises a scene event at every change of an integer variable (and once when enabled) while its
// value meets a comparison. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/core/so/IntegerVariable.h"

namespace MergeGame {

// The variable's value (left) against the number (right).
enum class ValueTrackType {
    Equal = 0,
    GreaterThan = 1,
    LessThan = 2,
    GreaterThanOrEqual = 3,
    LessThanOrEqual = 4,
    NotEqual = 5,
};

class IntegerVariableValueTrack : public engine::Behaviour {
public:
    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _trackedInt;
    int32_t _compareWith = 0;
    ValueTrackType _trackType = ValueTrackType::Equal;
    engine::ui::UiEvent<> _onValueMeetCondition;

    static bool ValidateCondition(ValueTrackType type, int32_t value, int32_t compareWith);
    void ValueChangeAction(int32_t value);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace MergeGame
