#pragma once
// The start-up hook of the crash reporter's scene object: once the cloud services are ready it
// listens to push messaging, noting new registration tokens (never their value) and the sender
// of every message received in the log. Nothing else is done with them.
#include "engine/core/Component.h"

class CrashlyticsInit : public engine::Behaviour {
public:
    void Start() override;

private:
    void Subscribe();
};
