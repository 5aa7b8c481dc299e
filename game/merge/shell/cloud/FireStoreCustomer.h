#pragma once
// The cloud records of one customer and its orders (elements of "CustomerProgress").
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace MergeGame::Cloud {

struct FireStoreCustomerOrder {
    std::string Branch;
    int Level = 0;
    int Quantity = 0;

    static FireStoreCustomerOrder FromDocument(const nlohmann::json& document);
    nlohmann::json ToDocument() const;
};

struct FireStoreCustomer {
    int Id = 0;
    int Level = 0;
    std::vector<FireStoreCustomerOrder> Orders;
    std::vector<int> Rewards;           // reward ids
    std::vector<int> RewardQuantities;  // one per reward id

    static FireStoreCustomer FromDocument(const nlohmann::json& document);
    nlohmann::json ToDocument() const;
};

}  // namespace MergeGame::Cloud
