/*
 * Keeps a highlighted area's mask and dismissal state, with both ways of dismissing it ending in
 * FireDisappeared.
 */
#include "game/merge/shell/tutorials/TutorialInteractionArea.h"

#include "game/merge/shell/tutorials/TutorialBlocker.h"

namespace MergeGame {

void TutorialInteractionArea::SetUp(TutorialBlocker* blocker, HighlighterShape shape) {
    _blocker = blocker;
    _shape = shape;
    _dismissed = false;
    if (_maskImage) _maskImage->color = {0, 0, 0, 1};
}

void TutorialInteractionArea::SetVisible(bool visible) {
    // Alpha is also what TutorialDimCutOut reads: at 0 it cuts no hole.
    if (_maskImage) _maskImage->color = {0, 0, 0, visible ? 1.0f : 0.0f};
}

void TutorialInteractionArea::Disappear() {
    if (_blocker && _blocker->IsRegistered(*this)) {
        _blocker->RemoveInteractionArea(this);  // fires the callbacks
        return;
    }
    FireDisappeared();
}

void TutorialInteractionArea::FireDisappeared() {
    if (_dismissed) return;
    // Set before the callbacks run, so a callback that dismisses the area again changes nothing.
    _dismissed = true;
    _onDisappeared.Invoke();
}

}  // namespace MergeGame
