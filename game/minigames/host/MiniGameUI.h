#pragma once
// The base of the UI shell around a mini-game: the host links itself as the Delegate and
// passes the game's load, end, pause and loading state on; the base does nothing with them.
#include "engine/core/Component.h"
#include "game/minigames/host/IMiniGameUI.h"
#include "game/minigames/host/MiniGameData.h"

namespace MiniGames {

class MiniGameUI : public engine::Behaviour {
public:
    IMiniGameUI* Delegate = nullptr;

    virtual void Load(MiniGameData data) { (void)data; }
    virtual void EndGame(bool isComplete) { (void)isComplete; }
    virtual void PauseGame() {}
    virtual void SetActiveLoading(bool isActive) { (void)isActive; }
};

}  // namespace MiniGames
