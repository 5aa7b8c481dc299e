#pragma once
// Notices of changes to the player's data that screens and counters show, one event per engine.
// Kept apart from GameData so that a screen can listen without depending on the data store.
#include "engine/core/PerEngine.h"
#include "engine/ui/UiEvent.h"

struct GameDataEvents {
    // Raised to redraw every coin text; coin counters subscribe to it.
    static engine::ui::UiEvent<>& CoinChanged() {
        struct Listeners {
            engine::ui::UiEvent<> event;
        };
        return engine::PerEngine<Listeners>().event;
    }
    // Raised with the amount whenever coins are spent; the sound system plays its spend sound.
    static engine::ui::UiEvent<int>& CoinsSpent() {
        struct Listeners {
            engine::ui::UiEvent<int> event;
        };
        return engine::PerEngine<Listeners>().event;
    }
    // Raised with the new level whenever the stored level changes (a win, a cloud pull).
    static engine::ui::UiEvent<int>& LevelChanged() {
        struct Listeners {
            engine::ui::UiEvent<int> event;
        };
        return engine::PerEngine<Listeners>().event;
    }
    // Raised when a level or star chest was used up (its contents claimed): the chest bars redraw.
    static engine::ui::UiEvent<>& ChestClaimed() {
        struct Listeners {
            engine::ui::UiEvent<> event;
        };
        return engine::PerEngine<Listeners>().event;
    }
    // Raised when the shop closes.
    static engine::ui::UiEvent<>& ShopClosed() {
        struct Listeners {
            engine::ui::UiEvent<> event;
        };
        return engine::PerEngine<Listeners>().event;
    }
};
