#include "game/events/challenges/CheckPointManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/framework/GameEventObjectPool.h"

namespace QVXGameEvent {
namespace {

std::vector<std::string> RewardNames(const WeeklyChallenge::CheckPointData& d) { return {d.type}; }
std::vector<std::string> RewardNames(const ButterflyChallenge::CheckPointData& d) {
    std::vector<std::string> names;
    for (const auto& r : d.rewardsInPack) names.push_back(r.type);
    return names;
}

}  // namespace

template <int V>
void ChallengeCheckPointManager<V>::Init(
    const DynamicReward::GameEventRewardTypeList* rewardTypeList) {
    _gameEventRewardTypeList = rewardTypeList;
}

template <int V>
void ChallengeCheckPointManager<V>::DeSpawnAllCheckPoint() {
    if (_checkPointTemplate) GameEventObjectPool::Instance()->DespawnAll(_checkPointTemplate);
}

template <int V>
bool ChallengeCheckPointManager<V>::Refuse(const char* what) {
    engine::Log::Info(ChallengeDetail::LogPrefix(V), what);
    _isValid = false;
    return false;
}

template <int V>
bool ChallengeCheckPointManager<V>::ProcessCheckPointData(
    const std::vector<CheckPointData>* checkPointData, const ChallengeConfigData& configData) {
    if (!checkPointData) return Refuse("Checkpoint Data List Is Null");
    if (checkPointData->empty()) return Refuse("Checkpoint Data Is Empty");
    _checkPoints.clear();
    _built = true;
    engine::Log::Info("check point count is: ", checkPointData->size());
    const std::string& booster = configData.DoubleCollectInfo().AbbreviatedName();
    for (const CheckPointData& record : *checkPointData) {
        for (const std::string& name : RewardNames(record)) {
            const bool listed =
                _gameEventRewardTypeList && _gameEventRewardTypeList->GetSpriteByName(name);
            if (!listed && name != booster) return Refuse("Checkpoint Data Wrong Format");
        }
        _checkPoints.emplace_back(static_cast<int32_t>(_checkPoints.size()), record, configData);
    }
    engine::Log::Info(ChallengeDetail::LogPrefix(V), "Checkpoint Data Valid");
    _currentActiveIndex = 0;
    _isValid = true;
    return true;
}

template <int V>
void ChallengeCheckPointManager<V>::SetCheckPointsData(
    std::optional<int32_t> currentActiveIndex, int32_t currentProgress,
    const std::vector<CheckPointStatus>& status) {
    const int32_t saved = currentActiveIndex.value_or(static_cast<int32_t>(status.size()));
    for (size_t i = 0; i < _checkPoints.size(); ++i) {
        CheckPoint& c = _checkPoints[i];
        if (i < status.size()) {
            if (status[i].claimed)
                c.SetClaim();
            else if (status[i].available)
                c.SetAvailable();
        }
        if (c.Index == saved) {
            _currentActiveIndex = c.Index;
            IncreaseProgress(currentProgress);
            return;
        }
    }
    UpdateCurrentCheckPoint();
}

template <int V>
void ChallengeCheckPointManager<V>::IncreaseProgress(int32_t amount) {
    if (amount > 0 && _currentActiveIndex) {
        for (size_t i = static_cast<size_t>(*_currentActiveIndex); i < _checkPoints.size(); ++i) {
            CheckPoint& c = _checkPoints[i];
            const int32_t missing = c.Progress().Target() - c.Progress().Current();
            const int32_t poured = std::min(missing, amount);
            c.IncreaseProgress(poured);
            amount -= poured;
            if (!c.IsFull() || amount < 1) break;
        }
    }
    UpdateCurrentCheckPoint();
}

template <int V>
void ChallengeCheckPointManager<V>::UpdateCurrentCheckPoint() {
    _currentActiveIndex.reset();
    for (const CheckPoint& c : _checkPoints) {
        if (c.IsFull()) continue;
        _currentActiveIndex = c.Index;
        return;
    }
}

template <int V>
typename ChallengeCheckPointManager<V>::CheckPoint*
ChallengeCheckPointManager<V>::CurrentCheckPoint() {
    return _currentActiveIndex ? GetCheckPointByIndex(*_currentActiveIndex) : nullptr;
}

template <int V>
int32_t ChallengeCheckPointManager<V>::CurrentCheckPointProgress() const {
    if (!_currentActiveIndex || *_currentActiveIndex >= GetTotalCheckPointCount()) return 0;
    return _checkPoints[static_cast<size_t>(*_currentActiveIndex)].Progress().Current();
}

template <int V>
std::vector<CheckPointStatus> ChallengeCheckPointManager<V>::GetListCheckPointStatus() const {
    std::vector<CheckPointStatus> out;
    for (const CheckPoint& c : _checkPoints) out.push_back({c.Index, c.IsAvailable, c.IsClaimed});
    return out;
}

template <int V>
bool ChallengeCheckPointManager<V>::IsComplete() const {
    return std::all_of(_checkPoints.begin(), _checkPoints.end(),
                       [](const CheckPoint& c) { return c.IsFull(); });
}

template <int V>
bool ChallengeCheckPointManager<V>::IsClaimAll() const {
    return std::all_of(_checkPoints.begin(), _checkPoints.end(),
                       [](const CheckPoint& c) { return c.IsClaimed; });
}

template <int V>
typename ChallengeCheckPointManager<V>::CheckPoint*
ChallengeCheckPointManager<V>::GetFirstCheckPointAvailable() {
    for (CheckPoint& c : _checkPoints)
        if (!c.IsClaimed) return &c;
    return nullptr;
}

template <int V>
int32_t ChallengeCheckPointManager<V>::GetTotalCheckPointCount() const {
    return _isValid ? static_cast<int32_t>(_checkPoints.size()) : 0;
}

template <int V>
typename ChallengeCheckPointManager<V>::CheckPoint*
ChallengeCheckPointManager<V>::GetCheckPointByIndex(int32_t index) {
    if (index < 0 || index >= GetTotalCheckPointCount()) return nullptr;
    return &_checkPoints[static_cast<size_t>(index)];
}

template <int V>
std::optional<std::vector<typename ChallengeCheckPointManager<V>::CheckPoint*>>
ChallengeCheckPointManager<V>::GetCheckPointListForAnimation() {
    if (!_built) return std::nullopt;
    std::vector<int32_t> kept;
    for (CheckPoint& c : _checkPoints) {
        if (c.IsAvailable && !c.IsClaimed) {
            kept.push_back(c.Index);
        } else if (!c.IsAvailable && !c.IsClaimed && kept.empty()) {
            return std::vector<CheckPoint*>{&c};
        }
    }
    if (kept.empty()) return std::nullopt;
    if (kept.back() + 1 < GetTotalCheckPointCount()) kept.push_back(kept.back() + 1);
    std::vector<CheckPoint*> out;
    for (int32_t i : kept) out.push_back(&_checkPoints[static_cast<size_t>(i)]);
    return out;
}

template <int V>
std::optional<std::vector<typename ChallengeCheckPointManager<V>::CheckPoint*>>
ChallengeCheckPointManager<V>::GetAvailableCheckPointsToClaim() {
    if (!_built) return std::nullopt;
    std::vector<CheckPoint*> out;
    for (CheckPoint& c : _checkPoints)
        if (c.IsAvailable && !c.IsClaimed) out.push_back(&c);
    return out;
}

template <int V>
bool ChallengeCheckPointManager<V>::CheckHaveRewardToClaim() const {
    return std::any_of(_checkPoints.begin(), _checkPoints.end(),
                       [](const CheckPoint& c) { return c.IsFull() && c.IsAvailable; });
}

template <int V>
int32_t ChallengeCheckPointManager<V>::GetLatestUnlockCheckpointIndex() const {
    return _currentActiveIndex.value_or(static_cast<int32_t>(_checkPoints.size()));
}

template <int V>
void ChallengeCheckPointManager<V>::UpdateDataAfterClaimingCheckpoint(int32_t index) {
    CheckPoint* c = GetCheckPointByIndex(index);
    if (!c) return;
    c->SetFull();
    c->SetClaim();
    ActionDelegate<V>::UpdateCheckPointManager();
}

template class ChallengeCheckPointManager<0>;
template class ChallengeCheckPointManager<1>;

}  // namespace QVXGameEvent
