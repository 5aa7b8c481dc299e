#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one (the first
// toggle is switched on at Start when none is).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    // A copy starts with no toggles: each registers as it is enabled.
    ToggleGroup(const ToggleGroup& o) : Behaviour(o), allowSwitchOff(o.allowSwitchOff) {}

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(bool sendCallback = true);

    // Called by toggles.
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    void EnsureValidState();

    void Start() override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
