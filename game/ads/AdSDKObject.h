#pragma once
// The ads layer's start-up object for the SDKs that wait on remote configuration: once the
// remote fetch has finished it tells the post-bid SDK, once, that its settings are ready.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AdSDKObject : public engine::Behaviour {
public:
    // Starts the wait (a second call while one runs or after it raised does nothing).
    void StartWaitFirebaseRemoteConfigToInitSdk();
    bool Raised() const { return _raised; }

private:
    engine::Routine WaitForRemoteConfig();
    bool _waiting = false;
    bool _raised = false;
};
