#pragma once
// The combo bar over the holder. Not built yet: pausing it only says so in the log.
#include "game/core/Singleton.h"

class ComboBar : public MonoSingleton<ComboBar> {
public:
    // Holds the bar's drain (a popup or the out-of-space loss is over the level).
    static void PauseComboBar();
};
