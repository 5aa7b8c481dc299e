#pragma once
// A start button's handler that plays the flower-sort game without the host: it opens the scene
// "Gameplay" in place of the open scenes and boots level 1 there. The game's build carries no
// such scene (the game is reached through the mini-game popup); a build that adds one to its
// build list can use this.
#include "engine/core/Component.h"

namespace MiniGames::M02FS {

class FakeBootGame : public engine::Behaviour {
public:
    static constexpr const char* kScene = "Gameplay";

    void OnBootGameBtn();
};

}  // namespace MiniGames::M02FS
