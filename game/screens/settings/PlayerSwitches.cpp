#include "game/screens/settings/PlayerSwitches.h"

#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"

namespace PlayerSwitches {

void ShowToggle(engine::ui::Image* image, bool on, const engine::ui::Sprite& onPicture,
                const engine::ui::Sprite& offPicture) {
    if (!image) return;
    image->sprite = on ? onPicture : offPicture;
    image->SetNativeSize();
}

void FlipSound() { GameData::SetIsSound(GameData::GetIsSound() ? 0 : 1); }

void FlipVibrate() { GameData::SetIsViBrate(GameData::GetIsVibrate() ? 0 : 1); }

void FlipMusic() {
    const bool wasOn = GameData::GetIsMusic();
    GameData::SetIsMusic(wasOn ? 0 : 1);
    if (wasOn)
        AudioSystem::PauseMusic();
    else
        AudioSystem::ResumeMusic();
}

}  // namespace PlayerSwitches
