#pragma once
// The sound player of one framework element: plays the sounds of the element's list by key
// through the host's implementation, keeps one looping sound per key and the one-shots started
// under each key, and stops them. Without an implementation nothing sounds, but a looping key
// still counts as playing until it is stopped.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/events/framework/GEAudio_Adapter.h"
#include "game/events/framework/GameEventAssetData.h"
#include "game/events/framework/GameEventServiceSlot.h"
#include "game/events/framework/IGameEventAudioManager.h"

namespace QVXGameEvent {

class GameEventAudioManager {
public:
    GameEventAudioManager(GameEventAudioList list, bool autoDestroyAudioObject);

    // Takes the adapter's implementation (see InitServiceWithAdapter); returns the adapter in
    // use or none. Setting one logs "IGameEventAudioManager has set".
    static GEAudio_Adapter* InitWithAdapter(GEAudio_Adapter* adapter, engine::Transform* transform,
                                            bool isRunTime);
    static IGameEventAudioManager* GetDelegate();
    static void SetDelegate(IGameEventAudioManager* implementation,
                            engine::Component* source = nullptr);
    // Adapter types tried, by name, when the manager is assembled without an audio adapter.
    static GameEventAdapterTypes<GEAudio_Adapter>& AdapterTypes();

    void PlaySound(const std::string& soundName, bool isLoop = false);
    void StopSound(const std::string& soundName);
    // Forgets one-shot handles whose object is gone, logging each key.
    void CheckAndRemoveNoLoopSounds();

    bool IsLooping(const std::string& soundName) const { return _loopSounds.count(soundName) > 0; }
    size_t OneShotCount(const std::string& soundName) const;

private:
    GameEventAudioList _gameEventAudioList;
    std::map<std::string, GameEventSoundHandle> _loopSounds;
    std::map<std::string, std::vector<GameEventSoundHandle>> _noLoopSounds;
    bool _autoDestroyAudioObject = true;
};

// The haptics the events ask for; nothing without an implementation.
class GameEventVibrateManager {
public:
    static GEVibrate_Adapter* InitWithAdapter(GEVibrate_Adapter* adapter,
                                              engine::Transform* transform, bool isRunTime);
    static IGameEventVibrateManager* GetDelegate();
    static GameEventAdapterTypes<GEVibrate_Adapter>& AdapterTypes();
    static void TriggerLightImpact();
    static void TriggerMediumImpact();
    static void TriggerHeavyImpact();
};

}  // namespace QVXGameEvent
