#include "game/minigames/linking/SettingPopup.h"

void SettingPopup::init() { SoundMusicManager::updateSoundStatus(); }
