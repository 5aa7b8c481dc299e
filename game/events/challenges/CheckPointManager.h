#pragma once
// A challenge's track of checkpoints at run time: built from the record's checkpoints, filled in
// order by collected objects, restored from the saved progress. The current checkpoint is the
// first one not yet full; a full one waits (available) until it is claimed. One copy per variant
// (0 weekly, 1 butterfly); the weekly home animation walks its own list of checkpoints.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/challenges/CheckPoint.h"
#include "game/events/framework/GameEventObjectPool.h"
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

// Where a weekly checkpoint's view stands in the list.
enum class CheckPointPosition { First = 0, Last = 1, Middle = 2, Only = 3 };

template <int Variant>
class ChallengeCheckPointManager : public engine::Behaviour {
public:
    using CheckPoint = typename CheckPointTypes<Variant>::CheckPoint;
    using CheckPointData = typename CheckPointTypes<Variant>::Data;

    // Keeps the reward kind list that checks the records' reward names.
    void Init(const DynamicReward::GameEventRewardTypeList* rewardTypeList);
    // Also keeps the view template spawned per checkpoint.
    void Init(GPoolManager::Template checkPointTemplate,
              const DynamicReward::GameEventRewardTypeList* rewardTypeList) {
        _checkPointTemplate = std::move(checkPointTemplate);
        Init(rewardTypeList);
    }
    const GPoolManager::Template& CheckPointTemplate() const { return _checkPointTemplate; }
    // Every spawned view of the template goes back to the events' pool.
    void DeSpawnAllCheckPoint();
    // Weekly: one view per checkpoint from the events' pool under the container, each given
    // View::Init(index, isActive, isClaimed, reward line, position); the current one is kept.
    template <class View>
    void PopulateUiWitchCheckPoints(engine::Transform* container);
    // Butterfly: one box per checkpoint along the bar at the given x positions (checkpoints past
    // the list get none), each given View::Init(index, rewards, isFull, isClaimed, position,
    // this manager).
    template <class View>
    void PopulateUiWitchCheckPoints(engine::Transform* container,
                                    const std::vector<float>& anchorXs);
    // Butterfly: checkpoint i claimed on its box; the event stores the new statuses.
    void UpdateDataAfterClaimingCheckpoint(int32_t index);
    // The view of the current checkpoint from the last fill; none when there is none.
    engine::Behaviour* CurrentCheckPointView() const { return _currentCheckPointMono.get(); }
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
    GPoolManager::Template _checkPointTemplate;
    engine::Ref<engine::Behaviour> _currentCheckPointMono;
};

template <int Variant>
template <class View>
void ChallengeCheckPointManager<Variant>::PopulateUiWitchCheckPoints(engine::Transform* container) {
    if (!_isValid) {
        engine::Log::Info(ChallengeDetail::LogPrefix(Variant),
                          "Can't Generate Check Point UI Because Data Is Invalid");
        return;
    }
    _currentCheckPointMono = {};
    const int32_t n = static_cast<int32_t>(_checkPoints.size());
    for (int32_t i = 0; i < n; ++i) {
        const CheckPointPosition position = n == 1       ? CheckPointPosition::Only
                                            : i == n - 1 ? CheckPointPosition::Last
                                            : i == 0     ? CheckPointPosition::First
                                                         : CheckPointPosition::Middle;
        engine::GameObject* go = GameEventObjectPool::Instance()->Spawn(_checkPointTemplate);
        View* view = go ? go->GetComponent<View>() : nullptr;
        if (!view) continue;
        go->transform().SetParent(container, false);
        go->transform().SetLocalScale({1, 1, 1});
        const bool isActive = _currentActiveIndex && *_currentActiveIndex == i;
        view->Init(i, isActive, _checkPoints[static_cast<size_t>(i)].IsClaimed,
                   _checkPoints[static_cast<size_t>(i)].RewardData, position);
        if (isActive) _currentCheckPointMono = view;
    }
}

template <int Variant>
template <class View>
void ChallengeCheckPointManager<Variant>::PopulateUiWitchCheckPoints(
    engine::Transform* container, const std::vector<float>& anchorXs) {
    if (!_isValid) {
        engine::Log::Info(ChallengeDetail::LogPrefix(Variant),
                          "Can't Generate Check Point UI Because Data Is Invalid");
        return;
    }
    _currentCheckPointMono = {};
    const size_t n = std::min(_checkPoints.size(), anchorXs.size());
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* go = GameEventObjectPool::Instance()->Spawn(_checkPointTemplate);
        View* view = go ? go->GetComponent<View>() : nullptr;
        if (!view) continue;
        go->transform().SetParent(container, false);
        go->transform().SetLocalScale({1, 1, 1});
        const CheckPoint& c = _checkPoints[i];
        view->Init(static_cast<int32_t>(i), c.RewardDataList, c.IsFull(), c.IsClaimed,
                   engine::Vec3{anchorXs[i], 0, 0}, this);
        if (_currentActiveIndex && *_currentActiveIndex == static_cast<int32_t>(i))
            _currentCheckPointMono = view;
    }
}

extern template class ChallengeCheckPointManager<0>;
extern template class ChallengeCheckPointManager<1>;

namespace WeeklyChallenge {
using CheckPointManager = ChallengeCheckPointManager<0>;
}
namespace ButterflyChallenge {
using CheckPointManager = ChallengeCheckPointManager<1>;
}

}  // namespace QVXGameEvent
