#pragma once
// One highlighted hole in a tutorial's dim: a circle or a rounded rectangle through which the
// blocker passes touches to one chosen object. Registered with its blocker while it shows; its
// disappear callbacks run exactly once per dismissal, whether the blocker removed it or it
// asked to go itself. The template's callbacks switch it off, which returns it to its pool.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace MergeGame {

class TutorialBlocker;

enum class HighlighterShape : int32_t { Circle = 0, RectRound = 1 };

class TutorialInteractionArea : public engine::Behaviour {
public:
    // Set up with the template.
    engine::Ref<engine::ui::Image> _maskImage;
    engine::ui::UiEvent<> _onAppeared;
    engine::ui::UiEvent<> _onDisappeared;

    // Remembers both and shows the mask opaque black; a new dismissal may follow.
    void SetUp(TutorialBlocker* blocker, HighlighterShape shape);
    HighlighterShape Shape() const { return _shape; }
    // A hidden area still passes touches.
    void SetVisible(bool visible);
    void Appear() { _onAppeared.Invoke(); }
    // Unregisters from the blocker (if registered) and fires the disappear callbacks.
    void Disappear();

    void RemapCopiedReferences(const engine::CopyMap& copies) override { copies.Remap(_maskImage); }

private:
    friend class TutorialBlocker;
    // The blocker's side of a dismissal: fires the callbacks unless this dismissal already did.
    void FireDisappeared();

    HighlighterShape _shape = HighlighterShape::Circle;
    engine::Ref<TutorialBlocker> _blocker;
    bool _dismissed = false;
};

}  // namespace MergeGame
