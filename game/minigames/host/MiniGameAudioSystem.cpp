/*
 * Translates a game's sound names through its audio list and hands the real names and volumes to
 * the host's delegate. The delegate is kept per engine, outside the system, so it survives a
 * change of audio list. Loop handles and the last music name belong to the system itself.
 */
#include "game/minigames/host/MiniGameAudioSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace MiniGames {

namespace {
struct AudioDelegate {
    IMiniGameAudioSystem* delegate = nullptr;
};
}  // namespace

IMiniGameAudioSystem* MiniGameAudioSystem::Delegate() {
    return engine::PerEngine<AudioDelegate>().delegate;
}

void MiniGameAudioSystem::SetDelegate(IMiniGameAudioSystem* delegate) {
    engine::PerEngine<AudioDelegate>().delegate = delegate;
}

const MiniGameAudioItem* MiniGameAudioSystem::Find(const std::string& name) const {
    const MiniGameAudioItem* item = _list.GetAudioItem(name);
    if (!item) engine::Log::Warning("MiniGameAudioSystem - PlaySound ", name, " not found");
    return item;
}

void MiniGameAudioSystem::PlaySound(const std::string& name, bool isLoop) {
    const MiniGameAudioItem* item = Find(name);
    if (!item) return;
    IMiniGameAudioSystem* d = Delegate();
    if (isLoop) {
        // One loop per name: a second request while the first is registered is ignored, so a
        // single StopSound ends it.
        if (loopSounds.count(name)) return;
        // Without a delegate the name is still taken, so a later StopSound pairs with it.
        loopSounds[name] = d ? d->PlaySoundLoop(item->RealName, item->Volumn) : nullptr;
        return;
    }
    if (d) d->PlaySound(item->RealName, item->Volumn);
}

void MiniGameAudioSystem::StopSound(const std::string& name) {
    auto it = loopSounds.find(name);
    if (it == loopSounds.end()) return;
    // The delegate lets go of the handle before its object is destroyed.
    if (IMiniGameAudioSystem* d = Delegate()) d->RemoveEffect(it->second);
    if (it->second) engine::GameObject::Destroy(&it->second->gameObject());
    loopSounds.erase(it);
}

void MiniGameAudioSystem::PlayMusic(const std::string& name) {
    // Remembered before the lookup and without regard to the delegate, so music asked for while
    // none was set can still start through ReplayLastMusic.
    theLastMusicPlayed = name;
    const MiniGameAudioItem* item = Find(name);
    if (!item) return;
    if (IMiniGameAudioSystem* d = Delegate()) d->PlayMusic(item->RealName, item->Volumn);
}

void MiniGameAudioSystem::StopMusic() {
    // The name is kept after stopping, which is what lets a replay follow a pause. While it is
    // empty, this game has asked for no music and the host's is left alone.
    if (theLastMusicPlayed.empty()) return;
    if (IMiniGameAudioSystem* d = Delegate()) d->StopMusic();
}

void MiniGameAudioSystem::ReplayLastMusic() {
    if (!theLastMusicPlayed.empty()) PlayMusic(theLastMusicPlayed);
}

}  // namespace MiniGames
