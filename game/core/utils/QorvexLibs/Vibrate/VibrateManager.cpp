#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace QorvexLibs::Vibrate {

void VibrateManager::SetIsViBrate(bool on) { engine::PlayerPrefs::SetInt("vibrate", on ? 1 : 0); }

bool VibrateManager::GetIsVibrate() { return engine::PlayerPrefs::GetInt("vibrate", 1) == 1; }

void VibrateManager::Haptic(HapticTypes type) {
    if (!GetIsVibrate()) return;
    // No haptics service with haptic kinds exists on this machine yet; a plain vibration is not
    // a substitute, so the haptic is only reported.
    engine::Log::Info("VibrateManager - haptics service not available yet, haptic ",
                      static_cast<int>(type), " not played");
}

}  // namespace QorvexLibs::Vibrate
