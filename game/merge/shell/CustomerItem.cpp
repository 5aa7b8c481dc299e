#include "game/merge/shell/CustomerItem.h"

#include <algorithm>

#include "game/core/NotBuilt.h"

namespace MergeGame {

void CustomerItem::Claim() {
    if (!_customerProgress || !_fullMatchObjects) return;
    const auto customer = _customerProgress->GetCustomer(_customerId);
    if (!customer) return;
    auto objects = _fullMatchObjects->PopObjectForCustomerOrder(customer);
    if (!objects) return;
    std::stable_sort(objects->begin(), objects->end(), [](const auto& a, const auto& b) {
        if (a->coordinate.y != b->coordinate.y) return a->coordinate.y < b->coordinate.y;
        return a->coordinate.x < b->coordinate.x;
    });
    if (!objects->empty())
        NotBuilt("CustomerItem - the served objects' collect animation (they leave at once)");
    if (_onCustomerServed) _onCustomerServed->Raise(SoSystem::EventArgs{customer, *objects});
}

}  // namespace MergeGame
