#pragma once
// The four built-in tables, read once at start-up: tile types, levels, puzzle collections and
// collection milestone rewards. Only the level table is ever replaced (by a downloaded one).
#include <memory>
#include <string>

#include "game/core/base/Singleton.h"
#include "game/level/content/ConfigCollection.h"
#include "game/level/content/ConfigCollectionReward.h"
#include "game/level/content/ConfigLevels.h"
#include "game/level/content/ConfigObjects.h"

class ConfigManager : public AFramework::Singleton<ConfigManager> {
public:
    static constexpr const char* CONFIG_PATH = "Configs/";

    ConfigManager();

    // Reads the four tables (a "<data folder>/Configs/<name>.txt" file wins over the built-in
    // one) and registers the tile templates; later calls do nothing.
    void LoadCsvConfigs();
    // Puts a downloaded level table in place, unless remote configuration keeps the local one.
    void OverrideLevelConfigsData(const std::string& text);

    const ::ConfigObjects& ConfigObjects() const { return *_configObjects; }
    const ::ConfigLevels& ConfigLevels() const { return *_configLevels; }
    const ::ConfigCollection& ConfigCollection() const { return *_configCollection; }
    const ::ConfigCollectionReward& ConfigCollectionReward() const {
        return *_configCollectionReward;
    }

    static bool IsLoadedConfigLocal();
    static void IsLoadedConfigLocal(bool value);

private:
    std::unique_ptr<::ConfigObjects> _configObjects;
    std::unique_ptr<::ConfigLevels> _configLevels;
    std::unique_ptr<::ConfigCollection> _configCollection;
    std::unique_ptr<::ConfigCollectionReward> _configCollectionReward;
};
