#include "game/core/ui/ButtonVibrate.h"

#include "game/core/data/GameData.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"

void ButtonVibrate::OnClicked() {
    const bool on = !GameData::GetIsVibrate();
    GameData::SetIsViBrate(on ? 1 : 0);
    // The switch is on now, so the vibration manager plays it.
    if (on)
        QorvexLibs::Vibrate::VibrateManager::Haptic(QorvexLibs::Vibrate::HapticTypes::LightImpact);
    UpdateStatus(on);
}

void ButtonVibrate::UpdateStatus() { UpdateStatus(GameData::GetIsVibrate()); }
