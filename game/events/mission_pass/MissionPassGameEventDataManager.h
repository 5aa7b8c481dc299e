#pragma once
// The current pass season's data: the chosen season entry, the player's progress record and the
// checkpoint track. The pass event replaces them whenever it initialises the season.
#include <memory>
#include <optional>

#include "game/events/mission_pass/MissionPassEventConfig.h"
#include "game/events/mission_pass/MissionPassUserProgress.h"

class MissionPassCheckPointManager;

namespace MetaLayer::MissionPass {
// The current season: its entry, the player's record and the track. Never stored.
struct GameEventData {
    std::optional<MissionPassEventConfig> EventConfig;
    std::shared_ptr<MissionPassUserProgress> UserProgress;
    std::shared_ptr<MissionPassCheckPointManager> CheckPointManager;
};
}  // namespace MetaLayer::MissionPass

class MissionPassGameEventDataManager {
public:
    // Created empty on first use.
    static MetaLayer::MissionPass::GameEventData& GameEventData();
    static void Init(MetaLayer::MissionPass::GameEventData gameEventData);
    // None while no season is chosen.
    static const MissionPassEventConfig* EventConfig();
    static void SetEventConfig(std::optional<MissionPassEventConfig> config);
    static MissionPassUserProgress* UserProgress();
    static void SetUserProgress(std::shared_ptr<MissionPassUserProgress> progress);
    static MissionPassCheckPointManager* CheckPointManager();
    static void SetCheckPointManager(std::shared_ptr<MissionPassCheckPointManager> manager);
    // False without a record.
    static bool IsCompleteAllCheckPoint();
    // The season-end bonus bank reward was shown and closed, or there was none.
    static bool& HasShowBonusBankReward();
};
