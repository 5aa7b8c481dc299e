#pragma once
// A shared asset that hands one run-time object of a challenge (its event, popup manager or
// checkpoint track) to components wired up front. The event fills it each time it initialises;
// one asset per path, alive as long as the engine.
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"

namespace QVXGameEvent {

template <class T>
class ChallengeDependency {
public:
    void Init(T* target) {
        _target = target;
        Initialized(true);
    }
    T* Get() const { return _target.get(); }
    bool Initialized() const { return _initialized; }
    void Initialized(bool value) { _initialized = value; }

    // The asset at that path, made on first use.
    static ChallengeDependency& Load(const std::string& path) {
        return engine::PerEngine<std::map<std::string, ChallengeDependency>>()[path];
    }

private:
    engine::Ref<T> _target;
    bool _initialized = false;
};

}  // namespace QVXGameEvent
