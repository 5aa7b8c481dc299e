#pragma once
// The base of every mini-game's root component: the host links itself as the delegate, and a
// game's own Load calls this Load first (its sounds, its canvas order) and then applies
// canvasSortOrder to its canvas.
#include <string>

#include "engine/core/Component.h"
#include "game/minigames/host/IMiniGame.h"
#include "game/minigames/host/MiniGameAssetData.h"
#include "game/minigames/host/MiniGameData.h"

namespace MiniGames {

class MiniGame : public engine::Behaviour {
public:
    int canvasSortOrder = 15;
    IMiniGame* delegate = nullptr;
    MiniGameAssetData miniGameAssetData;

    virtual void Load(MiniGameData data);
    virtual void ResumeGame() {}
    virtual void ReviveGame() {}
    virtual void RestartGame() {}
    virtual void ExitGame() {}
    // The template of that name in the asset data's template items; an empty one when none.
    virtual engine::Prefab GetTemplate(const std::string& templateName);
};

}  // namespace MiniGames
