#pragma once
// Shows an integer variable on a text label and, unless told not to, follows its changes while
// enabled; with counting on, the shown number runs towards each new value over a short time
// (never past it), and a frozen count waits without using up its time. The merge mode's coin,
// gem and energy counters are these. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/so/IntegerVariable.h"

namespace MergeGame {

class IntegerVariableToText : public engine::Behaviour {
public:
    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _intVariable;
    engine::Ref<engine::ui::Text> _textMesh;
    bool _continuousChange = false;
    bool _dontRefreshText = false;  // show on enable only
    int32_t _unitChangePerSec = 5;
    float _continuousChangeCapTime = 1;  // the longest count, seconds
    float _updateDelay = 0;              // seconds before a count starts
    std::string _format = "{0}";

    bool FreezeUpdateValue() const { return _freezeUpdateValue; }
    void FreezeUpdateValue(bool frozen) { _freezeUpdateValue = frozen; }

    void UpdateValue(int32_t value);
    void ContinuousUpdateValue(int32_t value);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DelayThenCount(int32_t value);
    void StartCount(int32_t value);
    engine::Routine Count(int32_t target, float shown, float speed, float duration);
    void Show(int32_t value);

    bool _freezeUpdateValue = false;
    engine::RoutineHandle _updateToken{};
    int32_t _lastValue = 0;
};

}  // namespace MergeGame
