/*
 * Fills the shared reward settings from JSON and answers lookups by object level. LoadBuiltIn
 * gives back the asset when it is already registered, and otherwise creates it and has ReadFields
 * parse the data. ReadFields ends in Init, the same entry that replaces the settings from code, so
 * the level range is derived anew whenever the reward list changes. A level is simply an index
 * into that list.
 */
#include "game/merge/core/customers/RewardConfigs.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/so/AssetFieldReader.h"
#include "game/core/so/AssetLibrary.h"

namespace MergeGame {

std::shared_ptr<RewardConfigs> RewardConfigs::LoadBuiltIn() {
    if (SoSystem::AssetLibrary::Has(kResourcePath))
        return SoSystem::AssetLibrary::Load<RewardConfigs>(kResourcePath);
    auto text = engine::Resources::Load<engine::TextAsset>(kResourcePath);
    if (!text) return nullptr;
    const auto fields = engine::JsonNode::Parse(text->text());
    // Checked before the asset is created, so bad data does not leave an empty one behind.
    if (!fields.IsObject()) {
        engine::Log::Error("RewardConfigs - ", kResourcePath, " is not a JSON object");
        return nullptr;
    }
    auto configs = SoSystem::AssetLibrary::Create<RewardConfigs>(kResourcePath);
    if (configs) configs->ReadFields(fields);
    return configs;
}

void RewardConfigs::Init(std::vector<MissionReward> rewards, std::vector<int32_t> bigRewardIds,
                         std::vector<int32_t> bigRewardCount, int32_t missionCap) {
    _rewards = std::move(rewards);
    _bigRewardIds = std::move(bigRewardIds);
    _bigRewardCount = std::move(bigRewardCount);
    _dailyMissionCap = missionCap;
    // Has to come last, since it reads the new _rewards.
    DeriveLevelRange();
}

void RewardConfigs::DeriveLevelRange() {
    // The lower end is the first level with a non-zero range, except that level 0 only counts
    // until another level does; the upper end is the last such level (unchanged when none).
    _goalItemLevelRange.x = 0;
    for (size_t i = 0; i < _rewards.size(); ++i) {
        const auto& counts = _rewards[i].rewardCounts;
        // A zero at either end rules the level out, so [0, 5) counts as no range. With [5, 10),
        // [0, 0), [8, 12) for levels 0 to 2, level 0 sets 0 to 0 and level 2 then moves both ends
        // to 2.
        if (counts.empty() || counts[0].x == 0 || counts[0].y == 0) continue;
        if (_goalItemLevelRange.x == 0) _goalItemLevelRange.x = static_cast<int>(i);
        _goalItemLevelRange.y = static_cast<int>(i);
    }
}

std::pair<std::vector<int32_t>, std::vector<Vector2Int>> RewardConfigs::GetReward(int level) const {
    const size_t index = static_cast<size_t>(std::clamp(level, 0, kTopRewardLevel));
    // The clamp limits the level to 7 and not to the list, so with 5 entries level 6 still needs
    // this check.
    if (index >= _rewards.size()) return {};
    return {_rewards[index].rewardIds, _rewards[index].rewardCounts};
}

void RewardConfigs::ReadFields(const engine::JsonNode& fields) {
    std::vector<MissionReward> rewards;
    const auto& list = fields["_rewards"];
    if (list.IsArray()) {
        for (const auto& entry : list.Children()) {
            MissionReward reward;
            SoSystem::AssetFieldReader::ReadMember(entry, "rewardIds", reward.rewardIds);
            const auto& counts = entry["rewardCounts"];
            if (counts.IsArray())
                for (const auto& pair : counts.Children()) {
                    Vector2Int range;
                    SoSystem::AssetFieldReader::ReadMember(pair, "x", range.x);
                    SoSystem::AssetFieldReader::ReadMember(pair, "y", range.y);
                    reward.rewardCounts.push_back(range);
                }
            // Added even when its fields are absent, because the position is the level and a
            // skipped entry would shift all later ones.
            rewards.push_back(std::move(reward));
        }
    }
    std::vector<int32_t> bigIds, bigCount;
    SoSystem::AssetFieldReader::ReadMember(fields, "_bigRewardIds", bigIds);
    SoSystem::AssetFieldReader::ReadMember(fields, "_bigRewardCount", bigCount);
    // Starts from the present cap so that data without the key keeps it, while the lists above
    // start empty and are replaced.
    int32_t cap = _dailyMissionCap;
    SoSystem::AssetFieldReader::ReadMember(fields, "_dailyMissionCap", cap);
    Init(std::move(rewards), std::move(bigIds), std::move(bigCount), cap);
}

}  // namespace MergeGame
