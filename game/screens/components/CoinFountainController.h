#pragma once
// The coin fountain: numberOfCoinParticle coins stream into the target while a "+amount" text
// rises. Each arriving coin squashes the target, bursts there and adds a fifth of the amount to
// the coin text; the last one shows the true balance and runs the run's action.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/pool/GPoolManager.h"

namespace engine {
class ParticleSystem;
namespace ui {
class Text;
}
}  // namespace engine
class TextFadeInThenFlyUp;
class UIParticleAttractor;

class CoinFountainController : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> coinParticle;
    engine::Ref<TextFadeInThenFlyUp> textFadeInThenFlyUp;
    GPoolManager::Template exploEffect;
    engine::Ref<UIParticleAttractor> coinAttractor;
    engine::Ref<engine::RectTransform> hitTarget;
    int coinAmount = 0;
    engine::Ref<engine::ui::Text> animText;
    bool isFirstParticle = true;
    std::function<void()> callbackAction;
    int numberOfCoinParticle = 5;
    int countCoinParticle = 0;

    void OnEnable() override;
    void OnDisable() override;

    // For 0 coins only runs the action.
    void Play(int coins, engine::RectTransform* target, engine::ui::Text* coinText,
              std::function<void()> action = {});
    void Setup(int coins, engine::RectTransform* target, engine::ui::Text* coinText,
               std::function<void()> action);
    // One coin reached the target.
    void OnParticleArrived();

private:
    int _subscription = 0;
};
