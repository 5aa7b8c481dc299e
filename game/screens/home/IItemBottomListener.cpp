#include "game/screens/home/IItemBottomListener.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using engine::Tweens;

void IItemBottomListener::WillPresent(float afterDuration) {
    _isPresenting = true;
    gameObject().SetActive(true);
    OnWillPresent();
    if (afterDuration <= 0) {
        DidPresent();
        return;
    }
    Tweens::DelayedCall(this, afterDuration, [this] {
        if (_isPresenting) DidPresent();
    }).Clock(engine::TweenClock::Real);
}

void IItemBottomListener::WillDismiss(float afterDuration) {
    _isPresenting = false;
    OnWillDismiss();
    auto gone = [this] {
        if (_isPresenting) return;
        gameObject().SetActive(false);
        DidDismiss();
    };
    if (afterDuration <= 0)
        gone();
    else
        Tweens::DelayedCall(this, afterDuration, gone).Clock(engine::TweenClock::Real);
}
