#pragma once
// A catalogue of customers by id (ids unique). The index by id is rebuilt from the list, in
// order, whenever its size no longer matches the list's.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/core/so/DataAsset.h"
#include "game/merge/core/customers/CustomerDescription.h"

namespace MergeGame {

class CustomerDescriptionList : public SoSystem::DataAsset {
public:
    using Customer = std::shared_ptr<CustomerDescription>;

    const std::unordered_map<int32_t, Customer>& CustomerDict();
    // The customer, or none with "Invalid customer id [id]" in the merge log.
    Customer GetCustomer(int32_t id);

    std::vector<Customer> _customers;  // set up with the scene

private:
    std::unordered_map<int32_t, Customer> _customerDict;
};

}  // namespace MergeGame
