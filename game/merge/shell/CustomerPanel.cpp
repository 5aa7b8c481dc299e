#include "game/merge/shell/CustomerPanel.h"

#include "game/core/NotBuilt.h"

namespace MergeGame {

engine::Transform* CustomerPanel::GetOrderItemTransform(int /*customerId*/,
                                                        int /*orderItemIndex*/) {
    NotBuilt("CustomerPanel - the customer cards (no order item to fly to)");
    return nullptr;
}

}  // namespace MergeGame
