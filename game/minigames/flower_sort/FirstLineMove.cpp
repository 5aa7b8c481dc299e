#include "game/minigames/flower_sort/FirstLineMove.h"

#include "game/core/NotBuilt.h"

namespace MiniGames::M02FS {

void FirstLineMove::Init() { NotBuilt("FirstLineMove - the belt's move (it stands still)"); }

}  // namespace MiniGames::M02FS
