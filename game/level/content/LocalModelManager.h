#pragma once
// The holder of the level content's data models, built once at launch from the built-in
// tables (Init). Each model is created on first use; a new engine starts a fresh holder.
#include <memory>

#include "game/level/content/CollectionDataModel.h"
#include "game/level/content/ItemModel.h"
#include "game/level/content/LevelsDataModel.h"
#include "game/level/content/ObjectDataModel.h"

namespace DataTable {

class LocalModelManager {
public:
    static LocalModelManager& Instance();

    // Reads the tables, then builds the item, tile type, level and collection models.
    void Init();

    DataTable::ItemModel& ItemModel();
    DataTable::ObjectDataModel& ObjectDataModel();
    DataTable::LevelsDataModel& LevelsDataModel();
    DataTable::CollectionDataModel& CollectionDataModel();

private:
    std::unique_ptr<DataTable::ItemModel> _itemModel;
    std::unique_ptr<DataTable::ObjectDataModel> _objectDataModel;
    std::unique_ptr<DataTable::LevelsDataModel> _levelsDataModel;
    std::unique_ptr<DataTable::CollectionDataModel> _collectionDataModel;
};

}  // namespace DataTable
