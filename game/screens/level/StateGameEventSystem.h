#pragma once
// "GameEventSystem": the small popup that hosts live-event panels over the screen below. It only
// publishes itself (the latest initialised one is Instance) and its background, a dim over the
// whole screen that event animations may switch off while they show a dim of their own.
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

class GameStateBackground;

class StateGameEventSystem : public GameState {
public:
    static engine::Ref<StateGameEventSystem>& Instance;

    void Init() override;
    GameStateBackground* BackGround() const;

    // Its dim, a shade darker than a popup's dark layer.
    static constexpr float kDimAlpha = 0.7f;
    static StateGameEventSystem* Create(engine::Transform* parent = nullptr, int sortingOrder = 30);
};
