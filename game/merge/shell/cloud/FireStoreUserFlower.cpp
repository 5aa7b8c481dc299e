#include "game/merge/shell/cloud/FireStoreUserFlower.h"

#include "game/merge/shell/cloud/CloudFields.h"

namespace MergeGame::Cloud {

FireStoreUserFlowerData FireStoreUserFlowerData::FromDocument(const nlohmann::json& d) {
    FireStoreUserFlowerData r;
    Fields::Read(d, "Genre", r.Genre);
    Fields::Read(d, "Order", r.Order);
    return r;
}

nlohmann::json FireStoreUserFlowerData::ToDocument() const {
    return {{"Genre", Genre}, {"Order", Order}};
}

FireStoreUserFlower FireStoreUserFlower::FromDocument(const nlohmann::json& d) {
    FireStoreUserFlower r;
    Fields::Read(d, "UserId", r.UserId);
    Fields::Read(d, "Capacity", r.Capacity);
    if (d.is_object())
        if (auto it = d.find("FlowerCode"); it != d.end() && it->is_string())
            r.FlowerCode = it->get<std::string>();
    Fields::ReadList<FireStoreUserFlowerData>(d, "Flowers", r.Flowers);
    return r;
}

nlohmann::json FireStoreUserFlower::ToDocument() const {
    nlohmann::json d = {{"UserId", UserId}, {"Capacity", Capacity}};
    d["FlowerCode"] = FlowerCode ? nlohmann::json(*FlowerCode) : nlohmann::json();
    d["Flowers"] = Fields::WriteList(Flowers);
    return d;
}

}  // namespace MergeGame::Cloud
