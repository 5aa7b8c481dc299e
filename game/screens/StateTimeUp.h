#pragma once
// The time-up popup "TimeUp". Only what the screen state machine uses is here so far: its
// static instance, which exists while the popup exists, and its coin count.
#include "engine/core/Object.h"
#include "game/core/GameState.h"

namespace engine::ui {
class Text;
}

class StateTimeUp : public GameState {
public:
    static inline engine::Ref<StateTimeUp> instance;
    engine::Ref<engine::ui::Text> coinText;

    void Awake() override;
    void OnDestroy() override;
    // Writes the player's coin count.
    void UpdateCoinText();

    // The popup "TimeUp" with its coin label "CoinText".
    static StateTimeUp* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
