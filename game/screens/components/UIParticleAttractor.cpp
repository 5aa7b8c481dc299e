/*
 * Turns one Emit into a routine of timed arrivals and calls the listeners at each of them.
 * _inFlight rises by the whole count at once and falls by one per arrival, so overlapping emits
 * add up.
 */
#include "game/screens/components/UIParticleAttractor.h"

#include <algorithm>

int UIParticleAttractor::Subscribe(Listener listener) {
    const int handle = _nextHandle++;
    _listeners.push_back({handle, std::move(listener)});
    return handle;
}

void UIParticleAttractor::Unsubscribe(int handle) {
    std::erase_if(_listeners, [handle](const Entry& e) { return e.handle == handle; });
}

void UIParticleAttractor::Emit(int count) {
    if (count <= 0) return;
    _inFlight += count;
    StartRoutine(EmitRoutine(count, firstArrival, spacing));
}

engine::Routine UIParticleAttractor::EmitRoutine(int count, float first, float gap) {
    co_await engine::Wait::RealSeconds(first);
    // With the default timings, Emit(3) arrives at 0.6, 0.68 and 0.76 s.
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await engine::Wait::RealSeconds(gap);
        Arrive();
    }
}

void UIParticleAttractor::Arrive() {
    // Lowered before the listeners run, so they read 0 at the last arrival.
    if (_inFlight > 0) --_inFlight;
    // A listener may unsubscribe itself while being told.
    auto copy = _listeners;
    for (auto& e : copy)
        if (e.listener) e.listener();
}
