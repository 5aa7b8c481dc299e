#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cstdint>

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

// Every enabled control's object and its ancestors, one chain after another (each ended by a
// null), as the controls' states were last worked out, and the hierarchy's version then.
struct Chains {
    std::vector<const GameObject*> seen, now;
    uint64_t hierarchy = 0;
};
Chains& Seen() {
    static Chains chains;
    static bool reset = [] {
        Engine::RegisterReset([] { chains = Chains{}; });
        return true;
    }();
    (void)reset;
    return chains;
}

void Collect(std::vector<const GameObject*>& out) {
    out.clear();
    for (const auto& r : Enabled()) {
        if (!r) continue;
        for (const GameObject* g = &r->gameObject(); g; g = g->parentObject()) out.push_back(g);
        out.push_back(nullptr);
    }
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
    // the groups above it change it from outside: a group's own change, or a move that puts
    // other objects above a control. Most moves (a pooled object taken or given back, a tile
    // into the holder) touch no control's ancestors, and walking up the chains to see that is
    // far cheaper than reading every group above every control.
    Chains& chains = Seen();
    if (!CanvasGroup::TakeInteractionChange()) {
        if (chains.hierarchy == Transform::hierarchyVersion()) return;
        chains.hierarchy = Transform::hierarchyVersion();
        Collect(chains.now);
        if (chains.now == chains.seen) return;
    }
    // The chains as the states are worked out: a move made by a transition is seen next time.
    chains.hierarchy = Transform::hierarchyVersion();
    Collect(chains.seen);
    auto list = Enabled();
    for (auto& r : list)
        if (r) r->EvaluateAndTransition();
}

}  // namespace engine::ui
