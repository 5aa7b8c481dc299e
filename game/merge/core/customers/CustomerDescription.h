#pragma once
// One customer of the day's queue: what it orders (kinds of board object with quantities, in
// display and serving order) and what it pays (rewardQuantities[0] coins). Customers travel in
// events as std::shared_ptr<CustomerDescription>.
#include <cstdint>
#include <string>
#include <vector>

namespace MergeGame::Cloud {
struct FireStoreCustomer;
}

namespace MergeGame {

struct CustomerOrder {
    std::string branchName;
    int32_t level = 0;
    int32_t quantity = 0;
    bool operator==(const CustomerOrder&) const = default;
};

struct CustomerDescription {
    int32_t id = 0;
    int32_t level = 0;  // carried through saves
    std::vector<CustomerOrder> orders;
    std::vector<int32_t> rewardIds;  // carried through saves
    std::vector<int32_t> rewardQuantities;

    CustomerDescription() = default;
    explicit CustomerDescription(const Cloud::FireStoreCustomer& cloud);
};

}  // namespace MergeGame
