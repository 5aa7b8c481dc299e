#include "game/minigames/host/YorpMiniGamePausePanel.h"

#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"

namespace {

void Show(engine::ui::Image* image, const engine::ui::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

}  // namespace

void YorpMiniGamePausePanel::OnEnter(bool isAnim) {
    YorpMiniGameUIPanel::OnEnter(isAnim);
    UpdateButtons();
}

void YorpMiniGamePausePanel::UpdateButtons() {
    Show(Sound.get(), GameData::GetIsSound() ? SoundOn : SoundOff);
    Show(Vibrate.get(), GameData::GetIsVibrate() ? VibrateOn : VibrateOff);
    Show(Music.get(), GameData::GetIsMusic() ? MusicOn : MusicOff);
}

void YorpMiniGamePausePanel::OnSoundClicked() {
    GameData::SetIsSound(GameData::GetIsSound() ? 0 : 1);
    UpdateButtons();
}

void YorpMiniGamePausePanel::OnVibrateClicked() {
    GameData::SetIsViBrate(GameData::GetIsVibrate() ? 0 : 1);
    UpdateButtons();
}

void YorpMiniGamePausePanel::OnMusicClicked() {
    const bool wasOn = GameData::GetIsMusic();
    GameData::SetIsMusic(wasOn ? 0 : 1);
    if (wasOn)
        AudioSystem::PauseMusic();
    else
        AudioSystem::ResumeMusic();
    UpdateButtons();
}
