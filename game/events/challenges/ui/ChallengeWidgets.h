#pragma once
// The small widgets the challenge templates carry: a ticking clock needle, a wobbling label and
// a pooled particle effect that hands itself back. Each challenge variant has its own type of
// each (aliases below); the behaviour is one.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace QVXGameEvent {

// The needle turns a quarter back every second, with an overshoot, while enabled.
class ChallengeClockNeedle : public engine::Behaviour {
public:
    static constexpr float kTickSeconds = 1.0f;
    static constexpr float kTurnSeconds = 0.3f;

    engine::Ref<engine::Transform> transformNeedle;
    // The ticking only runs while this object is active when the widget is enabled.
    engine::Ref<engine::GameObject> clock;

    void OnEnable() override { PlayAnimationNeedle(); }
    void OnDisable() override { StopAnimationNeedle(); }

    void PlayAnimationNeedle();
    void StopAnimationNeedle();
    // One tick: 90 degrees back from where the needle stands.
    void AddAngle();
    bool IsNeedleRunning() const { return IsRoutineRunning(_routineNeedle); }

private:
    engine::Routine NeedleRoutine();

    engine::RoutineHandle _routineNeedle;
    engine::TweenHandle _turn;
    bool _hasDelay = false;
};

// The label swings about z with dying swings, pauses, and starts again, while enabled.
class ChallengeRotateYoYo : public engine::Behaviour {
public:
    // The angles of one loop and the time to reach each.
    struct Swing {
        float angle;
        float seconds;
    };
    static constexpr Swing kSwings[] = {{-28, 0.125f}, {28, 0.25f}, {-24, 0.25f}, {20, 0.25f},
                                        {-15, 0.25f},  {10, 0.25f}, {-5, 0.25f},  {0, 0.25f}};
    static constexpr float kRest = 1.0f;
    static constexpr float kStartDelay = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    engine::TweenHandle LabelSequence() const { return _labelSequence; }

private:
    engine::TweenHandle _labelSequence;
};

// A spawned effect goes back to the event object pool exactly once: when its particles have
// died, when a child system reports it stopped, or when it is disabled.
class ChallengeUiEffect : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particle;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { OnParticleSystemStopped(); }
    void OnParticleSystemStopped();
    bool Returned() const { return _deSpawn; }

private:
    bool _deSpawn = false;
    bool _watching = false;
};

// On a child particle system: tells the effect when that system's particles have died.
class ChallengeUiEffectCallback : public engine::Behaviour {
public:
    engine::Ref<ChallengeUiEffect> uiEffect;

    void OnEnable() override { _watching = true; }
    void Update() override;

private:
    bool _watching = false;
};

template <int Variant>
class ClockAnimationOf : public ChallengeClockNeedle {};
template <int Variant>
class RotateYoYoOf : public ChallengeRotateYoYo {};
template <int Variant>
class UiEffectOf : public ChallengeUiEffect {};
template <int Variant>
class UiEffectCallbackOf : public ChallengeUiEffectCallback {};

namespace WeeklyChallenge {
using ClockAnimation = ClockAnimationOf<0>;
using RotateYoYo = RotateYoYoOf<0>;
using UiEffect = UiEffectOf<0>;
using UiEffectCallback = UiEffectCallbackOf<0>;
}  // namespace WeeklyChallenge
namespace ButterflyChallenge {
using ClockAnimation = ClockAnimationOf<1>;
using RotateYoYo = RotateYoYoOf<1>;
using UiEffect = UiEffectOf<1>;
using UiEffectCallback = UiEffectCallbackOf<1>;
}  // namespace ButterflyChallenge

}  // namespace QVXGameEvent
