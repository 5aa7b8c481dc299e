#pragma once
// The linking game's settings: music, sound, hint and haptic switches that only change their
// own pictures. Showing it refreshes the sound facade's gates.
#include "engine/core/Object.h"
#include "game/minigames/linking/GamePopup.h"
#include "game/minigames/linking/SoundMusicManager.h"

class UIButtonSetting;

class SettingPopup : public GamePopup {
public:
    SoundMusicManager::TypeMusic TypeMusic = SoundMusicManager::TypeMusic::home;

    // The popup's four switches, as its builder made them.
    struct Switches {
        UIButtonSetting* music = nullptr;
        UIButtonSetting* sound = nullptr;
        UIButtonSetting* hint = nullptr;
        UIButtonSetting* haptic = nullptr;
    };
    void Wire(const Switches& switches);

    void OnEnable() override { init(); }
    virtual void init();
    void close() { Close(true); }
    void onClickMusic() {}
    void onClickSound() {}
    void onClickColorBlind() {}
    void onClickHind() {}
    void onClickHaptic() {}

private:
    engine::Ref<UIButtonSetting> m_Music;
    engine::Ref<UIButtonSetting> m_Sound;
    engine::Ref<UIButtonSetting> m_Hint;
    engine::Ref<UIButtonSetting> m_Haptic;
};
