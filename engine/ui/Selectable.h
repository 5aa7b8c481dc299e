#pragma once
// The base of the controls (button, toggle, slider): the interactable switch and the colour
// tint of its target graphic per state. A control is interactable when its own switch and every
// canvas group above it allow it. Its state is Disabled when not interactable, else Pressed
// while held with the pointer on it, else Selected, Highlighted (pointer on it), or Normal; the
// tint follows at once (fadeDuration is kept for code that animates colours itself). The
// pointer handlers and DoStateTransition are virtual so a game button can add to them.
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class Transition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Found on the same object at Awake when not set.
    Ref<Graphic> targetGraphic;
    void RemapCopiedReferences(const CopyMap& copies) override { copies.Remap(targetGraphic); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own switch and canvas groups.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const { return state_; }
    // The state the control should show now.
    SelectionState ComputeState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    virtual void OnSelect();
    virtual void OnDeselect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Brings every enabled control's state up to date when a canvas group above any of them
    // may have changed; the event system calls it each frame.
    static void RefreshAll();

protected:
    // Shows a state; the base applies the colour tint.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;

private:
    bool interactable_ = true;
    SelectionState state_ = SelectionState::Normal;
    bool shown_ = false;  // a state was applied since enable
};

}  // namespace engine::ui
