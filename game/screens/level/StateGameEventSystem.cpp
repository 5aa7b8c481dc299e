#include "game/screens/level/StateGameEventSystem.h"

#include "engine/core/PerEngine.h"
#include "game/core/state/GameStateBackground.h"

namespace {
struct Statics {
    engine::Ref<StateGameEventSystem> instance;
};
}  // namespace

engine::Ref<StateGameEventSystem>& StateGameEventSystem::Instance =
    engine::PerEngine<Statics>().instance;

void StateGameEventSystem::Init() {
    GameState::Init();
    Instance = this;
}

GameStateBackground* StateGameEventSystem::BackGround() const { return background.get(); }

StateGameEventSystem* StateGameEventSystem::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateGameEventSystem>("GameEventSystem", parent, sortingOrder);
    // The dim covers the whole screen, under the safe-area panel that holds the event panels.
    popup->AddDarkLayer(kDimAlpha);
    return popup;
}
