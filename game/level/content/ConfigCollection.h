#pragma once
// The puzzle collection table "Configs/ConfigCollection", indexed by Idx.
#include <string>
#include <vector>

#include "game/level/content/ConfigDataTable.h"

class ConfigCollectionRecord {
public:
    std::string Idx;
    std::string PuzzleName;
    std::string LabelColor;
    int UnlockLevel = 0;
    int TotalPiece = 0;
    std::string Keys;     // one integer per piece, ";"-separated
    std::string Rewards;  // reward texts, ";"-separated

    static const std::vector<ConfigColumn<ConfigCollectionRecord>>& Columns();
};

class ConfigCollection : public ConfigDataTable<ConfigCollectionRecord> {
public:
    void RebuildIndex() override;
    const RecordList& GetAllConfig() const { return Records(); }
};
