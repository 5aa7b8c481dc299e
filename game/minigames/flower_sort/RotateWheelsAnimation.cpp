#include "game/minigames/flower_sort/RotateWheelsAnimation.h"

#include "game/core/NotBuilt.h"

namespace MiniGames::M02FS {

void RotateWheelsAnimation::Init() {
    NotBuilt("RotateWheelsAnimation - the wheels' turns (they stand still)");
}

}  // namespace MiniGames::M02FS
