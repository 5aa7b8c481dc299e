#include "game/events/framework/GameEventAudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace QVXGameEvent {
namespace {

struct AudioService {
    GameEventServiceSlot<IGameEventAudioManager> slot;
    GameEventAdapterTypes<GEAudio_Adapter> types = [] {
        GameEventAdapterTypes<GEAudio_Adapter> t;
        t.Register("QVXGameEvent.GEAudio_Adapter",
                   [](engine::GameObject& go) { return go.AddComponent<GEAudio_Adapter>(); });
        return t;
    }();
};
AudioService& Audio() { return engine::PerEngine<AudioService>(); }

struct VibrateService {
    GameEventServiceSlot<IGameEventVibrateManager> slot;
    GameEventAdapterTypes<GEVibrate_Adapter> types = [] {
        GameEventAdapterTypes<GEVibrate_Adapter> t;
        t.Register("QVXGameEvent.GEVibrate_Adapter",
                   [](engine::GameObject& go) { return go.AddComponent<GEVibrate_Adapter>(); });
        return t;
    }();
};
VibrateService& Vibrate() { return engine::PerEngine<VibrateService>(); }

const std::vector<std::string> kAudioTypeNames = {"QVXGameEvent.GEAudio_QorvexLibsAdapter",
                                                  "QVXGameEvent.GEAudio_VemroLibsAdapter",
                                                  "QVXGameEvent.GEAudio_Adapter"};
const std::vector<std::string> kVibrateTypeNames = {"QVXGameEvent.GEVibrate_QorvexLibsAdapter",
                                                    "QVXGameEvent.GEVibrate_VemroLibsAdapter",
                                                    "QVXGameEvent.GEVibrate_Adapter"};

void DestroyObject(const GameEventSoundHandle& handle) {
    if (handle) engine::GameObject::Destroy(handle.get());
}

}  // namespace

GameEventAudioManager::GameEventAudioManager(GameEventAudioList list, bool autoDestroyAudioObject)
    : _gameEventAudioList(std::move(list)), _autoDestroyAudioObject(autoDestroyAudioObject) {}

GEAudio_Adapter* GameEventAudioManager::InitWithAdapter(GEAudio_Adapter* adapter,
                                                        engine::Transform* transform,
                                                        bool isRunTime) {
    auto* used = InitServiceWithAdapter(adapter, transform, isRunTime, Audio().types,
                                        kAudioTypeNames, Audio().slot);
    if (used) engine::Log::Info("IGameEventAudioManager has set");
    return used;
}

IGameEventAudioManager* GameEventAudioManager::GetDelegate() { return Audio().slot.Get(); }

void GameEventAudioManager::SetDelegate(IGameEventAudioManager* implementation,
                                        engine::Component* source) {
    Audio().slot.Set(implementation, source);
    engine::Log::Info("IGameEventAudioManager has set");
}

GameEventAdapterTypes<GEAudio_Adapter>& GameEventAudioManager::AdapterTypes() {
    return Audio().types;
}

void GameEventAudioManager::PlaySound(const std::string& soundName, bool isLoop) {
    const auto* item = _gameEventAudioList.GetAudioItem(soundName);
    if (!item) {
        engine::Log::Warning("GameEventAudioSystem - PlaySound ", soundName, " not found");
        return;
    }
    auto* impl = GetDelegate();
    if (isLoop) {
        if (_loopSounds.count(soundName)) return;
        _loopSounds[soundName] =
            impl ? impl->PlaySoundLoop(item->RealName, item->Volumn) : GameEventSoundHandle();
        return;
    }
    CheckAndRemoveNoLoopSounds();
    _noLoopSounds[soundName].push_back(impl ? impl->PlaySound(item->RealName, item->Volumn)
                                            : GameEventSoundHandle());
}

void GameEventAudioManager::StopSound(const std::string& soundName) {
    auto* impl = GetDelegate();
    if (auto it = _loopSounds.find(soundName); it != _loopSounds.end()) {
        if (impl) impl->RemoveEffect(it->second);
        if (_autoDestroyAudioObject) DestroyObject(it->second);
        _loopSounds.erase(it);
    }
    if (auto it = _noLoopSounds.find(soundName); it != _noLoopSounds.end()) {
        for (const auto& handle : it->second) {
            if (!handle) continue;
            if (impl) impl->RemoveEffect(handle);
            if (_autoDestroyAudioObject) DestroyObject(handle);
        }
        it->second.clear();
    }
}

void GameEventAudioManager::CheckAndRemoveNoLoopSounds() {
    for (auto& [key, handles] : _noLoopSounds) {
        const auto before = handles.size();
        std::erase_if(handles, [](const GameEventSoundHandle& h) { return !h; });
        if (handles.size() != before)
            engine::Log::Info("GameEventAudioSystem - remove finished sound ", key);
    }
}

size_t GameEventAudioManager::OneShotCount(const std::string& soundName) const {
    const auto it = _noLoopSounds.find(soundName);
    return it == _noLoopSounds.end() ? 0 : it->second.size();
}

GEVibrate_Adapter* GameEventVibrateManager::InitWithAdapter(GEVibrate_Adapter* adapter,
                                                            engine::Transform* transform,
                                                            bool isRunTime) {
    return InitServiceWithAdapter(adapter, transform, isRunTime, Vibrate().types, kVibrateTypeNames,
                                  Vibrate().slot);
}

IGameEventVibrateManager* GameEventVibrateManager::GetDelegate() { return Vibrate().slot.Get(); }

GameEventAdapterTypes<GEVibrate_Adapter>& GameEventVibrateManager::AdapterTypes() {
    return Vibrate().types;
}

void GameEventVibrateManager::TriggerLightImpact() {
    if (auto* impl = GetDelegate()) impl->TriggerLightImpact();
}
void GameEventVibrateManager::TriggerMediumImpact() {
    if (auto* impl = GetDelegate()) impl->TriggerMediumImpact();
}
void GameEventVibrateManager::TriggerHeavyImpact() {
    if (auto* impl = GetDelegate()) impl->TriggerHeavyImpact();
}

}  // namespace QVXGameEvent
