#pragma once
// The seasonal event offer's record: the remote value "EventOffer" ("end date,season"), the
// season's resource folder and pack data, and the chain's progress kept per remote value text
// (so a new date or season starts the chain afresh). The cloud save reads and writes it.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/events/tournament/SpecialWeekRewardData.h"

namespace NewFeature::EventOfferHalloween2022 {
// The same kinds, numbered the same, as the special week's rewards.
using RewardType = SpecialWeek::RewardType;
struct Reward {
    SpecialWeek::RewardType RewardType = SpecialWeek::RewardType::None;
    int Quantity = 0;
};
struct PackData {
    std::string PackName;
    std::vector<Reward> Rewards;
    bool isFree = false;
};
struct EventOfferPackData {
    std::vector<PackData> PackDatas;
    // None when the text is not such a record.
    static std::optional<EventOfferPackData> Read(std::string_view text);
    // The season's pack data, read once; empty without the asset.
    static const EventOfferPackData& I();
};
}  // namespace NewFeature::EventOfferHalloween2022

// What a pack grants: for each kind its last quantity in the pack (None left out).
std::map<NewFeature::EventOfferHalloween2022::RewardType, int> EventOfferRewardTotals(
    const NewFeature::EventOfferHalloween2022::PackData& pack);

// The countdown of the home button and the shop card: "N DAYS" above two days, "N DAY" above
// one, else "hh:mm:ss".
std::string EventOfferCountdownText(engine::TimeSpan left);

class EventOfferRecord {
public:
    static constexpr int RequiredLevel = 5;
    // The season names this build carries resources for.
    static std::vector<std::string>& SupportTypesInThisVersion();
    static std::string RemoteValue();
    // The end date of the remote value, read as local time; none when it does not parse.
    static std::optional<engine::DateTime> EndDate();
    static bool IsSessionNameAvailable();
    static std::string GetResourcePath();
    // The last pack taken for the current remote value; -1 for none or without a remote value.
    static int EventOfferIndex();
    static void SetData(const std::string& key, int index);
    static int TotalPack();
    // Packs remain and the end date lies ahead.
    static bool HasPackLeft();
};
