#pragma once
// The consent step: when started it updates the user's consent information and shows the consent
// form when the region requires it. The loading screen waits on it for at most 2 s.
#include "game/core/base/Singleton.h"

class UmpManager : public MonoSingleton<UmpManager> {
public:
    enum class ConsentState { Pending, Done, Failed };

    // True while the consent step is pending; false once it is done or failed, 2 s of real time
    // after the first call, and at once when no consent manager is in the scenes (logged).
    static bool WaitForConsentIfNeeded();

    ConsentState state() const { return _state; }
    void Start() override;

private:
    void Finish(ConsentState state);

    ConsentState _state = ConsentState::Pending;
    bool _started = false;
};
