#pragma once
// The popup "StateSelectFakeAdMGLevel": the level list of the campaign mini-game, built afresh
// at each opening from the tile-game level the player has reached.
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

namespace engine {
class RectTransform;
}

class StateSelectFakeAdMGLevel : public GameState {
public:
    engine::Ref<engine::RectTransform> container;

    void OnEnter(bool isAnim) override;
    void OnCloseClick();

    static StateSelectFakeAdMGLevel* Create(engine::Transform* parent = nullptr,
                                            int sortingOrder = 0);
};
