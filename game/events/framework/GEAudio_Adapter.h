#pragma once
// The components through which the host game hands the live events its sound player and its
// haptics. The host derives its own and places them on the event manager's object; the bases
// hand over nothing, so the events stay silent and still.
#include "engine/core/Component.h"
#include "game/events/framework/IGameEventAudioManager.h"

namespace QVXGameEvent {

class GEAudio_Adapter : public engine::Behaviour {
public:
    virtual IGameEventAudioManager* InitDelegate() { return nullptr; }
};

class GEVibrate_Adapter : public engine::Behaviour {
public:
    virtual IGameEventVibrateManager* InitDelegate() { return nullptr; }
};

}  // namespace QVXGameEvent
