#include "game/minigames/flower_sort/GridManager.h"

#include "game/core/NotBuilt.h"

namespace MiniGames::M02FS {

void GridManager::Init() {
    NotBuilt("GridManager - the basket grid (no baskets; loaded at once)");
    _isGridLoaded = true;
}

void GridManager::ResetAll() {}

}  // namespace MiniGames::M02FS
