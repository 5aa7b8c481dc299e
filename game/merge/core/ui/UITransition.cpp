/*
 * Animates one element by moving, scaling, fading or playing an animator state, then reports to
 * the panel. PreShowSetup puts the element in its starting state, and Run plays either direction
 * with its own target, duration and easing. Tweens finish through a completion callback, while
 * animations wait for the clip length in a routine; both end in the NotifyFinish methods, which
 * advance the panel's count of elements.
 */
#include "game/merge/core/ui/UITransition.h"

#include <functional>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/merge/core/ui/UIPanel.h"

namespace MergeGame {

void UITransition::Init(UIPanel* panel) {
    _parentPanel = panel;
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    _animator = GetComponent<engine::ui::Animator>();
}

// Move and Zoom use all of _showFrom, Fade only its x as the alpha. Hiding has no such step and
// starts from the current state.
void UITransition::PreShowSetup() {
    switch (_transitionType) {
        case TransitionType::Move: transform().SetLocalPosition(_showFrom); break;
        case TransitionType::Zoom: transform().SetLocalScale(_showFrom); break;
        case TransitionType::Fade:
            if (!_canvasGroup) {
                engine::Log::Warning("UITransition - ", gameObject().name(),
                                     ": a fade transition needs a group component on this object");
                break;
            }
            _canvasGroup->alpha = _showFrom.x;
            break;
        case TransitionType::None:
        case TransitionType::Animation: break;
    }
}

void UITransition::ShowTransition() { Run(true); }

void UITransition::HideTransition() { Run(false); }

void UITransition::Run(bool show) {
    (show ? _onStartShow : _onStartHide).Invoke();
    const engine::Vec3 to = show ? _showTo : _hideTo;
    const float duration = show ? _showTransitionTime : _hideTransitionTime;
    const engine::Ease ease = show ? _showEaseType : _hideEaseType;
    // The flag is this component's own. Init does not copy the panel's _ignoreTimeScale, so the
    // element's delay and its transition can run on different clocks.
    const engine::TweenClock clock =
        _useFixedTimeScale ? engine::TweenClock::Real : engine::TweenClock::Game;
    std::function<void()> done = engine::Bound(this, [this, show] {
        if (show)
            NotifyFinishShow();
        else
            NotifyFinishHide();
    });
    switch (_transitionType) {
        case TransitionType::Move:
            // Ends a tween still running on this transform; a hide begun during the show would
            // otherwise compete with it for the position.
            engine::Tweens::Kill(transform());
            engine::Tweens::LocalMoveTo(transform(), to, duration)
                .Ease(ease)
                .Clock(clock)
                .OnComplete(done);
            break;
        // For example, a _showTo of {1, 0, 0} ends at scale {1, 1, 1}, whereas a _hideTo of {0, 1,
        // 1} shrinks x alone.
        case TransitionType::Zoom:
            engine::Tweens::Kill(transform());
            // Showing scales uniformly to x; hiding to all three components.
            engine::Tweens::ScaleTo(transform(), show ? engine::Vec3{to.x, to.x, to.x} : to,
                                    duration)
                .Ease(ease)
                .Clock(clock)
                .OnComplete(done);
            break;
        case TransitionType::Fade: {
            if (!_canvasGroup) {
                engine::Log::Warning("UITransition - ", gameObject().name(),
                                     ": a fade transition needs a group component on this object");
                return;
            }
            engine::ui::CanvasGroup* group = _canvasGroup.get();
            // The fade tween belongs to the group, so it is the group that is passed to Kill, not
            // the transform.
            engine::Tweens::Kill(group);
            engine::Tweens::To(
                group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                to.x, duration)
                .Ease(ease)
                .Clock(clock)
                .OnComplete(done);
            break;
        }
        case TransitionType::Animation:
            if (!_animator) {
                engine::Log::Warning("UITransition - ", gameObject().name(),
                                     ": an animation transition needs an animator on this object");
                return;
            }
            StartRoutine(PlayAnimation(show ? "Open" : "Close", show));
            break;
        // Nothing to play, so the finish is reported within the same call.
        case TransitionType::None: done(); break;
    }
}

// The state name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after a wait.
engine::Routine UITransition::PlayAnimation(std::string state, bool show) {
    engine::ui::Animator* animator = _animator.get();
    if (!animator) co_return;
    animator->updateMode = _useFixedTimeScale ? engine::ui::Animator::UpdateMode::UnscaledTime
                                              : engine::ui::Animator::UpdateMode::Normal;
    animator->Play(state);
    // Gives the animator a frame to enter the state, since the length read next is that of the
    // clip now playing.
    co_await engine::Wait::NextFrame();
    // The object may have lost its animator during the wait, so the Ref is tested again and the
    // raw pointer is no longer used.
    if (!_animator) co_return;
    const auto length = _animator->CurrentClipLength(0);
    if (!length) {
        engine::Log::Error("UITransition - ", gameObject().name(),
                           ": no clip plays on the animator's first layer");
        co_return;
    }
    // Waits on the same clock the animator was set to: with unscaled time a 0.5 second clip ends
    // after 0.5 real seconds even while the game is paused.
    co_await (_useFixedTimeScale ? engine::Wait::RealSeconds(*length)
                                 : engine::Wait::Seconds(*length));
    if (show)
        NotifyFinishShow();
    else
        NotifyFinishHide();
}

void UITransition::NotifyFinishShow() {
    // The element's own listeners run before the panel is told, so they come ahead of
    // _onAllElementsShown when this is the last element.
    _onFinishShow.Invoke();
    if (_parentPanel) _parentPanel->NotifyElementShowed();
}

void UITransition::NotifyFinishHide() {
    _onFinishHide.Invoke();
    if (_parentPanel) _parentPanel->NotifyElementHided();
}

}  // namespace MergeGame
