#pragma once
// The checkpoint track of the current pass season as objects: missions, reward lines and
// checkpoints in track order, joined with the player's saved progress record. The index of a
// checkpoint in the track is its index in the record.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "game/events/mission_pass/MissionPassConfig.h"
#include "game/events/mission_pass/MissionPassUserProgress.h"

class Mission {
public:
    Mission() = default;
    explicit Mission(const std::string& /*mission*/) {}
    Mission(int targetValue, int currentValue, MissionType missionType)
        : _targetValue(targetValue), _currentValue(currentValue), _missionType(missionType) {}
    virtual ~Mission() = default;

    virtual std::string ToString() const;
    virtual bool IsComplete() const { return _currentValue >= _targetValue; }
    // Raises the value up to the target.
    virtual void IncreaseValue(int value);
    virtual int GetTargetValue() const { return _targetValue; }
    virtual int GetCurrentValue() const { return _currentValue; }
    // Without a bound.
    virtual void SetCurrentValue(int value) { _currentValue = value; }
    virtual int GetRemainingValue() const { return _targetValue - _currentValue; }
    virtual bool IsValidData(const std::string& /*text*/) const { return false; }
    virtual bool IsValid() const { return false; }
    MissionType GetMissionType() const { return _missionType; }

    // "L" is a level mission, "C" a collect mission, anything else none.
    static MissionType GetMissionType(const std::string& kind);
    // The same test on the first comma-separated part of a mission text.
    static MissionType GetMissionType2(const std::string& mission);

protected:
    // Kind and target from the first two parts of a text that matched its pattern.
    void ReadKindAndTarget(const std::string& mission);

    int _targetValue = 0;
    int _currentValue = 0;
    MissionType _missionType = MissionType::None;
};

class LevelMission : public Mission {
public:
    static constexpr const char* Pattern = MissionPassConfig::LevelPattern;
    explicit LevelMission(const std::string& mission);
    bool IsValidData(const std::string& text) const override { return Verify(text); }
    bool IsValid() const override { return _missionType != MissionType::None; }
    static bool Verify(const std::string& text);
};

class CollectMission : public Mission {
public:
    static constexpr const char* Pattern = MissionPassConfig::CollectPattern;
    explicit CollectMission(const std::string& mission);
    std::string ToString() const override;
    bool IsValidData(const std::string& text) const override { return Verify(text); }
    bool IsValid() const override { return _missionType != MissionType::None; }
    static bool Verify(const std::string& text);
    const std::string& GetItemType() const { return _itemType; }
    using Mission::IncreaseValue;
    // Counts only items of this mission's kind.
    void IncreaseValue(int value, const std::string& itemType);

private:
    std::string _itemType;
};

// What a mission is done with: a won level, or `amount` items of `itemType` collected.
struct MissionAction {
    MissionType type = MissionType::None;
    std::string itemType;
    int amount = 0;
};

class MissionPassMission {
public:
    explicit MissionPassMission(const engine::JsonNode& missions);

    const std::vector<std::unique_ptr<Mission>>& GetMissionList() const { return _missions; }
    bool IsInitialized() const { return _isInitialized; }
    int GetProgress() const;
    int GetTarget() const;
    bool IsComplete() const { return GetProgress() >= GetTarget(); }
    // Mission i gets progress[i], for as many missions as there are values.
    void SetMissionProgress(const std::vector<int>& progress);
    void DoMission(const std::optional<MissionAction>& action);
    std::string ToString() const;

private:
    // Appends a mission whose text fits its pattern; else logs it and fails the list.
    void Add(std::unique_ptr<Mission> mission, const std::string& text);

    std::vector<std::unique_ptr<Mission>> _missions;
    bool _isInitialized = true;
};

class MissionPassReward {
public:
    explicit MissionPassReward(const engine::JsonNode& rewards);

