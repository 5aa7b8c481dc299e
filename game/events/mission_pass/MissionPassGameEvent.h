#pragma once
// The mission pass event as the home screen sees it: whether the player has reached its level,
// and its home button. The event becomes initialised once the live-event framework starts it;
// that framework is not built yet, so until then the event counts as not initialised.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MissionPassButton;

class MissionPassGameEvent : public engine::Behaviour {
public:
    engine::Ref<MissionPassButton> button;

    bool IsInitialized() const { return _initialized; }
    // Called by the framework when the event starts.
    void MarkInitialized() { _initialized = true; }
    // False until initialised; then whether the current level is below the required level.
    bool IsNotEnoughLevel() const;
    // Shows or hides the home button when there is one.
    void SetActiveButtonMissionPass(bool on);

private:
    bool _initialized = false;
};
