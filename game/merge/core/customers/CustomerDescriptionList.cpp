/*
 * Looks customers up by id through an index built on demand from the list, so callers need no
 * setup call; an unknown id is logged and gives null.
 */
#include "game/merge/core/customers/CustomerDescriptionList.h"

#include <string>

#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame {

const std::unordered_map<int32_t, CustomerDescriptionList::Customer>&
CustomerDescriptionList::CustomerDict() {
    if (_customerDict.size() != _customers.size()) {
        _customerDict.clear();
        // Empty places are skipped, and emplace keeps the first customer when an id repeats.
        for (const auto& customer : _customers)
            if (customer) _customerDict.emplace(customer->id, customer);
    }
    return _customerDict;
}

CustomerDescriptionList::Customer CustomerDescriptionList::GetCustomer(int32_t id) {
    const auto& dict = CustomerDict();
    if (auto it = dict.find(id); it != dict.end()) return it->second;
    MergeGameLogger::LogError("Invalid customer id [" + std::to_string(id) + "]", this);
    return nullptr;
}

}  // namespace MergeGame
