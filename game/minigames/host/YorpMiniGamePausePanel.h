#pragma once
// The pause panel: resume, restart, home, and the sound, music and vibration switches, each
// showing its On or Off picture.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/minigames/host/YorpMiniGameUIPanel.h"

class YorpMiniGamePausePanel : public YorpMiniGameUIPanel {
public:
    engine::ui::Sprite SoundOn, SoundOff, VibrateOn, VibrateOff, MusicOn, MusicOff;
    engine::Ref<engine::ui::Image> Sound, Vibrate, Music;

    void OnEnter(bool isAnim) override;
    void OnSoundClicked();
    void OnVibrateClicked();
    void OnMusicClicked();
    // The three pictures from the stored switches.
    void UpdateButtons();
};
