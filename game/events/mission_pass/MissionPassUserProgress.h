#pragma once
// The player's progress in a pass season and the bonus bank's step record, kept in the pass's
// event store as JSON text (every field a key, in order). Won levels and collected items wait in
// `tempData` until the popup moves them into the checkpoints.
#include <optional>
#include <string>
#include <vector>

#include "game/events/mission_pass/MissionPassConfig.h"

enum class MissionType { None = 0, Level = 1, Collect = 2 };

namespace MetaLayer::MissionPass::Data {

struct RewardData {
    bool isUnlocked = false;
    bool isClaimed = false;
    RewardData() = default;
    RewardData(bool unlocked, bool claimed) : isUnlocked(unlocked), isClaimed(claimed) {}
    bool operator==(const RewardData&) const = default;
};

struct CheckPoint {
    std::optional<RewardData> rewardDataFree;
    std::optional<RewardData> rewardDataVip;
    std::vector<int> progresses;
    bool isTracked = false;
    CheckPoint() = default;
    CheckPoint(std::optional<RewardData> free, std::optional<RewardData> vip, std::vector<int> p,
               bool tracked)
        : rewardDataFree(free), rewardDataVip(vip), progresses(std::move(p)), isTracked(tracked) {}
    bool operator==(const CheckPoint&) const = default;
};

}  // namespace MetaLayer::MissionPass::Data

struct CountableMissionData {
    MissionType missionType = MissionType::None;
    int quantity = 0;
    std::string customItemName;

    CountableMissionData() = default;
    CountableMissionData(MissionType type, int q, std::string name)
        : missionType(type), quantity(q), customItemName(std::move(name)) {}
    void Add(int value) { quantity += value; }
    // Floors at 0 and answers the difference before the floor.
    int Subtract(int value);
    bool operator==(const CountableMissionData&) const = default;
};

struct BonusBankProgressData {
    bool IsCompleteAllCheckPointReadyForUnlock = false;
    int RemainingToLevelCount = 0;
    int ProgressLevelCount = 0;
    int ProgressBonusBankCollectedCount = 0;
    bool IsCompletedBonusBankLevelProgress = false;
    bool IsCompletedBonusBankCollection = false;

    int GetTotalLevelProgressTargetIncreaseCount() const {
        return RemainingToLevelCount + ProgressLevelCount;
    }
    // Gives back what one level step used; the step comes from the pass's tuning.
    void ResetRemainingCount();
    void UpdateCurrentLevelStepProgress(int value) { ProgressLevelCount = value; }
    void UpdateCurrentCollectedProgress(int value) { ProgressBonusBankCollectedCount = value; }

    std::string ToJson() const;
    static BonusBankProgressData FromJson(const std::string& text);
};

class MissionPassUserProgress {
public:
    std::string rawData;
    int currentSeason = 0;
    int openCount = 0;
    std::vector<MetaLayer::MissionPass::Data::CheckPoint> checkPoints;
    std::vector<CountableMissionData> tempData;
    int bonusBankLevel = 0;
    int bonusBankTempData = 0;
    bool isActivePass = false;
    int currentCheckPoint = 0;
    bool isCompleteAllCheckPoint = false;
    int levelNeedPassToClaimBonusBank = 0;
    std::string prefsKey;
    std::string eventKey;

    // Outside the text: the bonus bank's step record, none until loaded.
    std::optional<BonusBankProgressData> BonusBankData;
    // The tuning the keys and the step values come from.
    MissionPassConfigData config;

    MissionPassUserProgress() = default;
    MissionPassUserProgress(std::string rawData_, int levelNeedPassToClaimBonusBank_)
        : rawData(std::move(rawData_)),
          levelNeedPassToClaimBonusBank(levelNeedPassToClaimBonusBank_) {}

    std::string ToJson() const;
    // The fields present in the text; none for a text that is no record.
    static std::optional<MissionPassUserProgress> FromJson(const std::string& text);

    void SaveData() const;
    // The record under prefsKey (an absent or unreadable text gives an empty record).
    MissionPassUserProgress LoadData() const;
    std::string GetData() const;
    void SetData(const std::string& text) const;
    bool HasData() const;
    void DeleteData();
    const std::string& GetPrefsKey() const { return prefsKey; }
    void SetPrefsEventKey(std::string key) { prefsKey = std::move(key); }
    void SetEventKey(std::string key) { eventKey = std::move(key); }
    MetaLayer::MissionPass::Data::CheckPoint* GetCheckPoint(int index);
    const MetaLayer::MissionPass::Data::CheckPoint* GetCheckPoint(int index) const;

    void CountTempData(MissionType missionType, int quantity, const std::string& customItemName);
    // The pending quantity left minus `quantity` (stored floored at 0); the lowest int when no
    // entry matches or the type counts nothing.
    int SubtractMissionData(MissionType missionType, int quantity,
                            const std::string& customItemName);
    int GetTempMissionData(MissionType missionType, const std::string& customItemName) const;
    bool AnyTempMissionData() const;
    bool AnyTempMissionData(MissionType missionType, const std::string& customItemName) const {
        return GetTempMissionData(missionType, customItemName) > 0;
    }

    bool IsActivePass() const { return isActivePass; }
    int GetCurrentCheckPoint() const { return currentCheckPoint; }
    void SetCurrentCheckPoint(int value);
    void SetBonusBankTempData(int value);
    bool IsCompleteAllCheckPoint() const;

    void IncreaseBonusBankLevel(int levelToAdd);
    void ResetBonusBankLevel();
    void InitDataForBonusBankRewardPerStep();
    BonusBankProgressData LoadCurrentBonusBankData() const;
    void SaveCurrentBonusBankData(
        const std::optional<BonusBankProgressData>& data = std::nullopt) const;
    void DeleteBonusBankRewardPerStepData();
    // Won levels for the step variant of the bonus bank.
    void OnTriggerSetDataIncreaseProgress(int valueToAdd);
    void SetCompletedBonusBankCollection();

private:
    CountableMissionData* Find(MissionType missionType, const std::string& customItemName);
};
