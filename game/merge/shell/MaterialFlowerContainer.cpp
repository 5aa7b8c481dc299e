#include "game/merge/shell/MaterialFlowerContainer.h"

#include "game/core/NotBuilt.h"

namespace MergeGame {

bool MaterialFlowerContainer::IsFull() const {
    NotBuilt("MaterialFlowerContainer - the flower inventory (reads as full)");
    return true;
}

}  // namespace MergeGame
