#pragma once
// The collection milestone table "Configs/ConfigCollectionReward", indexed by MileStone.
#include <string>
#include <vector>

#include "game/level/content/ConfigDataTable.h"

class ConfigCollectionRewardRecord {
public:
    int MileStone = 0;
    std::string Rewards;  // reward texts, ";"-separated

    static const std::vector<ConfigColumn<ConfigCollectionRewardRecord>>& Columns();
};

class ConfigCollectionReward : public ConfigDataTable<ConfigCollectionRewardRecord> {
public:
    void RebuildIndex() override;
    const RecordList& GetAllConfig() const { return Records(); }
};
