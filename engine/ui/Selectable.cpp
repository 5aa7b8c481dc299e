#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {
std::vector<Ref<Selectable>>& Enabled() {
    static std::vector<Ref<Selectable>> list;
    static bool reset = [] {
        Engine::RegisterReset([] { list.clear(); });
        return true;
    }();
    (void)reset;
    return list;
}
}  // namespace

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on && EventSystem::current().currentSelectedGameObject() == &gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectiveInteractable(gameObject());
}

SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    SelectionState s = ComputeState();
    if (shown_ && s == state_) return;
    state_ = s;
    shown_ = true;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    targetGraphic->SetTint({std::min(1.0f, c.r * m), std::min(1.0f, c.g * m),
                            std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)});
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) EventSystem::current().SetSelectedGameObject(&gameObject());
    isPointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EventSystem::EnsureInstalled();
    Enabled().emplace_back(this);
    CanvasGroup::MarkInteractionChanged();
    shown_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    auto& list = Enabled();
    std::erase_if(list, [this](const Ref<Selectable>& r) { return !r || r.get() == this; });
    isPointerDown_ = isPointerInside_ = hasSelection_ = false;
    state_ = SelectionState::Normal;
    shown_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::RefreshAll() {
    // A control's state changes by its own handlers and switch, which show it at once; only
    // the groups above it change it from outside.
    if (!CanvasGroup::TakeInteractionChange()) return;
    auto list = Enabled();
    for (auto& r : list)
        if (r) r->EvaluateAndTransition();
}

}  // namespace engine::ui
