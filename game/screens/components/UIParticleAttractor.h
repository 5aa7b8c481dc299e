#pragma once
// The pull of a UI particle effect towards a target: each Emit sends its particles off and
// reports every one that reaches the target, one after another, on real time (the first
// firstArrival seconds after the emit, then one every spacing seconds). Listeners subscribe
// while they are enabled.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class UIParticleAttractor : public engine::Behaviour {
public:
    using Listener = std::function<void()>;

    float firstArrival = 0.6f;
    float spacing = 0.08f;

    // A handle for Unsubscribe.
    int Subscribe(Listener listener);
    void Unsubscribe(int handle);
    void Emit(int count);
    int InFlight() const { return _inFlight; }

private:
    engine::Routine EmitRoutine(int count, float first, float gap);
    void Arrive();

    struct Entry {
        int handle;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    int _nextHandle = 1;
    int _inFlight = 0;
};
