#pragma once
// The ads layer's start-up object for the SDKs that wait on remote configuration: once the
// remote fetch has finished it tells the post-bid SDK, once, that its settings are ready, and
// asks the UID2 token fetcher (on its own object) for the player's advertising token, which it
// hands to the post-bid partners. After each successful social sign-in it has the fetcher ask
// for a token with the player's e-mail and identity token.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AdSDKObject : public engine::Behaviour {
public:
    void Awake() override;
    // Starts the wait (a second call while one runs or after it raised does nothing).
    void StartWaitFirebaseRemoteConfigToInitSdk();
    bool Raised() const { return _raised; }

    // The e-mail a token is asked with: the first valid one of the player's Facebook or Apple
    // sign-in; empty when none.
    static std::string PickEmail();

private:
    engine::Routine WaitForRemoteConfig();
    void OnSignedIn();
    bool _waiting = false;
    bool _raised = false;
};
