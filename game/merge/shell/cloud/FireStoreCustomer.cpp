#include "game/merge/shell/cloud/FireStoreCustomer.h"

#include "game/merge/shell/cloud/CloudFields.h"

namespace MergeGame::Cloud {
namespace {
// Elements that are not 32-bit integers are left out.
std::vector<int> Ints(const nlohmann::json& d, const char* key) {
    std::vector<int> out;
    if (const nlohmann::json* a = Fields::Array(d, key))
        for (const auto& e : *a)
            if (e.is_number_integer() && Fields::Int32(e, 0) == e.get<int64_t>())
                out.push_back(Fields::Int32(e));
    return out;
}
}  // namespace

FireStoreCustomerOrder FireStoreCustomerOrder::FromDocument(const nlohmann::json& d) {
    FireStoreCustomerOrder r;
    Fields::Read(d, "Branch", r.Branch);
    Fields::Read(d, "Level", r.Level);
    Fields::Read(d, "Quantity", r.Quantity);
    return r;
}

nlohmann::json FireStoreCustomerOrder::ToDocument() const {
    return {{"Branch", Branch}, {"Level", Level}, {"Quantity", Quantity}};
}

FireStoreCustomer FireStoreCustomer::FromDocument(const nlohmann::json& d) {
    FireStoreCustomer r;
    Fields::Read(d, "Id", r.Id);
    Fields::Read(d, "Level", r.Level);
    Fields::ReadList<FireStoreCustomerOrder>(d, "Orders", r.Orders);
    r.Rewards = Ints(d, "Rewards");
    r.RewardQuantities = Ints(d, "RewardQuantities");
    return r;
}

nlohmann::json FireStoreCustomer::ToDocument() const {
    return {{"Id", Id},
            {"Level", Level},
            {"Orders", Fields::WriteList(Orders)},
            {"Rewards", Rewards},
            {"RewardQuantities", RewardQuantities}};
}

}  // namespace MergeGame::Cloud