    const std::vector<MetaLayer::MissionPass::RewardData>& GetRewards() const { return _rewards; }
    // A reward of more than one line shows as a chest.
    bool IsChest() const { return _rewards.size() > 1; }
    bool IsInitialized() const { return _isInitialized; }
    void SetInitialized(bool value) { _isInitialized = value; }

private:
    std::vector<MetaLayer::MissionPass::RewardData> _rewards;
    bool _isInitialized = true;
};

class MissionPassCheckPoint {
public:
    // Reads the "checkpoint" object of one track element.
    explicit MissionPassCheckPoint(const engine::JsonNode& checkpoint);

    MissionPassMission& GetMission() { return *_mission; }
    const MissionPassMission& GetMission() const { return *_mission; }
    // None when the track has no such array here (or the reward-list kind skips the side).
    const MissionPassReward* GetRewardFree() const { return _rewardFree ? &*_rewardFree : nullptr; }
    const MissionPassReward* GetRewardVip() const { return _rewardVip ? &*_rewardVip : nullptr; }
    bool IsComplete() const { return _mission && _mission->IsComplete(); }
    bool IsInitialized() const { return _isInitialized; }
    void SetInitialized(bool value) { _isInitialized = value; }
    std::string ToString() const { return _mission ? _mission->ToString() : std::string(); }
    // Target sum of the missions, and one 0 per mission.
    std::pair<int, std::vector<int>> TargetSumAndZeroList() const;

private:
    std::optional<MissionPassMission> _mission;
    std::optional<MissionPassReward> _rewardFree;
    std::optional<MissionPassReward> _rewardVip;
    bool _isInitialized = true;
};

// Reward lines to hand out now, and the bonus bank's lines for their own panel.
using RewardLists = std::pair<std::optional<std::vector<MetaLayer::MissionPass::RewardData>>,
                              std::optional<std::vector<MetaLayer::MissionPass::RewardData>>>;

class MissionPassCheckPointManager {
public:
    MissionPassCheckPointManager(const engine::JsonNode& node,
                                 std::shared_ptr<MissionPassConfigData> missionPassConfigData);

    bool IsInitialized() const { return _isInitialized; }
    void SetInitialized(bool value) { _isInitialized = value; }
    // None when not initialised.
    std::vector<MissionPassCheckPoint>* GetCheckPoints();
    MissionPassCheckPoint* GetCheckPointByIndex(int index);
    MissionPassCheckPoint* GetCurrentCheckPoint();
    bool IsCompleteAllCheckPoint();
    // Joins the track with the saved record of the data holder, creating or adapting it.
    void InitDataCheckPoint(const std::string& rawData);
    // Writes mission values and completions into the held record and saves it.
    void CheckAndSaveCheckPointsList();
    bool HasRewardToClaim() const;
    // A saved checkpoint with an unclaimed earned side that the track's checkpoint has.
    bool HasSideToClaim() const { return FirstCheckPointWithSideToClaim() >= 0; }
    // Its index; -1 for none.
    int FirstCheckPointWithSideToClaim() const;

    static bool AnyClaimableReward(const MissionPassUserProgress& progress,
                                   const MissionPassConfigData& missionPassConfigData);
    // The track of the record's own text; none when it has no "checkpoints" or none reads.
    static std::optional<std::vector<MissionPassCheckPoint>> GetCheckPointListFromConfig(
        const MissionPassUserProgress& progress, const std::string& passName = {});
    // What a season left unclaimed; marks it claimed and saves the record. The bonus bank's
    // lines are copies: the tuning's lines never change.
    static RewardLists GetRewardAfterEnd(MissionPassUserProgress& progress,
                                         const MissionPassConfigData& missionPassConfigData);
    // The same over the current track and record, without the open test and without saving.
    RewardLists GetRewardAfterEnd();

private:
    void InitCheckPoints(const engine::JsonNode& node);

    std::vector<MissionPassCheckPoint> _matchPassCheckPoints;
    bool _isInitialized = true;
    std::shared_ptr<MissionPassConfigData> _missionPassConfigData;
};
