#pragma once
// The drag of a conveyor item: which flower id is held and whether the basket under the
// pointer took it. The baskets read and write both on a drop.
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class TempDragController : public Singleton<TempDragController> {
public:
    // The id being dragged, -1 when none.
    int CurrentHoldFlower = -1;
    // The current drag ended on a basket that accepted it.
    bool IsCorrectDrop = false;
};

}  // namespace MiniGames::M02FS
