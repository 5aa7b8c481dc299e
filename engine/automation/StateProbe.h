#pragma once
// Where the automation layer finds the game's state provider. The game registers a default
// once for the process (its provider only reads the live scene, so it holds no state); a test
// can install its own for the current engine, which a new engine forgets.
#include <memory>

#include "engine/automation/IStateProvider.h"

namespace engine::automation {

class StateProbe {
public:
    static void SetDefault(std::shared_ptr<IStateProvider> provider);
    // For the current engine only; overrides the default.
    static void Install(std::shared_ptr<IStateProvider> provider);
    // The installed provider, else the default; null when the game registered none.
    static IStateProvider* Current();
};

}  // namespace engine::automation
