#pragma once
// The tile type table "Configs/ConfigObjects": PackID, ID, Rarity, Color, Category (all text),
// indexed by ID.
#include <string>
#include <vector>

#include "game/level/content/ConfigDataTable.h"

class ConfigObjectsRecord {
public:
    std::string PackID;
    std::string ID;
    std::string Rarity;
    std::string Color;
    std::string Category;

    static const std::vector<ConfigColumn<ConfigObjectsRecord>>& Columns();

    std::string PathID() const { return "Packs/" + PackID + "/" + ID; }
    std::string UniqueID() const { return PackID + "_" + ID; }
    // The text without the double quotes at either end.
    static std::string GetValue(const std::string& text);
};

class ConfigObjects : public ConfigDataTable<ConfigObjectsRecord> {
public:
    void RebuildIndex() override;
    const RecordList& GetAllConfig() const { return Records(); }
};
