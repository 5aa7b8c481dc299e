/*
 * Passes the flower-sort game's music and sound calls straight on to the host's audio manager,
 * keeping no state itself.
 */
#include "game/minigames/flower_sort/AudioManager.h"

#include "game/minigames/flower_sort/AudioClipSource.h"
#include "game/minigames/host/MiniGameAudioManager.h"

namespace MiniGames::M02FS {

void AudioManager::PlayMusicSound() {
    MiniGameAudioManager::PlayMusic(AudioClipSource::musicSound);
}

// Asks the host to stop the music only.
void AudioManager::ResetAll() { MiniGameAudioManager::StopMusic(); }

void AudioManager::PlaySound(const std::string& name, bool isLoop) {
    MiniGameAudioManager::PlaySound(name, isLoop);
}

}  // namespace MiniGames::M02FS
