#pragma once
// The host game's haptics for a mini-game; nothing happens until the UI shell lends its own.
#include "game/minigames/host/IMiniGameVibrateManager.h"

namespace MiniGames {

class MiniGameVibrateManager {
public:
    static IMiniGameVibrateManager* Delegate();
    static void SetDelegate(IMiniGameVibrateManager* delegate);

    static void TriggerLightImpact();
    static void TriggerMediumImpact();
    static void TriggerHeavyImpact();
};

}  // namespace MiniGames
