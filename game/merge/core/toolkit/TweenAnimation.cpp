#include "game/merge/core/toolkit/TweenAnimation.h"

#include <functional>

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/tween/ShakeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/base/NotBuilt.h"

namespace MergeGame {

namespace {
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
}  // namespace

void TweenAnimation::RunTween() {
    if (!_go) _go = &gameObject();
    if (!_allowSeftInteruptTween && _isTweening) return;
    if (_tweener.IsActive()) _tweener.Kill(true);
    _onStartTween.Invoke();
    _isTweening = true;
    // The finish event may have destroyed the target.
    if (!_go) return;
    _tweener = MakeTween(*_go);
}

void TweenAnimation::RunTweenWithDelay(float delay) {
    // Bound to this component: a disable does not stop it.
    engine::Tweens::DelayedCall(this, delay, [this] { RunTween(); });
}

void TweenAnimation::OnFinishTween() {
    _isTweening = false;
    _onFinishTween.Invoke();
}

void TweenAnimation::OnEnable() {
    if (_tweenOnEnable) RunTween();
}

void TweenAnimation::OnDisable() {
    if (_stopTweenOnDisable && _tweener.IsActive()) _tweener.Kill(true);
}

engine::TweenHandle TweenAnimation::MakeTween(engine::GameObject& go) {
    using engine::Tweens;
    using engine::Vec3;
    engine::Transform& t = go.transform();
    engine::Transform* tp = &t;
    const Vec3 from = _from;
    const bool apply = !_useCurrentAsFrom;
    // The completion steps: the snap back when configured, then the finish event. Bound to
    // this component, which may go before the tween's target does; the snap backs touch only
    // the tween's own target, which a completion outlives by the tweens' rule.
    auto finish = [this](std::function<void()> snapBack) {
        return engine::Bound(this, [this, back = _backToOriginWhenFinishTween, snapBack] {
            if (back && snapBack) snapBack();
            OnFinishTween();
        });
    };
    switch (_animType) {
        case AnimType::None: return {};
        case AnimType::Move:
            if (apply) t.SetPosition(from);
            return Tweens::MoveTo(t, _to, _duration).Ease(_easeType).OnComplete(finish([tp, from] {
                tp->SetPosition(from);
            }));
        case AnimType::Zoom:
            if (apply) t.SetLocalScale(from);
            return Tweens::ScaleTo(t, _to, _duration).Ease(_easeType).OnComplete(finish([tp, from] {
                tp->SetLocalScale(from);
            }));
        case AnimType::FadeSprite:
            // No sprite renderer exists to fade: the run ends as it does on a target without one.
            NotBuilt("TweenAnimation - the sprite renderer fade (no tween made)");
            return {};
        case AnimType::FadeUI: {
            auto* group = go.GetComponent<engine::ui::CanvasGroup>();
            if (!group) {
                engine::Log::Warning("TweenAnimation - on ", go.name(),
                                     ": a UI fade needs a CanvasGroup on the target");
                return {};
            }
            if (apply) group->alpha = from.x;
            return Tweens::To(group, std::function<float()>([group] { return group->alpha; }),
                              std::function<void(float)>([group](float a) { group->alpha = a; }),
                              _to.x, _duration)
                .Ease(_easeType)
                .OnComplete(finish([group, from] { group->alpha = from.x; }));
        }
        case AnimType::MoveLocal:
            if (apply) t.SetLocalPosition(from);
            return Tweens::LocalMoveTo(t, _to, _duration)
                .Ease(_easeType)
                .OnComplete(finish([tp, from] { tp->SetLocalPosition(from); }));
        case AnimType::RotateLocal:
            if (apply) t.SetLocalEulerAngles(from);
            return Tweens::LocalRotateTo(t, _to, _duration)
                .Ease(_easeType)
                .OnComplete(finish([tp, from] { tp->SetLocalEulerAngles(from); }));
        case AnimType::ShakeMove:
            // A shake settles where it began; back to origin sets the local rotation.
            return engine::ShakeTweens::ShakePosition(t, _duration, _to, kShakeVibrato,
                                                      kShakeRandomness, true)
                .OnComplete(finish([tp, from] { tp->SetLocalEulerAngles(from); }));
        case AnimType::ShakeScale:
            return engine::ShakeTweens::ShakeScale(t, _duration, _to, kShakeVibrato,
                                                   kShakeRandomness, true)
                .OnComplete(finish([tp, from] { tp->SetLocalEulerAngles(from); }));
        case AnimType::TextFade: {
            auto* label = go.GetComponent<engine::ui::Text>();
            if (!label) {
                engine::Log::Warning("TweenAnimation - on ", go.name(),
                                     ": a text fade needs a text label on the target");
                return {};
            }
            const engine::Color remembered = label->color;
            return Tweens::To(label, std::function<float()>([label] { return label->color.a; }),
                              std::function<void(float)>([label](float a) { label->color.a = a; }),
                              _to.x, _duration)
                .OnComplete(finish([label, remembered] { label->color = remembered; }));
        }
    }
    return {};
}

}  // namespace MergeGame
