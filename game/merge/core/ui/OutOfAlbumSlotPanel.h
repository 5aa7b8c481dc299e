#pragma once
// The offer of one more album slot for gems, on a panel of the panel stack. Buying tests the
// player's gems against the next slot's price, opens the slot, asks for the gem change and
// closes the panel; short of gems it only raises the insufficient-gem event.
#include <memory>

#include "engine/core/Component.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/album/FlowerCollection.h"

namespace MergeGame {

class OutOfAlbumSlotPanel : public engine::Behaviour {
public:
    // Set up with the scene.
    std::shared_ptr<FlowerCollection> _collection;
    std::shared_ptr<SoSystem::IntegerVariable> _userGem;
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangeGem;  // [gem change as int]
    std::shared_ptr<SoSystem::GameEvent> _onInsufficientGem;

    void PurschaseAlbumSlot();
};

}  // namespace MergeGame
