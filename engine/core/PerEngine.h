#pragma once
// Process-wide state that starts afresh with every engine (so every test starts from nothing).
// One value per type: give each use its own (file-local) type.
#include "engine/core/Engine.h"

namespace engine {

template <class T>
T& PerEngine() {
    static T value;
    static const bool registered = (Engine::RegisterReset([] { value = T{}; }), true);
    (void)registered;
    return value;
}

}  // namespace engine
