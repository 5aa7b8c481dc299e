#pragma once
// A challenge's track of checkpoints at run time: built from the record's checkpoints, filled in
// order by collected objects, restored from the saved progress. The current checkpoint is the
// first one not yet full; a full one waits (available) until it is claimed. One copy per variant
// (0 weekly, 1 butterfly); the weekly home animation walks its own list of checkpoints.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/challenges/CheckPoint.h"
#include "game/events/framework/ui/RewardData.h"

namespace QVXGameEvent {

template <int Variant>
struct CheckPointTypes;
template <>
struct CheckPointTypes<0> {
    using CheckPoint = WeeklyChallenge::CheckPoint;
    using Data = WeeklyChallenge::CheckPointData;
};
template <>
struct CheckPointTypes<1> {
    using CheckPoint = ButterflyChallenge::CheckPoint;
    using Data = ButterflyChallenge::CheckPointData;
};

template <int Variant>
class ChallengeCheckPointManager : public engine::Behaviour {
public:
    using CheckPoint = typename CheckPointTypes<Variant>::CheckPoint;
    using CheckPointData = typename CheckPointTypes<Variant>::Data;

    // Keeps the reward kind list that checks the records' reward names.
    void Init(const DynamicReward::GameEventRewardTypeList* rewardTypeList);
    // Builds the track from the records; false (logged, the track invalid) for no records, none
    // or a reward name that is neither a listed kind nor the double-collect booster's.
    bool ProcessCheckPointData(const std::vector<CheckPointData>* checkPointData,
                               const ChallengeConfigData& configData);
    // Applies the saved states up to the saved current checkpoint, which then takes the saved
    // count; without a saved index every state applies.
    void SetCheckPointsData(std::optional<int32_t> currentActiveIndex, int32_t currentProgress,
                            const std::vector<CheckPointStatus>& status);
    // Pours the objects into the checkpoints from the current one on.
    void IncreaseProgress(int32_t amount);
    void UpdateCurrentCheckPoint();

    bool IsValid() const { return _isValid; }
    CheckPoint* CurrentCheckPoint();
    std::optional<int32_t> CurrentCheckPointIndex() const { return _currentActiveIndex; }
    int32_t CurrentCheckPointProgress() const;
    std::vector<CheckPointStatus> GetListCheckPointStatus() const;
    bool IsComplete() const;
    bool IsClaimAll() const;
    CheckPoint* GetFirstCheckPointAvailable();
    int32_t GetTotalCheckPointCount() const;
    CheckPoint* GetCheckPointByIndex(int32_t index);
    std::vector<CheckPoint>& GetCheckpointsList() { return _checkPoints; }

    // Weekly: every reached and unclaimed checkpoint followed by the next one; the current one
    // alone when none is reached; none when nothing is left or no track was built.
    std::optional<std::vector<CheckPoint*>> GetCheckPointListForAnimation();
    // Butterfly: the reached checkpoints not yet claimed, in order; none without a track.
    std::optional<std::vector<CheckPoint*>> GetAvailableCheckPointsToClaim();
    bool CheckHaveRewardToClaim() const;
    int32_t GetLatestUnlockCheckpointIndex() const;

private:
    bool Refuse(const char* what);

    bool _isValid = false;
    bool _built = false;
    std::vector<CheckPoint> _checkPoints;
    const DynamicReward::GameEventRewardTypeList* _gameEventRewardTypeList = nullptr;
    std::optional<int32_t> _currentActiveIndex;
};

extern template class ChallengeCheckPointManager<0>;
extern template class ChallengeCheckPointManager<1>;

namespace WeeklyChallenge {
using CheckPointManager = ChallengeCheckPointManager<0>;
}
namespace ButterflyChallenge {
using CheckPointManager = ChallengeCheckPointManager<1>;
}

}  // namespace QVXGameEvent
