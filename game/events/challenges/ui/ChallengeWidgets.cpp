#include "game/events/challenges/ui/ChallengeWidgets.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/events/framework/GameEventObjectPool.h"

namespace QVXGameEvent {

void ChallengeClockNeedle::PlayAnimationNeedle() {
    _hasDelay = true;
    StopRoutine(_routineNeedle);
    _routineNeedle = {};
    if (clock && clock->activeSelf()) _routineNeedle = StartRoutine(NeedleRoutine());
}

void ChallengeClockNeedle::StopAnimationNeedle() {
    StopRoutine(_routineNeedle);
    _routineNeedle = {};
    _turn.Kill();
}

engine::Routine ChallengeClockNeedle::NeedleRoutine() {
    if (transformNeedle) transformNeedle->SetLocalEulerAngles({0, 0, 0});
    // UI widgets tick on real time, so a clock over a paused level still moves.
    const engine::WaitForSeconds tick(kTickSeconds, true);
    for (;;) {
        co_await tick;
        AddAngle();
    }
}

void ChallengeClockNeedle::AddAngle() {
    engine::Transform* needle = transformNeedle.get();
    if (!needle) return;
    _turn.Kill(true);
    // The turn goes by angle rather than the shortest way, so the overshoot reads as a tick.
    const float from = needle->localEulerAngles().z;
    const float to = from - 90;
    _turn = engine::Tweens::To(
                needle, [from] { return from; },
                [needle](float z) {
                    engine::Vec3 e = needle->localEulerAngles();
                    needle->SetLocalEulerAngles({e.x, e.y, z});
                },
                to, kTurnSeconds)
                .Ease(engine::Ease::OutBack)
                .Clock(engine::TweenClock::Real);
}

void ChallengeRotateYoYo::OnEnable() {
    engine::Transform& t = transform();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalEulerAngles({0, 0, 0});
    _labelSequence.Kill();
    auto& seq = engine::Tweens::Sequence();
    for (const Swing& s : kSwings)
        seq.Append(engine::Tweens::LocalRotateTo(t, {0, 0, s.angle}, s.seconds)
                       .Ease(engine::Ease::InOutSine));
    seq.AppendInterval(kRest);
    _labelSequence = seq.Loops(-1).Delay(kStartDelay).Clock(engine::TweenClock::Real);
}

void ChallengeRotateYoYo::OnDisable() {
    if (_labelSequence.IsActive()) _labelSequence.Kill();
}

void ChallengeUiEffect::OnEnable() {
    _deSpawn = false;
    _watching = true;
    if (particle) {
        particle->Clear();
        particle->Play();
    }
}

void ChallengeUiEffect::Update() {
    // The engine reports no particle stop: the effect watches its own particles die.
    if (_watching && particle && !particle->IsAlive(false)) {
        _watching = false;
        OnParticleSystemStopped();
    }
}

void ChallengeUiEffect::OnParticleSystemStopped() {
    if (_deSpawn) return;
    _deSpawn = true;
    _watching = false;
    // An effect torn down with its scene, or placed by hand rather than spawned, has no pool
    // to go back to.
    if (gameObject().IsDestroyRequested()) return;
    GameEventObjectPool* pool = GameEventObjectPool::Instance();
    if (pool->IsSpawned(&gameObject())) pool->Despawn(&gameObject());
}

void ChallengeUiEffectCallback::Update() {
    auto* system = GetComponent<engine::ParticleSystem>();
    if (!_watching || !system || system->IsAlive(false)) return;
    _watching = false;
    if (uiEffect) uiEffect->OnParticleSystemStopped();
}

}  // namespace QVXGameEvent
