#pragma once
// The current mini-game's sounds, reached statically; a new audio list replaces the system
// (the looping sounds of the old one are forgotten, not stopped). Without one nothing plays.
#include <string>

#include "game/minigames/host/MiniGameAssetData.h"
#include "game/minigames/host/MiniGameAudioSystem.h"

namespace MiniGames {

class MiniGameAudioManager {
public:
    // The current system, or null before any list was set.
    static MiniGameAudioSystem* audioSystem();

    static void SetAudioList(const MiniGameAudioList& list);
    static void PlaySound(const std::string& name, bool isLoop = false);
    static void StopSound(const std::string& name);
    static void PlayMusic(const std::string& name);
    static void StopMusic();
    static void ReplayLastMusic();
};

}  // namespace MiniGames
