#include "game/merge/shell/cloud/FireStoreUserOtherData.h"

#include "game/merge/shell/cloud/CloudFields.h"

namespace MergeGame::Cloud {

FireStoreBoardObjectPresence FireStoreBoardObjectPresence::FromDocument(const nlohmann::json& d) {
    FireStoreBoardObjectPresence r;
    Fields::Read(d, "Branch", r.Branch);
    Fields::Read(d, "Level", r.Level);
    Fields::Read(d, "X", r.X);
    Fields::Read(d, "Y", r.Y);
    Fields::Read(d, "Type", r.Type);
    Fields::Read(d, "ActiveFactor", r.ActiveFactor);
    return r;
}

nlohmann::json FireStoreBoardObjectPresence::ToDocument() const {
    return {{"Branch", Branch}, {"Level", Level}, {"X", X},
            {"Y", Y},           {"Type", Type},   {"ActiveFactor", ActiveFactor}};
}

FireStoreFlowerInContainer FireStoreFlowerInContainer::FromDocument(const nlohmann::json& d) {
    FireStoreFlowerInContainer r;
    Fields::Read(d, "Branch", r.Branch);
    Fields::Read(d, "Level", r.Level);
    return r;
}

nlohmann::json FireStoreFlowerInContainer::ToDocument() const {
    return {{"Branch", Branch}, {"Level", Level}};
}

FireStoreUserCurrency FireStoreUserCurrency::FromDocument(const nlohmann::json& d) {
    FireStoreUserCurrency r;
    Fields::Read(d, "GreenHeart", r.GreenHeart);
    Fields::Read(d, "Coin", r.Coin);
    Fields::Read(d, "Gem", r.Gem);
    return r;
}

nlohmann::json FireStoreUserCurrency::ToDocument() const {
    return {{"GreenHeart", GreenHeart}, {"Coin", Coin}, {"Gem", Gem}};
}

FireStoreUserOtherData FireStoreUserOtherData::FromDocument(const nlohmann::json& d) {
    FireStoreUserOtherData r;
    Fields::ReadList<FireStoreBoardObjectPresence>(d, "BoardObjectPresences",
                                                   r.BoardObjectPresences);
    Fields::ReadList<FireStoreFlowerInContainer>(d, "FlowerContainer", r.FlowerContainer);
    Fields::Read(d, "ClaimedDailyMissionReward", r.ClaimedDailyMissionReward);
    Fields::ReadList<FireStoreCustomer>(d, "CustomerProgress", r.CustomerProgress);
    if (const nlohmann::json* c = Fields::Map(d, "Currency"))
        r.Currency = FireStoreUserCurrency::FromDocument(*c);
    Fields::Read(d, "DailyGemPurchaseCount", r.DailyGemPurchaseCount);
    Fields::Read(d, "Goal", r.Goal);
    if (const nlohmann::json* a = Fields::Array(d, "Dirties"))
        for (const auto& e : *a) r.Dirties.push_back(e.is_boolean() && e.get<bool>());
    Fields::Read(d, "TutorialMainStep", r.TutorialMainStep);
    Fields::Read(d, "TutorialSubStep", r.TutorialSubStep);
    Fields::Read(d, "ContainerSlot", r.ContainerSlot);
    if (d.is_object())
        if (auto it = d.find("LastSessionEndTime"); it != d.end() && it->is_string())
            r.LastSessionEndTime = it->get<std::string>();
    Fields::Read(d, "RemainSecondsForNextFreeGreenHeart", r.RemainSecondsForNextFreeGreenHeart);
    return r;
}

nlohmann::json FireStoreUserOtherData::ToDocument() const {
    nlohmann::json d = nlohmann::json::object();
    d["BoardObjectPresences"] = Fields::WriteList(BoardObjectPresences);
    d["FlowerContainer"] = Fields::WriteList(FlowerContainer);
    d["ClaimedDailyMissionReward"] = ClaimedDailyMissionReward;
    d["CustomerProgress"] = Fields::WriteList(CustomerProgress);
    d["Currency"] = Currency ? Currency->ToDocument() : nlohmann::json();
    d["DailyGemPurchaseCount"] = DailyGemPurchaseCount;
    d["Goal"] = Goal;
    d["Dirties"] = Dirties;
    d["TutorialMainStep"] = TutorialMainStep;
    d["TutorialSubStep"] = TutorialSubStep;
    d["ContainerSlot"] = ContainerSlot;
    d["LastSessionEndTime"] =
        LastSessionEndTime ? nlohmann::json(*LastSessionEndTime) : nlohmann::json();
    d["RemainSecondsForNextFreeGreenHeart"] = RemainSecondsForNextFreeGreenHeart;
    return d;
}

}  // namespace MergeGame::Cloud
