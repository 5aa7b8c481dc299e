/*
 * Shows and hides one panel part after a delay, either through its transition or by switching its
 * scale, and the panel hears back when it is done.
 */
#include "game/merge/core/ui/UIElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/core/ui/UITransition.h"

namespace MergeGame {
namespace {
engine::WaitAwaiter Delay(float seconds, bool unscaled) {
    return unscaled ? engine::Wait::RealSeconds(seconds) : engine::Wait::Seconds(seconds);
}
}  // namespace

UITransition* UIElement::Transition() const { return _transition.get(); }

void UIElement::Init(UIPanel* panel, bool useFixedTimeScale) {
    _parentPanel = panel;
    _useFixedTimeScale = useFixedTimeScale;
    _transition = GetComponent<UITransition>();
    if (_transition)
        _transition->Init(panel);
    else
        transform().SetLocalScale({0, 0, 0});  // hidden by scale until it shows
}

void UIElement::Show() { StartRoutine(Async_Show()); }

void UIElement::Hide() { StartRoutine(Async_Hide()); }

engine::Routine UIElement::Async_Show() {
    // The panel is already drawn during the delay, so the part is put in its starting state first;
    // otherwise it would be seen before its turn.
    if (_transition) _transition->PreShowSetup();
    co_await Delay(_showDelay, _useFixedTimeScale);
    if (_transition) {
        _transition->ShowTransition();
        // The transition reports to the panel itself; going on would count this element twice.
        co_return;
    }
    transform().SetLocalScale({1, 1, 1});
    if (_parentPanel) _parentPanel->NotifyElementShowed();
}

engine::Routine UIElement::Async_Hide() {
    co_await Delay(_hideDelay, _useFixedTimeScale);
    if (_transition) {
        _transition->HideTransition();
        co_return;
    }
    transform().SetLocalScale({0, 0, 0});
    if (_parentPanel) _parentPanel->NotifyElementHided();
}

}  // namespace MergeGame
