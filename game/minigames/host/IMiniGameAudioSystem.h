#pragma once
// The host game's sounds, as a mini-game plays them by the host's own sound names.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MiniGames {

// The object that carries a looping sound; empty when nothing plays.
using MiniGameSoundHandle = engine::Ref<engine::Component>;

class IMiniGameAudioSystem {
public:
    virtual ~IMiniGameAudioSystem() = default;
    virtual void PlaySound(const std::string& name, float volume) = 0;
    virtual MiniGameSoundHandle PlaySoundLoop(const std::string& name, float volume) = 0;
    virtual void RemoveEffect(const MiniGameSoundHandle& handle) = 0;
    virtual void PlayMusic(const std::string& name, float volume) = 0;
    virtual void StopMusic() = 0;
};

}  // namespace MiniGames
