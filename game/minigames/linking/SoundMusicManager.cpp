#include "game/minigames/linking/SoundMusicManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/data/GameData.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/minigames/linking/ConfigSounds.h"

namespace {

struct Gates {
    bool sound = false;
    bool music = false;
};
Gates& G() { return engine::PerEngine<Gates>(); }

// Past the gate, through the audio system (which has its own switch). The audio system keeps
// clips by their own names: the clip is loaded from the facade's folder into that cache first,
// then played by its name.
void Play(const std::string& name, float volume) {
    AudioSystem::PreloadSound(SoundMusicManager::kFolder + name);
    AudioSystem::playEffect(name, volume);
}
void Effect(const std::string& name, float volume = 1) {
    if (G().sound) Play(name, volume);
}
void Haptic(QorvexLibs::Vibrate::HapticTypes type) {
    QorvexLibs::Vibrate::VibrateManager::Haptic(type);
}

}  // namespace

bool SoundMusicManager::checkSound() { return G().sound; }
bool SoundMusicManager::checkMusic() { return G().music; }

void SoundMusicManager::updateSoundStatus() {
    G().sound = GameData::GetIsSound();
    G().music = GameData::GetIsMusic();
}

void SoundMusicManager::playMusicAtGame() { MusicManager::PlayMusic(kGameMusic, kGameMusicVolume); }

void SoundMusicManager::playTapButton() { Effect(ConfigSounds::tapButton); }
void SoundMusicManager::PlayTapButtonAndVibrate() {
    Effect(ConfigSounds::tapButton);
    Haptic(QorvexLibs::Vibrate::HapticTypes::LightImpact);
}
void SoundMusicManager::playSoundChooseBooster() { Effect(ConfigSounds::chooseBooster); }
void SoundMusicManager::playSoundTapDot(int /*count*/, float volume) {
    Effect(ConfigSounds::tapDot, volume);
}
void SoundMusicManager::playSoundCleanADot(float volume) {
    Effect(ConfigSounds::cleanADot, volume);
}
void SoundMusicManager::playSoundUseBroomBooster(float volume) {
    Effect(ConfigSounds::broom, volume);
}
void SoundMusicManager::playSoundUseFanBooster(float volume) { Effect(ConfigSounds::fan, volume); }
void SoundMusicManager::playSoundUseShuffleBooster(float volume) {
    Effect(ConfigSounds::shuffle, volume);
}
void SoundMusicManager::playSoundUseRocketBooster(float volume) {
    Effect(ConfigSounds::rocket1, volume);
}
void SoundMusicManager::playSoundWinFireWork(float volume) { Effect(ConfigSounds::win, volume); }
void SoundMusicManager::playSoundGetCoins() { Effect(ConfigSounds::getCoins); }
void SoundMusicManager::playSoundUseBombBooster() { Effect(ConfigSounds::bomb); }
void SoundMusicManager::playCollectStars() { Effect(ConfigSounds::collectStars); }
void SoundMusicManager::playSoundLose() { Effect(ConfigSounds::lose); }
void SoundMusicManager::playSoundGift() { Effect(ConfigSounds::gift); }
void SoundMusicManager::playSoundLuckyChest() { Effect(ConfigSounds::luckyChest); }
void SoundMusicManager::PlaySoundPickCoinPiggy() { Effect(ConfigSounds::pick_coin_piggy); }
void SoundMusicManager::PlaySoundPickCoinPiggyOut() { Effect(ConfigSounds::pick_coin_out_piggy); }
void SoundMusicManager::PlaySoundFlyKey() { Effect(ConfigSounds::key_fly); }
void SoundMusicManager::PlaySoundKeyImpact() { Effect(ConfigSounds::live_impact); }
void SoundMusicManager::PlaySoundCoinImpact() { Effect(ConfigSounds::coin_impact); }
void SoundMusicManager::PlaySoundLiveAppear() { Effect(ConfigSounds::live_appear); }
void SoundMusicManager::PlaySoundLiveImpact() { Effect(ConfigSounds::live_impact); }
void SoundMusicManager::PlaySoundBoosterAppear() { Effect(ConfigSounds::booster_appear); }
void SoundMusicManager::PlaySoundBoosterImpact() { Effect(ConfigSounds::booster_impact); }
void SoundMusicManager::PlaySoundStarChestAppear() { Effect(ConfigSounds::star_appear); }
void SoundMusicManager::PlaySoundStarChestImpact() { Effect(ConfigSounds::star_impact); }
void SoundMusicManager::PlayStartOpenChest() { Effect(ConfigSounds::chest_appear); }
void SoundMusicManager::PlaySoundGachaSpin() { Effect(ConfigSounds::spin_gacha); }
void SoundMusicManager::PlaySound(const std::string& name, float volume) { Effect(name, volume); }

void SoundMusicManager::playStarGoMove() {
    playListSound({ConfigSounds::starMove1, ConfigSounds::starMove2, ConfigSounds::starMove3,
                   ConfigSounds::starMove4, ConfigSounds::starMove5},
                  0.2f);
}

void SoundMusicManager::playListSound(const std::vector<std::string>& names, float step) {
    if (!G().sound) return;
    for (size_t i = 0; i < names.size(); ++i) {
        const float delay = step * static_cast<float>(i + 1);
        engine::Log::Info("SoundMusicManager - ", names[i], " after ", delay, " s");
        engine::Tweens::DelayedCall(delay, [name = names[i]] { Play(name, 0.5f); });
    }
}

void SoundMusicManager::playVibrateLow() { Haptic(QorvexLibs::Vibrate::HapticTypes::LightImpact); }
void SoundMusicManager::playVibrateMedium() {
    Haptic(QorvexLibs::Vibrate::HapticTypes::MediumImpact);
}
void SoundMusicManager::playVibrateStrong() {
    Haptic(QorvexLibs::Vibrate::HapticTypes::HeavyImpact);
}
