#pragma once
// The game's host of the social screens. The host is a component: once it is destroyed the
// delegate reads empty.
#include "engine/core/Component.h"
#include "game/social/screens/ISocialServicesConstant.h"

class ISocialServicesData {
public:
    // The host, or null when none is set or it has gone.
    static ISocialServicesConstant* Delegate();
    static void SetDelegate(ISocialServicesConstant* host, engine::Behaviour* owner);
};
