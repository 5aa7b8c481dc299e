#include "game/merge/shell/MaterialFlowerContainer.h"

#include "game/core/NotBuilt.h"

namespace MergeGame {

bool MaterialFlowerContainer::IsFull() const {
    NotBuilt("MaterialFlowerContainer - storing the flowers (only the count is kept)");
    return _storedCount >= _capacity;
}

}  // namespace MergeGame
