#pragma once
// How an element (UIElement on the same object) shows and hides: a move of its local position,
// a zoom of its scale, a fade of its group's alpha, or an animator's "Open" and "Close" states.
// The show and the hide first stop the running tweens of the same target, so a hide that starts
// while the show still runs stops that show, which then never reports. Each finished show or
// hide raises its callbacks and reports to the panel. A fade without a group component, or an
// animation without an animator, logs a warning and never reports (the panel stays opening or
// closing until it is opened or closed again).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "game/merge/core/ui/UICallbacks.h"

namespace engine::ui {
class Animator;
class CanvasGroup;
}  // namespace engine::ui

namespace MergeGame {

class UIPanel;

enum class TransitionType { None = 0, Move = 1, Zoom = 2, Fade = 3, Animation = 4 };

class UITransition : public engine::Behaviour {
public:
    // Set up with the screen.
    TransitionType _transitionType = TransitionType::None;
    engine::Vec3 _showFrom{};  // local position (Move), local scale (Zoom), alpha in x (Fade)
    engine::Vec3 _showTo{};    // local position (Move), uniform scale in x (Zoom), alpha in x
    float _showTransitionTime = 0;
    engine::Ease _showEaseType = engine::Ease::OutQuad;
    engine::Vec3 _hideTo{};  // local position (Move), scale on all axes (Zoom), alpha in x
    float _hideTransitionTime = 0;
    engine::Ease _hideEaseType = engine::Ease::OutQuad;
    UICallbacks _onStartShow, _onFinishShow, _onStartHide, _onFinishHide;
    bool _useFixedTimeScale = true;  // tweens and animator on unscaled time

    void Init(UIPanel* panel);
    void PreShowSetup();
    void ShowTransition();
    void HideTransition();
    void NotifyFinishShow();
    void NotifyFinishHide();

private:
    void Run(bool show);
    engine::Routine PlayAnimation(std::string state, bool show);

    engine::Ref<UIPanel> _parentPanel;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Animator> _animator;
};

}  // namespace MergeGame
