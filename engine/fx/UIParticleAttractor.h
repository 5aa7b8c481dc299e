#pragma once
// A burst of UI particles that fly from the effect's place to an attractor target (the coin
// flight to a counter), headless: it keeps the burst's timing honestly but draws nothing.
//
// On game time, in its Update, from the frame after Play. Over `duration` it emits
// `particleCount` particles, evenly, the first at once; each one reaches the target after its
// lifetime, which runs from `minLifetime` for the first particle to `maxLifetime` for the last.
// So the first arrival is minLifetime after Play and the last is at duration + maxLifetime.
// `onFirstArrived` is told once, when the first particle arrives (never for a burst of no
// particles); `onAllArrived` once, at duration + maxLifetime. Stop and disabling end the burst
// without telling either. At time scale 0 nothing advances.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class UIParticleAttractor : public Behaviour {
public:
    Ref<Transform> attractorTarget;
    int particleCount = 10;
    float duration = 1;
    float minLifetime = 0.5f;
    float maxLifetime = 1;
    std::function<void()> onFirstArrived;
    std::function<void()> onAllArrived;

    void Play();
    void Stop();
    // Both callbacks cleared.
    void RemoveCallbacks();

    bool isPlaying() const { return playing_; }
    // Seconds of game time the whole burst takes: duration + maxLifetime.
    float TotalTime() const;
    // The particles that have reached the target so far.
    int ArrivedCount() const;

    void OnDisable() override;
    void Update() override;

private:
    // When particle i reaches the target, in seconds after Play.
    double ArrivalTime(int i) const;

    bool playing_ = false;
    bool toldFirst_ = false;
    double elapsed_ = 0;
    int64_t playFrame_ = -1;
};

}  // namespace engine
