#pragma once
// The board objects that can fill a shown customer's whole order, each with the customers it
// can serve (in the order they were added), in insertion order; an object has one entry at
// most. Rebuilt by every scan of the requirement tagger; serving takes entries out. The served
// objects come back in the order of the customer's orders, each order's objects in list order.
// Main thread only.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/core/so/DataAsset.h"
#include "game/merge/core/customers/CustomerDescription.h"
#include "game/merge/shell/BoardObjectPresence.h"

namespace MergeGame {

class FullMatchRequirementObjectList : public SoSystem::DataAsset {
public:
    using Customer = std::shared_ptr<CustomerDescription>;
    using Record = std::shared_ptr<Board::BoardObjectPresence>;
    using Objects = std::vector<Record>;

    struct MatchInfo {
        std::vector<Customer> forCustomers;
        Record boardObject;
    };

    int MatchedObjectCount() const { return static_cast<int>(_matchInfos.size()); }
    const std::vector<MatchInfo>& MatchInfos() const { return _matchInfos; }

    // Adds the customer to the record's entry (made when missing), once.
    void Add(const Record& boardObject, const Customer& customer);
    // The tapped object's first customer and the objects that fill its orders, the tapped one
    // among them (in the place of the first of its kind). (none, none), logged, when the
    // object is not listed; (none, none) when an order cannot be filled from the list.
    std::pair<Customer, std::optional<Objects>> ChooseOrderAndPopCorrespondingObjects(
        const Record& firstCorrespondingObject);
    // The objects that fill the customer's orders, or none ("Data mismatch when sell for
    // customer ID" logged) when one cannot be found; what was taken stays out until the next
    // scan.
    std::optional<Objects> PopObjectForCustomerOrder(const Customer& customer);
    // Whether the listed objects, boardObject among them, fill the customer's orders.
    bool IsFullMatchForCustomer(const Record& boardObject, const Customer& customer) const;
    void Clear() { _matchInfos.clear(); }

private:
    // Takes, per order and quantity, the first listed object of the order's kind; false when
    // one is missing (what was taken stays taken).
    bool TakeObjectsFor(const CustomerDescription& customer, Objects& result);

    std::vector<MatchInfo> _matchInfos;
};

}  // namespace MergeGame
