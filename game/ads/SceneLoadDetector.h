#pragma once
// Runs the ad stack's start-up actions once the scene they wait for has loaded: actions queued
// before are run, in order, on the first frame after the detector exists; later ones on the
// next frame. The detector lives across scene loads.
#include <functional>

#include "engine/core/Component.h"

class SceneLoadDetector : public engine::Behaviour {
public:
    // Creates the detector object once; later calls do nothing.
    static void Initialize();
    static void Enqueue(std::function<void()> action);
    static bool IsInitialized();

    void Update() override;
};
