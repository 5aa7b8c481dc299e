#pragma once
// The game's sound player and haptics for the live events: placed on the event manager's object,
// they hand the events' sound and vibration services the game's own.
#include <string>

#include "game/events/framework/GEAudio_Adapter.h"
#include "game/events/framework/IGameEventAudioManager.h"

namespace QVXGameEvent {

class GEAudio_QorvexLibsAdapter : public GEAudio_Adapter, public IGameEventAudioManager {
public:
    IGameEventAudioManager* InitDelegate() override { return this; }
    // None while sound is off or the game has no sound of that name.
    GameEventSoundHandle PlaySound(const std::string& soundName, float volume) override;
    GameEventSoundHandle PlaySoundLoop(const std::string& soundName, float volume) override;
    // Takes the sound off the playing list; its object stays for the caller to destroy.
    void RemoveEffect(const GameEventSoundHandle& removeObject) override;
    void PauseMusicInGame() override;
    void ResumeMusicInGame() override;
};

// Vibrates only while the player's vibration switch is on.
class GEVibrate_QorvexLibsAdapter : public GEVibrate_Adapter, public IGameEventVibrateManager {
public:
    IGameEventVibrateManager* InitDelegate() override { return this; }
    void TriggerLightImpact() override;
    void TriggerMediumImpact() override;
    void TriggerHeavyImpact() override;
};

}  // namespace QVXGameEvent
