/*
 * Puts the piece back at its start place and size, then sets up two separate real-time timelines:
 * the flight, which ends with a haptic, a sound and the icon hidden, and a delayed call for the
 * caller's callback. The references are optional, and the callback is scheduled even with no piece
 * to fly.
 */
#include "game/screens/components/ThemePieceAnimController.h"

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/shop/themes/ThemePieceViews.h"

void ThemePieceAnimController::Play(int themeIndex, int pieceIndex,
                                    std::function<void()> callback) {
    if (icon) icon->SetActive(true);
    if (pieceRewardUI) pieceRewardUI->InitUI(themeIndex, pieceIndex, 0.8f);
    if (rectTransform) {
        engine::RectTransform& piece = *rectTransform;
        piece.SetAnchoredPosition({0, 348});
        piece.SetLocalScale({1, 1, 1});
        // Tweens left on the piece by an earlier Play would pull against the new flight.
        engine::Tweens::Kill(&piece);
        engine::Sequence& flight = engine::Tweens::Sequence();
        flight.AppendInterval(0.3f);
        if (collectionButton)
            flight.Append(engine::Tweens::MoveTo(piece, collectionButton->position(), 0.5f)
                              .Ease(engine::Ease::InBack));
        // Joined to the move, the shrink runs from 0.3 to 0.7 s while the move lands at 0.8 s,
        // which leaves 0.2 s before the callback.
        flight.Join(engine::Tweens::ScaleTo(piece, 0.6f, 0.4f).Ease(engine::Ease::InSine));
        flight.OnComplete(engine::Bound(this, [this] {
            QorvexLibs::Vibrate::VibrateManager::Haptic(
                QorvexLibs::Vibrate::HapticTypes::LightImpact);
            AudioSystem::playEffect("Sound1_BoosterFly", 1.0f);
            if (icon) icon->SetActive(false);
        }));
        flight.Clock(engine::TweenClock::Real);
    }
    engine::Tweens::DelayedCall(this, 1.0f, [callback = std::move(callback)] {
        if (callback) callback();
    }).Clock(engine::TweenClock::Real);
}
