#pragma once
// Shows a float variable on a text label, as a number or as a duration, and follows its
// changes from the first frame until destroyed; with counting on, the shown number runs towards
// each new value over a short time. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/so/FloatVariable.h"

namespace MergeGame {

class FloatVariableToText : public engine::Behaviour {
public:
    // Set up with the scene.
    std::shared_ptr<SoSystem::FloatVariable> _floatVariable;
    engine::Ref<engine::ui::Text> _textMesh;
    bool _continuousChange = false;
    float _unitChangePerSec = 5;
    float _continuousChangeCapTime = 1;  // the longest count, seconds
    std::string _format = "0.0";
    std::string _additionFormat = "{0}";
    bool _convertToDateTime = false;
    std::string _dateTimeFormat = "hh\\:mm\\:ss\\:fff";

    // The value formatted into the label.
    void SetValueText(float value);
    void UpdateValue(float value);
    void ContinuousUpdateValue(float value);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Count(float shown, float speed, float duration);

    engine::RoutineHandle _updateToken{};
    float _lastValue = 0;
};

}  // namespace MergeGame
