/*
 * Keeps one set of content models per engine, behind accessors that construct a model when first
 * asked but do not initialise it. Init loads the tables and then runs the models' own Init, so it
 * has to come before the object, level or collection model is read.
 */
#include "game/level/content/LocalModelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"
#include "game/level/content/ConfigManager.h"

namespace DataTable {

LocalModelManager& LocalModelManager::Instance() {
    // The models are built from one engine's tables; a new engine builds them again.
    struct Holder {
        std::unique_ptr<LocalModelManager> instance;
    };
    auto& instance = engine::PerEngine<Holder>().instance;
    if (!instance) instance = std::make_unique<LocalModelManager>();
    return *instance;
}

void LocalModelManager::Init() {
    // The level model builds its map from the loaded level table, so the load has to come first.
    ConfigManager::I().LoadCsvConfigs();
    // Called only to construct the item model, which gets no separate Init call here.
    ItemModel();
    ObjectDataModel().Init();
    LevelsDataModel().Init();
    CollectionDataModel().Init();
}

DataTable::ItemModel& LocalModelManager::ItemModel() {
    if (!_itemModel) _itemModel = std::make_unique<DataTable::ItemModel>();
    return *_itemModel;
}

DataTable::ObjectDataModel& LocalModelManager::ObjectDataModel() {
    if (!_objectDataModel) _objectDataModel = std::make_unique<DataTable::ObjectDataModel>();
    return *_objectDataModel;
}

DataTable::LevelsDataModel& LocalModelManager::LevelsDataModel() {
    if (!_levelsDataModel) _levelsDataModel = std::make_unique<DataTable::LevelsDataModel>();
    return *_levelsDataModel;
}

DataTable::CollectionDataModel& LocalModelManager::CollectionDataModel() {
    if (!_collectionDataModel)
        _collectionDataModel = std::make_unique<DataTable::CollectionDataModel>();
    return *_collectionDataModel;
}

}  // namespace DataTable
