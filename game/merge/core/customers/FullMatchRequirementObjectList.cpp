/*
 * Records which board objects suit which customers and hands out the objects that fill an order.
 * Add builds the entries, one per object. Serving then starts either from an object, whose first
 * customer is chosen, or from a given customer, and both ways collect through TakeObjectsFor,
 * which erases the entries it uses. IsFullMatchForCustomer answers from counts per kind, meaning
 * branch and level, and leaves the entries alone.
 */
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"

#include <algorithm>
#include <map>
#include <string>

#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame {

namespace {
using Kind = std::pair<std::string, int32_t>;

Kind KindOf(const Board::BoardObjectPresence& record) { return {record.branchName, record.level}; }

std::string Describe(const Board::BoardObjectPresence& record) {
    return record.branchName + " " + std::to_string(record.level) + " at (" +
           std::to_string(record.coordinate.x) + ", " + std::to_string(record.coordinate.y) + ")";
}
}  // namespace

void FullMatchRequirementObjectList::Add(const Record& boardObject, const Customer& customer) {
    // Entries are found by record, not by kind, so two objects of the same branch and level keep
    // separate entries.
    auto entry = std::find_if(_matchInfos.begin(), _matchInfos.end(),
                              [&](const MatchInfo& m) { return m.boardObject == boardObject; });
    if (entry == _matchInfos.end()) {
        _matchInfos.push_back({{}, boardObject});
        entry = std::prev(_matchInfos.end());
    }
    auto& customers = entry->forCustomers;
    // A repeated pair adds nothing. Customers stay in the order they were added, which matters
    // because the front one is chosen when serving starts from an object.
    if (std::find(customers.begin(), customers.end(), customer) == customers.end())
        customers.push_back(customer);
}

bool FullMatchRequirementObjectList::TakeObjectsFor(const CustomerDescription& customer,
                                                    Objects& result) {
    size_t total = 0;
    for (const auto& order : customer.orders)
        total += static_cast<size_t>(std::max(order.quantity, 0));
    // No more objects can be taken than there are entries, so the reservation is capped: orders of
    // 2 and 3 with 4 entries reserve 4. Negative quantities count as zero, as in the loop below.
    result.reserve(std::min(total, _matchInfos.size()));
    for (const auto& order : customer.orders) {
        for (int32_t n = 0; n < order.quantity; ++n) {
            // The earliest entry of the kind is used, and erasing it keeps the next round from
            // handing out the same entry again.
            auto entry =
                std::find_if(_matchInfos.begin(), _matchInfos.end(), [&](const MatchInfo& m) {
                    return m.boardObject && m.boardObject->branchName == order.branchName &&
                           m.boardObject->level == order.level;
                });
            if (entry == _matchInfos.end()) return false;
            result.push_back(entry->boardObject);
            _matchInfos.erase(entry);
        }
    }
    return true;
}

std::pair<FullMatchRequirementObjectList::Customer,
          std::optional<FullMatchRequirementObjectList::Objects>>
FullMatchRequirementObjectList::ChooseOrderAndPopCorrespondingObjects(
    const Record& firstCorrespondingObject) {
    const auto entry =
        std::find_if(_matchInfos.begin(), _matchInfos.end(), [&](const MatchInfo& m) {
            // A null object matches no entry, so it ends in the logged mismatch below.
            return firstCorrespondingObject && m.boardObject == firstCorrespondingObject;
        });
    if (entry == _matchInfos.end() || entry->forCustomers.empty()) {
        MergeGameLogger::LogError(
            "Data mismatch when collecting " +
                (firstCorrespondingObject ? Describe(*firstCorrespondingObject) : "nothing"),
            this);
        return {nullptr, std::nullopt};
    }
    const Customer customer = entry->forCustomers.front();
    if (!customer) return {nullptr, std::nullopt};
    Objects result;
    // A customer that orders one kind twice can ask for more than the list holds.
    if (!TakeObjectsFor(*customer, result)) return {nullptr, std::nullopt};
    // Objects are taken by kind, so another one of the same kind may have been picked; the result
    // then carries the given object in its place.
    if (std::find(result.begin(), result.end(), firstCorrespondingObject) == result.end()) {
        const Kind kind = KindOf(*firstCorrespondingObject);
        auto same = std::find_if(result.begin(), result.end(),
                                 [&](const Record& r) { return KindOf(*r) == kind; });
        if (same != result.end()) *same = firstCorrespondingObject;
    }
    return {customer, std::move(result)};
}

std::optional<FullMatchRequirementObjectList::Objects>
FullMatchRequirementObjectList::PopObjectForCustomerOrder(const Customer& customer) {
    Objects result;
    // A customer without orders succeeds with an empty list, which callers can tell apart from the
    // nullopt of a mismatch.
    if (!customer || !TakeObjectsFor(*customer, result)) {
        MergeGameLogger::LogError(
            "Data mismatch when sell for customer " +
                (customer ? std::to_string(customer->id) : std::string("none")),
            this);
        return std::nullopt;
    }
    return result;
}

bool FullMatchRequirementObjectList::IsFullMatchForCustomer(const Record& boardObject,
                                                            const Customer& customer) const {
    if (!boardObject || !customer) return false;
    std::map<Kind, int> counts;
    for (const auto& m : _matchInfos)
        if (m.boardObject) ++counts[KindOf(*m.boardObject)];
    const Kind own = KindOf(*boardObject);
    // The given object is set aside, since it fills one place of the order itself. With an order
    // for two of its kind and one twin listed, the count goes from 2 to 1, the need from 2 to 1,
    // and the twin covers it; without the twin the count is 0 and the answer is false.
    --counts[own];
    bool ownSeen = false;
    for (const auto& order : customer->orders) {
        int needed = order.quantity;
        const Kind kind{order.branchName, order.level};
        // One object fills one place only, so a second order of the same kind gets no such
        // reduction.
        if (kind == own && !ownSeen) {
            ownSeen = true;
            --needed;
        }
        for (int n = 0; n < needed; ++n) {
            auto it = counts.find(kind);
            if (it == counts.end() || it->second - 1 < 0) return false;
            // Counts run down across all orders, so two orders of one kind cannot both rely on the
            // same object.
            --it->second;
        }
    }
    return true;
}

}  // namespace MergeGame
