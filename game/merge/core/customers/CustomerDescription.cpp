/*
 * Turns a customer record from the cloud into the game's own description, copying each order's
 * branch, level and quantity unchanged and in the same sequence.
 */
#include "game/merge/core/customers/CustomerDescription.h"

#include "game/merge/shell/cloud/FireStoreCustomer.h"

namespace MergeGame {

CustomerDescription::CustomerDescription(const Cloud::FireStoreCustomer& cloud)
    : id(cloud.Id),
      level(cloud.Level),
      rewardIds(cloud.Rewards),
      rewardQuantities(cloud.RewardQuantities) {
    orders.reserve(cloud.Orders.size());
    for (const auto& o : cloud.Orders) orders.push_back({o.Branch, o.Level, o.Quantity});
}

}  // namespace MergeGame
