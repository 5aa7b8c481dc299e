#pragma once
// The mission pass's seasons: entries of type "missionpass" in the remote event list, each with
// its schedule, the level from which it opens, its checkpoint track (the whole remote text) and
// a theme per season. The list keeps them in a cache in the pass's event store, so a missing or
// broken remote value leaves the last good entry in use, and chooses the one entry the player
// takes part in.
#include <optional>
#include <string>
#include <vector>

#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/mission_pass/MissionPassConfig.h"

class MissionPassEventConfig : public DefaultEventConfig {
public:
    std::string remoteConfigKey;
    int levelRequired = 0;
    std::string configData;
    std::vector<int> themes;

    // A valid schedule, a level of at least 1 and a usable track.
    bool IsValid() const;
    // currentLevel >= levelRequired.
    bool IsMatchLevelRequired(int currentLevel) const { return currentLevel >= levelRequired; }
    int GetLevelRequired() const { return levelRequired; }
    const std::string& GetConfigData() const { return configData; }
    // The theme of the current season, themes taken in turn; 0 outside the event or without any.
    int GetThemeIndex() const;

    bool Read(const nlohmann::json& j) override;
    nlohmann::ordered_json ToCacheJson() const;
};

class MissionPassEventConfigList {
public:
    std::vector<MissionPassEventConfig> missionPassEventConfigs;
    std::string missionPassName;

    // Loads the cache, then merges the fetched entries into it and saves it.
    MissionPassEventConfigList(std::string missionPassName_,
                               const std::vector<MissionPassEventConfig>& configs);

    void LoadData();
    void FetchAndCacheConfigs(std::vector<MissionPassEventConfig> configs);
    void SaveData() const;
    std::string GetPrefsKey() const { return missionPassName + "mission_pass_game_event_configs"; }
    void UpdateCurrentEvent(const MissionPassConfigData& missionPassConfigData);
    // True when the same choice, made without changing anything, finds no event to join.
    bool AbleToUpdateConfig(const MissionPassConfigData& missionPassConfigData) const;
    const MissionPassEventConfig* GetEventConfig() const;
    const std::string& EventToJoin() const { return _eventToJoin; }

private:
    std::string Choose(const MissionPassConfigData& data, bool changeStore) const;
    std::string _eventToJoin;
};
