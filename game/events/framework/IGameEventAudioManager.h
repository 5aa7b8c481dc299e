#pragma once
// The sounds the live events ask of the host game. A sound's handle is its scene object; an
// empty handle means nothing plays (sound off, no such sound).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace QVXGameEvent {

using GameEventSoundHandle = engine::Ref<engine::GameObject>;

class IGameEventAudioManager {
public:
    virtual ~IGameEventAudioManager() = default;
    virtual GameEventSoundHandle PlaySound(const std::string& soundName, float volume) = 0;
    virtual GameEventSoundHandle PlaySoundLoop(const std::string& soundName, float volume) = 0;
    virtual void RemoveEffect(const GameEventSoundHandle& removeObject) = 0;
    virtual void PauseMusicInGame() = 0;
    virtual void ResumeMusicInGame() = 0;
};

class IGameEventVibrateManager {
public:
    virtual ~IGameEventVibrateManager() = default;
    virtual void TriggerLightImpact() = 0;
    virtual void TriggerMediumImpact() = 0;
    virtual void TriggerHeavyImpact() = 0;
};

}  // namespace QVXGameEvent
