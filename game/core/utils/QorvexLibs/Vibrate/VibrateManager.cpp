#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"

#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace QorvexLibs::Vibrate {

void VibrateManager::SetIsViBrate(bool on) { engine::PlayerPrefs::SetInt("vibrate", on ? 1 : 0); }

bool VibrateManager::GetIsVibrate() { return engine::PlayerPrefs::GetInt("vibrate", 1) == 1; }

void VibrateManager::Haptic(HapticTypes type) {
    if (!GetIsVibrate() || type == HapticTypes::None) return;
    engine::Haptics::Play(static_cast<int>(type));
}

}  // namespace QorvexLibs::Vibrate
