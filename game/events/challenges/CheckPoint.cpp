#include "game/events/challenges/CheckPoint.h"

namespace QVXGameEvent {

CheckPointBase::CheckPointBase(int32_t index, int32_t mission)
    : Index(index), _progress(0, mission < 0 ? 0 : mission) {}

void CheckPointBase::IncreaseProgress(int32_t amount) {
    _progress.Current(_progress.Current() + amount);
    if (IsFull() && !IsClaimed) IsAvailable = true;
}

void CheckPointBase::SetClaim() {
    SetFull();
    IsClaimed = true;
    IsAvailable = false;
}

void CheckPointBase::SetAvailable() {
    SetFull();
    IsClaimed = false;
    IsAvailable = true;
}

namespace {
DynamicReward::RewardData Line(const std::string& type, int32_t amount,
                               const ChallengeConfigData& configData) {
    return DynamicReward::RewardData(type, amount,
                                     type == configData.DoubleCollectInfo().AbbreviatedName());
}
}  // namespace

WeeklyChallenge::CheckPoint::CheckPoint(int32_t index, const CheckPointData& checkPointData,
                                        const ChallengeConfigData& configData)
    : CheckPointBase(index, checkPointData.mission),
      RewardData(Line(checkPointData.type, checkPointData.reward, configData)) {}

ButterflyChallenge::CheckPoint::CheckPoint(int32_t index, const CheckPointData& checkPointData,
                                           const ChallengeConfigData& configData)
    : CheckPointBase(index, checkPointData.mission) {
    for (const RewardInPack& r : checkPointData.rewardsInPack)
        RewardDataList.push_back(Line(r.type, r.amount, configData));
}

}  // namespace QVXGameEvent
