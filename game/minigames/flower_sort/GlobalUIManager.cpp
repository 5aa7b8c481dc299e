#include "game/minigames/flower_sort/GlobalUIManager.h"

#include "game/core/NotBuilt.h"

namespace MiniGames::M02FS {

void GlobalUIManager::Init() {
    NotBuilt("GlobalUIManager - the HUD's counters and mission panel (nothing shown)");
}

void GlobalUIManager::UpdateBasketCountShow(int) {
    NotBuilt("GlobalUIManager - the basket counter (not shown)");
}

}  // namespace MiniGames::M02FS
