#pragma once
// The time-up popup "TimeUp". Only what the screen state machine uses is here so far: its
// static instance, which exists while the popup exists, its coin count, which loss it shows,
// and the hand-over to the fail popup.
#include "engine/core/Object.h"
#include "game/core/GameState.h"

namespace engine::ui {
class Text;
}

class StateTimeUp : public GameState {
public:
    static inline engine::Ref<StateTimeUp> instance;
    // The loss came from the clock (false: from the full holder); set before "TimeUp" opens.
    static bool IsTimeUp();
    static void IsTimeUp(bool value);
    engine::Ref<engine::ui::Text> coinText;

    void Awake() override;
    void OnDestroy() override;
    // The player declined every continue: the loss is tracked, the saved level in progress is
    // dropped (a lost level cannot be resumed from home) and the popup gives way to "Fail".
    // The loss panels and the interstitial before "Fail" are not built yet.
    void HandOverToFail();
    // Writes the player's coin count.
    void UpdateCoinText();

    // The popup "TimeUp" with its coin label "CoinText".
    static StateTimeUp* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
