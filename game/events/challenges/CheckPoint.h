#pragma once
// One checkpoint of a challenge's track at run time: its place, how far it is filled and its
// reward (the weekly challenge) or rewards (the butterfly challenge). A filled checkpoint waits
// to be claimed; a claimed one is never available again.
#include <cstdint>
#include <vector>

#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/framework/ui/RewardData.h"

namespace QVXGameEvent {

class CheckPointBase {
public:
    int32_t Index = 0;
    bool IsClaimed = false;
    bool IsAvailable = false;

    const QVXGameEvent::Progress& Progress() const { return _progress; }
    void Progress(const QVXGameEvent::Progress& progress) { _progress = progress; }

    // Up to the target; a filled checkpoint that is not claimed becomes available.
    void IncreaseProgress(int32_t amount);
    bool IsFull() const { return _progress.Current() == _progress.Target(); }
    void SetFull() { _progress.Current(_progress.Target()); }
    void SetClaim();
    void SetAvailable();

protected:
    // Target the mission (0 when negative), nothing collected.
    CheckPointBase(int32_t index, int32_t mission);

private:
    QVXGameEvent::Progress _progress;
};

namespace WeeklyChallenge {
class CheckPoint : public CheckPointBase {
public:
    // The reward line of the checkpoint; double collect when its name is the booster's.
    DynamicReward::RewardData RewardData;
    CheckPoint(int32_t index, const CheckPointData& checkPointData,
               const ChallengeConfigData& configData);
};
}  // namespace WeeklyChallenge

namespace ButterflyChallenge {
class CheckPoint : public CheckPointBase {
public:
    std::vector<DynamicReward::RewardData> RewardDataList;
    CheckPoint(int32_t index, const CheckPointData& checkPointData,
               const ChallengeConfigData& configData);
};
}  // namespace ButterflyChallenge

}  // namespace QVXGameEvent
