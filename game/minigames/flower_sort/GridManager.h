#pragma once
// The flower-sort game's basket grid.
//
// Not built yet: the baskets, their deal, drops and refills. Until they are, the grid counts as
// loaded as soon as Init runs, with no basket.
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class GridManager : public Singleton<GridManager> {
public:
    void Init();
    void ResetAll();

    // Every basket has been brought in.
    bool IsGridLoaded() const { return _isGridLoaded; }

private:
    bool _isGridLoaded = false;
};

}  // namespace MiniGames::M02FS
