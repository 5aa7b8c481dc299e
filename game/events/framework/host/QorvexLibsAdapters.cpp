#include "game/events/framework/host/QorvexLibsAdapters.h"

#include "game/core/audio/AudioSystem.h"
#include "game/core/audio/sfxCtrl.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"

namespace QVXGameEvent {
namespace {

GameEventSoundHandle HandleOf(sfxCtrl* sound) {
    return sound ? GameEventSoundHandle(&sound->gameObject()) : GameEventSoundHandle();
}

using QorvexLibs::Vibrate::HapticTypes;
using QorvexLibs::Vibrate::VibrateManager;

}  // namespace

GameEventSoundHandle GEAudio_QorvexLibsAdapter::PlaySound(const std::string& soundName,
                                                          float volume) {
    return HandleOf(AudioSystem::playEffect(soundName, volume));
}

GameEventSoundHandle GEAudio_QorvexLibsAdapter::PlaySoundLoop(const std::string& soundName,
                                                              float volume) {
    return HandleOf(AudioSystem::playEffectLoop(soundName, volume));
}

void GEAudio_QorvexLibsAdapter::RemoveEffect(const GameEventSoundHandle& removeObject) {
    if (!removeObject) return;
    if (auto* sound = removeObject->GetComponent<sfxCtrl>()) AudioSystem::RemoveEffect(sound);
}

void GEAudio_QorvexLibsAdapter::PauseMusicInGame() { AudioSystem::PauseMusic(); }

void GEAudio_QorvexLibsAdapter::ResumeMusicInGame() { AudioSystem::ResumeMusic(); }

void GEVibrate_QorvexLibsAdapter::TriggerLightImpact() {
    VibrateManager::Haptic(HapticTypes::LightImpact);
}

void GEVibrate_QorvexLibsAdapter::TriggerMediumImpact() {
    VibrateManager::Haptic(HapticTypes::MediumImpact);
}

void GEVibrate_QorvexLibsAdapter::TriggerHeavyImpact() {
    VibrateManager::Haptic(HapticTypes::HeavyImpact);
}

}  // namespace QVXGameEvent
