#include "game/level/content/ConfigCollectionReward.h"

const std::vector<ConfigColumn<ConfigCollectionRewardRecord>>&
ConfigCollectionRewardRecord::Columns() {
    using R = ConfigCollectionRewardRecord;
    static const std::vector<ConfigColumn<R>> columns = {
        ConfigColumns::Int<&R::MileStone>("MileStone"), ConfigColumns::Str<&R::Rewards>("Rewards")};
    return columns;
}

void ConfigCollectionReward::RebuildIndex() { RebuildIndexByField<int>("MileStone"); }
