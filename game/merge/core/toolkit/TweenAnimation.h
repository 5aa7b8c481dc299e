#pragma once
// Plays one configured tween on a target object: a move, zoom, fade, local rotation or shake
// from a start to an end value, with an ease, start and finish events and an optional snap back
// to the start value when it completes. A run while one plays does nothing unless interruption
// is allowed, in which case the playing tween is completed first (its finish event comes before
// the new start event). Main thread only.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"

namespace MergeGame {

class TweenAnimation : public engine::Behaviour {
public:
    enum class AnimType {
        None = 0,
        Move = 1,
        Zoom = 2,
        FadeSprite = 3,
        FadeUI = 4,
        MoveLocal = 5,
        RotateLocal = 6,
        ShakeMove = 7,
        ShakeScale = 8,
        TextFade = 9,
    };

    // Set up with the scene.
    bool _tweenOnEnable = false;
    bool _stopTweenOnDisable = false;
    bool _allowSeftInteruptTween = false;
    bool _backToOriginWhenFinishTween = false;
    engine::Ref<engine::GameObject> _go;  // none: this component's object (set at the first run)
    AnimType _animType = AnimType::None;
    engine::Ease _easeType = engine::Ease::OutQuad;
    float _duration = 0;
    bool _useCurrentAsFrom = false;
    engine::Vec3 _from;  // fades: x is the alpha; rotations: Euler degrees
    engine::Vec3 _to;    // fades: x is the alpha; shakes: the strength per axis
    engine::ui::UiEvent<> _onStartTween;
    engine::ui::UiEvent<> _onFinishTween;

    void RunTween();
    // Waits the seconds of game time, then runs; the wait goes on while disabled.
    void RunTweenWithDelay(float delay);
    void OnFinishTween();

    // Take effect at the next run.
    void Duration(float seconds) { _duration = seconds; }
    void From(engine::Vec3 v) { _from = v; }
    void To(engine::Vec3 v) { _to = v; }

    bool IsTweening() const { return _isTweening; }
    engine::TweenHandle Tweener() const { return _tweener; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Makes the tween of the configured kind; an empty handle when the kind makes none.
    engine::TweenHandle MakeTween(engine::GameObject& go);

    bool _isTweening = false;
    engine::TweenHandle _tweener{};
};

}  // namespace MergeGame
