#pragma once
// The reward settings of the merge mode's customers: a coin range per ordered object level (0 to
// 7; higher levels use 7, negative ones 0), the missions per day, the grand reward of the day
// ([coins, gems, green hearts]) and the level range random customers order, derived from which
// levels have a non-zero coin range. Built-in defaults: assets/Merge/RewardConfigs.json
// (scripts/gen_merge_content.py); "VeradEvezu" replaces them through Init.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/so/DataAsset.h"
#include "game/merge/core/toolkit/Vector2Int.h"

namespace MergeGame {

class RewardConfigs : public SoSystem::DataAsset {
public:
    static constexpr const char* kResourcePath = "Merge/RewardConfigs";
    static constexpr int kTopRewardLevel = 7;

    struct MissionReward {
        std::vector<int32_t> rewardIds;
        std::vector<Vector2Int> rewardCounts;  // only the first is read: coins [x, y)
    };

    // The shared settings read from the built-in data (once per engine); none, logged, when
    // the data is missing or not a JSON object.
    static std::shared_ptr<RewardConfigs> LoadBuiltIn();

    void Init(std::vector<MissionReward> rewards, std::vector<int32_t> bigRewardIds,
              std::vector<int32_t> bigRewardCount, int32_t missionCap);
    // The entry of max(0, min(level, 7)); an empty entry when the list is shorter.
    std::pair<std::vector<int32_t>, std::vector<Vector2Int>> GetReward(int level) const;
    std::pair<std::vector<int32_t>, std::vector<int32_t>> GetDailyMissionReward() const {
        return {_bigRewardIds, _bigRewardCount};
    }
    int32_t DailyMissionCap() const { return _dailyMissionCap; }
    Vector2Int GoalItemLevelRange() const { return _goalItemLevelRange; }

    void ReadFields(const engine::JsonNode& fields) override;

private:
    void DeriveLevelRange();

    std::vector<MissionReward> _rewards;
    std::vector<int32_t> _bigRewardIds;
    std::vector<int32_t> _bigRewardCount;
    int32_t _dailyMissionCap = 0;
    Vector2Int _goalItemLevelRange;
};

}  // namespace MergeGame
