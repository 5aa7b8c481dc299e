#pragma once
// The stand-in for a popup whose own screen is not built yet: opened by name like the real one,
// it counts the opening, says in the log that it is not built yet, and closes itself as soon as
// the state machine has finished opening it (so whoever opened it sees it close).
#include <string>

#include "engine/core/Routine.h"
#include "game/core/state/GameState.h"

class PlaceholderPopup : public GameState {
public:
    void OnEnter(bool isAnim) override;

    // How often a popup of that object name opened since the engine started.
    static int OpenCount(const std::string& name);

private:
    engine::Routine CloseWhenOpened();
};
