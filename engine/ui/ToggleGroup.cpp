/*
 * Makes toggles exclusive by calling back into them: NotifyToggleOn switches the others off
 * through their own setters. Each of those asks AnyTogglesOn in turn, so the new toggle must
 * already read as on, or the last one switched off would turn itself on again. Loops that switch
 * toggles run over a copy, since listeners may register or unregister some.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool was = allowSwitchOff;
    // Without this, Toggle::Set would put the last toggle back on.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (auto& t : copy) {
        if (!t) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = was;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Empty refs are cleared out along the way.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    auto copy = toggles_;
    for (auto& t : copy) {
        if (!t || t == on) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty() && toggles_.front())
        toggles_.front()->SetIsOn(true);
    // The list is in order of registration, so the earliest toggle stays on.
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front());  // keep the first
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine::ui
