#include "game/minigames/linking/SettingPopup.h"

#include "game/minigames/linking/UIButtonSetting.h"

void SettingPopup::init() { SoundMusicManager::updateSoundStatus(); }

void SettingPopup::Wire(const Switches& switches) {
    m_Music = switches.music;
    m_Sound = switches.sound;
    m_Hint = switches.hint;
    m_Haptic = switches.haptic;
}
