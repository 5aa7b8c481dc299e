#include "game/events/challenges/ui/Yorp_WC_OfferPopupHelper.h"

#include "engine/tween/Tweens.h"

void Yorp_WC_OfferPopupHelper::OnEnable() {
    // The fitter fits on its own start; only a reopening needs it again.
    if (isFirstEnable || !safeAreaPanel) return;
    engine::Tweens::DelayedCall(this, kRefitDelay, [this] {
        if (safeAreaPanel) safeAreaPanel->calculate();
    }).Clock(engine::TweenClock::Real);
}
