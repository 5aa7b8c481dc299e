#pragma once
// Frees the assets nothing references any more when the system reports low memory.
#include "engine/core/Component.h"

class LowMemoryManger : public engine::Behaviour {
public:
    // The engine's low-memory notification handler.
    void OnLowMemory();
};
