#pragma once
// The cloud records of one customer and its orders.
#include <string>
#include <vector>

namespace MergeGame::Cloud {

struct FireStoreCustomerOrder {
    std::string Branch;
    int Level = 0;
    int Quantity = 0;
};

struct FireStoreCustomer {
    int Id = 0;
    int Level = 0;
    std::vector<FireStoreCustomerOrder> Orders;
    std::vector<int> Rewards;
    std::vector<int> RewardQuantities;
};

}  // namespace MergeGame::Cloud
