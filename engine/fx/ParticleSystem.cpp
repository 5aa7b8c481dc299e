/*
 * Tracks when an effect emits and when its last particle dies, using two flags and two times
 * instead of particles. Play resets the clock, Update advances it and ends emission and then life,
 * and Stop or Clear change the flags early. An effect that neither emits nor has live particles
 * isn't advanced.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) f(*p);
}

float ParticleSystem::time() const {
    if (!emitting_ && !particles_) return 0;
    // After emission ends the time stays at emitEnd_, although elapsed_ runs on for the dying
    // particles. Looping with delay 1 and duration 5, elapsed 8 gives 7, which wraps to 2.
    double t = std::max(0.0, (emitting_ ? elapsed_ : emitEnd_) - main.startDelay);
    if (main.duration <= 0) return 0;
    if (main.loop) return static_cast<float>(std::fmod(t, main.duration));
    return static_cast<float>(std::min<double>(t, main.duration));
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.emitting_) return;
        p.emitting_ = true;
        p.elapsed_ = 0;
        p.emitEnd_ = 0;
        // Makes Update skip the frame in which Play was called.
        p.playFrame_ = Time::frameCount();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (!p.emitting_) return;
        p.emitting_ = false;
        // Before the start delay is over nothing has been emitted.
        p.particles_ = p.elapsed_ > p.main.startDelay;
        // The remaining lifetime is counted from this moment.
        p.emitEnd_ = p.elapsed_;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.particles_ = false;
        if (p.emitting_) p.emitEnd_ = p.elapsed_;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || particles_) return true;
    if (!withChildren) return false;
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>())
        if (p->emitting_ || p->particles_) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    // Starts this effect alone, as the flag read is its own.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    particles_ = false;
}

void ParticleSystem::Update() {
    if ((!emitting_ && !particles_) || Time::frameCount() == playFrame_) return;
    const double step = Time::deltaTime() * std::max(main.simulationSpeed, 0.0f);
    if (step <= 0) return;
    elapsed_ += step;
    if (emitting_) {
        if (elapsed_ > main.startDelay) {
            particles_ = true;
            emitEnd_ = elapsed_;
        }
        if (!main.loop && elapsed_ >= double(main.startDelay) + main.duration) {
            emitting_ = false;
            // The exact end, not elapsed_, so a long step doesn't prolong the effect. With delay
            // 1, duration 5 and lifetime 5, emission ends at 6 and life at 11; a single step to 12
            // ends both.
            emitEnd_ = double(main.startDelay) + main.duration;
        }
    }
    if (!emitting_ && particles_ && elapsed_ >= emitEnd_ + main.startLifetime) particles_ = false;
}

}  // namespace engine
