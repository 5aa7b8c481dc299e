#pragma once
// One part of a panel (a background, a window, a button row) that shows after its own delay and
// hides after its own delay, and reports to its panel when it has. With a UITransition on the
// same object the transition animates it (and reports); without one it is shown and hidden by
// its scale (1 or 0). The delays run on unscaled time when the panel ignores the time scale.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace MergeGame {

class UIPanel;
class UITransition;

class UIElement : public engine::Behaviour {
public:
    // Set up with the screen (seconds).
    float _showDelay = 0;
    float _hideDelay = 0;

    void Init(UIPanel* panel, bool useFixedTimeScale);
    // Start Async_Show or Async_Hide without waiting for them.
    void Show();
    void Hide();
    engine::Routine Async_Show();
    engine::Routine Async_Hide();

    bool UseFixedTimeScale() const { return _useFixedTimeScale; }
    UITransition* Transition() const;

private:
    bool _useFixedTimeScale = true;
    engine::Ref<UIPanel> _parentPanel;
    engine::Ref<UITransition> _transition;
};

}  // namespace MergeGame
