#include "game/level/content/ConfigManager.h"

#include "game/level/content/LocalModelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/TilePackTemplates.h"

namespace {
struct LoadedFlag {
    bool isLoadedConfigLocal = false;
};
bool& IsLoaded() { return engine::PerEngine<LoadedFlag>().isLoadedConfigLocal; }
}  // namespace

ConfigManager::ConfigManager()
    : _configObjects(std::make_unique<::ConfigObjects>()),
      _configLevels(std::make_unique<::ConfigLevels>()),
      _configCollection(std::make_unique<::ConfigCollection>()),
      _configCollectionReward(std::make_unique<::ConfigCollectionReward>()) {}

bool ConfigManager::IsLoadedConfigLocal() { return IsLoaded(); }
void ConfigManager::IsLoadedConfigLocal(bool value) { IsLoaded() = value; }

void ConfigManager::LoadCsvConfigs() {
    if (IsLoaded()) return;
    // The number and date culture needs no set-up: engine::Text and engine::DateTime always
    // parse and format as English (United States) with "." as decimal point.
    const std::string path = CONFIG_PATH;
    _configObjects = std::make_unique<::ConfigObjects>();
    _configObjects->LoadFromAssetPath(path + "ConfigObjects", true);
    _configLevels = std::make_unique<::ConfigLevels>();
    _configLevels->LoadFromAssetPath(path + "ConfigLevels", true);
    _configCollection = std::make_unique<::ConfigCollection>();
    _configCollection->LoadFromAssetPath(path + "ConfigCollection", true);
    _configCollectionReward = std::make_unique<::ConfigCollectionReward>();
    _configCollectionReward->LoadFromAssetPath(path + "ConfigCollectionReward", true);

    engine::Log::Info("AAAAA _configObjects:");
    for (const auto& r : _configObjects->GetAllConfig())
        engine::Log::Info("AAAAA _configObjects: ", r->PackID, "|", r->ID);
    engine::Log::Info("AAAAA _configLevels:");
    for (const auto& r : _configLevels->GetAllConfig())
        engine::Log::Info("AAAAA _configLevels: ", LevelDifficultyName(r->LevelDifficulty()), "|",
                          r->Time);
    engine::Log::Info("AAAAA _configCollection:");
    for (size_t i = 0; i < _configCollection->GetAllConfig().size(); ++i)
        engine::Log::Info("AAAAA _configCollection: ConfigCollectionRecord");
    engine::Log::Info("AAAAA _configCollectionReward:");
    for (size_t i = 0; i < _configCollectionReward->GetAllConfig().size(); ++i)
        engine::Log::Info("AAAAA _configCollectionReward: ConfigCollectionRewardRecord");
    engine::Log::Info("");

    TilePackTemplates::RegisterAll(*_configObjects);
    IsLoadedConfigLocal(true);
}

void ConfigManager::OverrideLevelConfigsData(const std::string& text) {
    if (FirebaseRemoteConfigMgr::UseLocalCsv) return;
    engine::Log::Info("AAAAA OverrideLevelConfigsData with Data:", text);
    auto table = std::make_unique<::ConfigLevels>();
    table->LoadFromText(text);
    _configLevels = std::move(table);
    DataTable::LocalModelManager::Instance().LevelsDataModel().OverrideDataModel();
}
