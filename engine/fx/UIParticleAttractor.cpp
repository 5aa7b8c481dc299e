#include "engine/fx/UIParticleAttractor.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void UIParticleAttractor::Play() {
    playing_ = true;
    toldFirst_ = false;
    elapsed_ = 0;
    playFrame_ = Time::frameCount();
}

void UIParticleAttractor::Stop() { playing_ = false; }

void UIParticleAttractor::RemoveCallbacks() {
    onFirstArrived = nullptr;
    onAllArrived = nullptr;
}

float UIParticleAttractor::TotalTime() const {
    return std::max(0.0f, duration) + std::max(0.0f, maxLifetime);
}

double UIParticleAttractor::ArrivalTime(int i) const {
    const int n = std::max(particleCount, 1);
    const double share = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    const double emitted = std::max(0.0f, duration) * static_cast<double>(i) / n;
    const double lo = std::max(0.0f, minLifetime);
    const double hi = std::max(lo, static_cast<double>(maxLifetime));
    return emitted + lo + (hi - lo) * share;
}

int UIParticleAttractor::ArrivedCount() const {
    int arrived = 0;
    for (int i = 0; i < particleCount; ++i)
        if (elapsed_ >= ArrivalTime(i)) ++arrived;
    return arrived;
}

void UIParticleAttractor::OnDisable() { playing_ = false; }

void UIParticleAttractor::Update() {
    if (!playing_ || Time::frameCount() == playFrame_) return;
    const double step = Time::deltaTime();
    if (step <= 0) return;
    elapsed_ += step;
    if (!toldFirst_ && particleCount > 0 && elapsed_ >= ArrivalTime(0)) {
        toldFirst_ = true;
        if (onFirstArrived) {
            auto told = onFirstArrived;  // a callback may clear or replace its own
            told();
        }
    }
    if (elapsed_ >= TotalTime()) {
        playing_ = false;
        if (onAllArrived) {
            auto told = onAllArrived;
            told();
        }
    }
}

}  // namespace engine
