#pragma once
// The merge mode's customer cards. Only what the board asks of it stands here so far.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace MergeGame {

class CustomerPanel : public engine::Behaviour {
public:
    // The on-screen transform of an order item of a shown customer; none while the panel is
    // not built, so a served object skips its flight to the card.
    engine::Transform* GetOrderItemTransform(int customerId, int orderItemIndex);
};

}  // namespace MergeGame
