#include "game/screens/components/CoinFountainController.h"

#include <string>

#include "engine/core/Bound.h"
#include "engine/core/Text.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameDataEvents.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/screens/components/TextFadeInThenFlyUp.h"
#include "game/screens/components/UIParticleAttractor.h"

using engine::Tweens;

void CoinFountainController::OnEnable() {
    if (!coinAttractor || _subscription) return;
    _subscription = coinAttractor->Subscribe(engine::Bound(this, [this] { OnParticleArrived(); }));
}

void CoinFountainController::OnDisable() {
    if (coinAttractor && _subscription) coinAttractor->Unsubscribe(_subscription);
    _subscription = 0;
}

void CoinFountainController::Play(int coins, engine::RectTransform* target,
                                  engine::ui::Text* coinText, std::function<void()> action) {
    if (coins == 0) {
        if (action) action();
        return;
    }
    Setup(coins, target, coinText, std::move(action));
    if (!_subscription) OnEnable();
    if (coinParticle) coinParticle->Play();
    if (coinAttractor) coinAttractor->Emit(numberOfCoinParticle);
    if (textFadeInThenFlyUp) textFadeInThenFlyUp->StartAnimation(0.3f);
}

void CoinFountainController::Setup(int coins, engine::RectTransform* target,
                                   engine::ui::Text* coinText, std::function<void()> action) {
    if (textFadeInThenFlyUp) textFadeInThenFlyUp->SetTextValue(static_cast<float>(coins));
    hitTarget = target;
    coinAmount = coins;
    animText = coinText;
    callbackAction = std::move(action);
}

void CoinFountainController::OnParticleArrived() {
    if (hitTarget) {
        engine::RectTransform* target = hitTarget.get();
        GPoolManager::Template burst = exploEffect;
        Tweens::ScaleTo(*target, 0.9f, 0.05f)
            .Clock(engine::TweenClock::Real)
            .OnComplete([target, burst] {
                Tweens::ScaleTo(*target, 1.0f, 0.05f).Clock(engine::TweenClock::Real);
                if (!burst) return;
                if (auto* fx = GPoolManager::instance()->Spawn(burst, target))
                    fx->transform().SetLocalPosition({0, 0, 0});
            });
    }
    if (animText) {
        int shown = 0;
        if (!engine::Text::ParseInt(animText->text, shown)) shown = 0;
        animText->text = std::to_string(shown + coinAmount / 5);
    }
    ++countCoinParticle;
    if (countCoinParticle == 1) {
        isFirstParticle = false;
        QorvexLibs::Vibrate::VibrateManager::Haptic(QorvexLibs::Vibrate::HapticTypes::LightImpact);
        AudioSystem::playEffect("Sound3_CoinFly", 1);
    }
    if (countCoinParticle == numberOfCoinParticle) {
        countCoinParticle = 0;
        // Every coin text from the stored balance, which also shows the remainder of the fifths.
        if (animText) animText->text = std::to_string(GameData::GetGem());
        GameDataEvents::CoinChanged().Invoke();
        auto action = callbackAction;
        if (action) action();
    }
}
