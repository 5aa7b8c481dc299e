/*
 * Keeps one audio system per engine and forwards the static calls to it. SetAudioList must come
 * first, since until then the calls do nothing.
 */
#include "game/minigames/host/MiniGameAudioManager.h"

#include <memory>

#include "engine/core/PerEngine.h"

namespace MiniGames {

namespace {
struct Current {
    std::unique_ptr<MiniGameAudioSystem> system;
};
}  // namespace

MiniGameAudioSystem* MiniGameAudioManager::audioSystem() {
    return engine::PerEngine<Current>().system.get();
}

// The old system goes together with its remembered music, so ReplayLastMusic stays silent until
// the new one is asked for music. Pointers obtained earlier from audioSystem() end here.
void MiniGameAudioManager::SetAudioList(const MiniGameAudioList& list) {
    engine::PerEngine<Current>().system = std::make_unique<MiniGameAudioSystem>(list);
}

void MiniGameAudioManager::PlaySound(const std::string& name, bool isLoop) {
    if (auto* s = audioSystem()) s->PlaySound(name, isLoop);
}

void MiniGameAudioManager::StopSound(const std::string& name) {
    if (auto* s = audioSystem()) s->StopSound(name);
}

void MiniGameAudioManager::PlayMusic(const std::string& name) {
    if (auto* s = audioSystem()) s->PlayMusic(name);
}

void MiniGameAudioManager::StopMusic() {
    if (auto* s = audioSystem()) s->StopMusic();
}

void MiniGameAudioManager::ReplayLastMusic() {
    if (auto* s = audioSystem()) s->ReplayLastMusic();
}

}  // namespace MiniGames
