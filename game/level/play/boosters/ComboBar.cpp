#include "game/level/play/boosters/ComboBar.h"

#include "engine/core/Log.h"

void ComboBar::PauseComboBar() {
    engine::Log::Info("ComboBar - PauseComboBar: combo bar not built yet; nothing paused");
}
