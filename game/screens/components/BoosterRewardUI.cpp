#include "game/screens/components/BoosterRewardUI.h"

#include <string>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/screens/components/FakeShadowText.h"

using engine::TweenClock;
using engine::Tweens;

void BoosterRewardUI::InitUI() {
    if (!rewardImage) return;
    switch (RewardData.Type) {
        case BoosterType::Freeze: rewardImage->sprite = freezeSprite; break;
        case BoosterType::Hint: rewardImage->sprite = hintSprite; break;
        case BoosterType::ExtraTime: rewardImage->sprite = extraTimeSprite; break;
        case BoosterType::Thunder: rewardImage->sprite = thunderSprite; break;
        case BoosterType::ExtraBox: rewardImage->sprite = extraBoxSprite; break;
        case BoosterType::TileReturn: rewardImage->sprite = tileReturnSprite; break;
        default: break;  // an unknown booster keeps its picture
    }
    rewardImage->gameObject().SetActive(true);
    if (icon) icon->gameObject().SetActive(true);
    if (quantityText)
        quantityText->SetText(std::string("+").append(std::to_string(RewardData.Quantity)));
}

void BoosterRewardUI::SpawnParticle(const GPoolManager::Template& fx) {
    if (!fx || !particleParent || !rectTransform) return;
    const engine::Vec3 at = rectTransform->position();
    if (auto* go = GPoolManager::instance()->Spawn(fx, particleParent.get()))
        go->transform().SetPosition(at);
}

void BoosterRewardUI::PlayBoosterAnim(float delay, engine::RectTransform* playButtonRectTransform) {
    if (!rectTransform) rectTransform = gameObject().rectTransform();
    if (!rectTransform) return;
    engine::RectTransform& rt = *rectTransform;
    rt.SetLocalScale({0, 0, 0});
    engine::Ref<engine::RectTransform> button(playButtonRectTransform);
    const engine::Vec3 target =
        playButtonRectTransform ? playButtonRectTransform->position() : rt.position();

    auto& seq = Tweens::Sequence();
    seq.AppendInterval(delay);
    seq.AppendCallback(engine::Bound(this, [this] {
        SpawnParticle(AppearingParticle);
        AudioSystem::playEffect("Sound1_Appear", 1);
    }));
    seq.Append(Tweens::ScaleTo(rt, 1.1f, 0.4f).Ease(engine::Ease::OutBack));
    seq.Append(Tweens::ScaleTo(rt, 1.0f, 0.1f));
    seq.AppendInterval(0.3f);
    seq.Append(Tweens::MoveTo(rt, target, 0.5f).Ease(engine::Ease::InBack));
    seq.Insert(delay + 1.2f, Tweens::ScaleTo(rt, 0.4f, 0.1f));
    seq.AppendCallback(engine::Bound(this, [this, button] { Land(button); }));
    seq.OnComplete(engine::Bound(this, [this] {
        engine::Ref<engine::GameObject> item(&gameObject());
        Tweens::DelayedCall(1.0f, [item] {
            if (item) GPoolManager::instance()->Despawn(item.get());
        }).Clock(TweenClock::Real);
    }));
    seq.Clock(TweenClock::Real);
}

void BoosterRewardUI::Land(engine::Ref<engine::RectTransform> playButton) {
    QorvexLibs::Vibrate::VibrateManager::Haptic(QorvexLibs::Vibrate::HapticTypes::LightImpact);
    AudioSystem::playEffect("Sound1_BoosterFly", 1);
    if (icon) icon->gameObject().SetActive(false);
    SpawnParticle(DisappearingParticle);
    if (!playButton) return;
    engine::RectTransform* b = playButton.get();
    auto& pulse = Tweens::Sequence();
    pulse.Append(Tweens::ScaleTo(*b, 1.15f, 0.083f)).Append(Tweens::ScaleTo(*b, 1.0f, 0.083f));
    pulse.Clock(TweenClock::Real);
}
