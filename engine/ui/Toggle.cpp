/*
 * Holds an on/off state that a group may overrule. Set stores the new state first, then lets the
 * group act on it, and last updates the graphic and the listeners. Enabling and disabling the
 * toggle registers it with its group and takes it out again.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (group_) group_->UnregisterToggle(this);
    group_ = g;
    // A disabled toggle registers later, in OnEnable.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    if (group_ && group_->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff)) {
            // Switching off the last one is undone here; isOn_ then differs from on, so no event
            // runs.
            isOn_ = true;
            group_->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify && isOn_ == on) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (!graphic) return;
    Color t = graphic->tint();
    t.a = isOn_ ? 1.0f : 0.0f;
    graphic->SetTint(t);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) group_->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (group_) group_->UnregisterToggle(this);
    Selectable::OnDisable();
}

}  // namespace engine::ui
