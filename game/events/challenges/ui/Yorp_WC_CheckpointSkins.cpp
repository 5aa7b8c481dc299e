#include "game/events/challenges/ui/Yorp_WC_CheckpointSkins.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"

void Yorp_WC_CheckpointAura::OnEnable() {
    transform().SetLocalScale({1, 1, 1});
    transform().SetEulerAngles({0, 0, 0});
    _sequence.Kill();
    if (_additiveImage) {
        engine::Transform& image = _additiveImage->transform();
        auto& seq = engine::Tweens::Sequence();
        seq.Append(engine::Tweens::ScaleTo(image, 1.2f, 1.0f).Ease(engine::Ease::InOutSine))
            .Append(engine::Tweens::ScaleTo(image, 1.0f, 1.0f).Ease(engine::Ease::InOutSine));
        _sequence = seq.Loops(-1).Clock(engine::TweenClock::Real);
    }
    if (_particleSystemObject) _particleSystemObject->SetActive(true);
    if (_particleSystem) _particleSystem->Play();
}

void Yorp_WC_CheckpointAura::OnDisable() {
    if (_particleSystemObject) _particleSystemObject->SetActive(false);
    if (_particleSystem) _particleSystem->Stop();
    _sequence.Kill();
}

void Yorp_WC_CheckpointMain::ScaleAll(float to) {
    for (auto& handle : _allTweenerCores) handle.Kill();
    _allTweenerCores.clear();
    for (auto& go : allObjects)
        if (go)
            _allTweenerCores.push_back(engine::Tweens::ScaleTo(go->transform(), to, 0.2f)
                                           .Clock(engine::TweenClock::Real)
                                           .Handle());
}

void Yorp_WC_CheckpointMain::OnPointerDown(engine::ui::PointerEventData& /*e*/) {
    AudioSystem::playEffect("Button2", 1);
    QorvexLibs::Vibrate::VibrateManager::Haptic(QorvexLibs::Vibrate::HapticTypes::LightImpact);
    ScaleAll(1.1f);
}

void Yorp_WC_CheckpointMain::OnPointerUp(engine::ui::PointerEventData& /*e*/) {
    for (auto& handle : _allTweenerCores) handle.Kill();
    _allTweenerCores.clear();
    if (lockGO && lockGO->activeSelf()) {
        engine::Transform& lock = lockGO->transform();
        engine::Tweens::Kill(lock);
        lock.SetLocalScale({1, 1, 1});
        lock.SetEulerAngles({0, 0, 0});
        auto& shake = engine::Tweens::Sequence();
        for (float angle : {-28.0f, 20.0f, -10.0f, 0.0f})
            shake.Append(engine::Tweens::RotateTo(lock, {0, 0, angle}, 0.0625f)
                             .Ease(engine::Ease::InOutSine));
        shake.Clock(engine::TweenClock::Real);
    }
    ScaleAll(1.0f);
}
