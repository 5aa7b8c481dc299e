#pragma once
// The claim button of a customer card: takes the card's customer from the queue, takes the
// listed objects that fill its orders, sorts them by cell (row, then column) for their
// collect animation and raises the customer-served event with [customer, objects]. Nothing is
// raised when the customer is no longer queued or its objects are not all listed.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/core/customers/UserCustomerProgress.h"

namespace MergeGame {

class CustomerItem : public engine::Behaviour {
public:
    // Set up with the card.
    int32_t _customerId = 0;
    std::shared_ptr<UserCustomerProgress> _customerProgress;
    std::shared_ptr<FullMatchRequirementObjectList> _fullMatchObjects;
    std::shared_ptr<SoSystem::GameEvent> _onCustomerServed;

    void Claim();
};

}  // namespace MergeGame
