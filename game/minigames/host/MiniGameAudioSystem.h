#pragma once
// A mini-game's sounds over one audio list: names the game asks for become the host game's
// sounds through the static delegate (the UI shell sets it), looping sounds are kept by name,
// and the last music asked for can be played again after a pause.
#include <map>
#include <string>

#include "game/minigames/host/IMiniGameAudioSystem.h"
#include "game/minigames/host/MiniGameAssetData.h"

namespace MiniGames {

class MiniGameAudioSystem {
public:
    explicit MiniGameAudioSystem(MiniGameAudioList list) : _list(std::move(list)) {}

    std::map<std::string, MiniGameSoundHandle> loopSounds;
    std::string theLastMusicPlayed;

    static IMiniGameAudioSystem* Delegate();
    static void SetDelegate(IMiniGameAudioSystem* delegate);

    void PlaySound(const std::string& name, bool isLoop);
    void StopSound(const std::string& name);
    void PlayMusic(const std::string& name);
    void StopMusic();
    void ReplayLastMusic();

private:
    const MiniGameAudioItem* Find(const std::string& name) const;

    MiniGameAudioList _list;
};

}  // namespace MiniGames
