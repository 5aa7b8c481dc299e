#include "game/shop/RewardGrant.h"

#include "game/core/GameData.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"

void GrantRewardLine(const std::string& name, int quantity, const char* coinLabel) {
    if (name == "C") {
        GameData::IncreaseGem(quantity, coinLabel);
    } else if (auto booster = BoosterTypeExtensions::TryToConvertBoosterType(name)) {
        BoosterTypeExtensions::Increase(*booster, quantity);
    } else if (name == "ETime") {
        BoosterTypeExtensions::IncreaseUnlimitedTime(BoosterType::ExtraTime,
                                                     engine::TimeSpan::FromMinutes(quantity));
    } else if (name == "TTime") {
        BoosterTypeExtensions::IncreaseUnlimitedTime(BoosterType::Thunder,
                                                     engine::TimeSpan::FromMinutes(quantity));
    } else if (name == "Star") {
        GameData::IncreaseStarChestProgress(quantity);
    }
}

void GrantOfferContents(const std::vector<OfferContentsConfig::RewardData>& lines) {
    for (const auto& line : lines)
        if (line.RewardName != "Star") GrantRewardLine(line.RewardName, line.Quantity, "unknow");
}
