#pragma once
// The flower-sort game's sounds, through the host's audio facade (which resolves the names in
// the game's audio list). The music starts at every level start and stops at the reset.
#include <string>

#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class AudioManager : public Singleton<AudioManager> {
public:
    void Init() { PlayMusicSound(); }
    void PlayMusicSound();
    void ResetAll();
    void PlaySound(const std::string& name, bool isLoop = false);
};

}  // namespace MiniGames::M02FS
