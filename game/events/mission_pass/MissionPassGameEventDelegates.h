#pragma once
// The pass module's host bindings: when created, they fill the pass's service fronts with the
// pass event and the live-event framework (object pool, haptics, the event's own sounds, the
// reward kind list, the host's loading panel, analytics, reward fly-outs and the claim-all
// panel). A binding whose event is gone does nothing and answers false, 0 or none.
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MissionPassGameEvent;
namespace QVXGameEvent::DynamicReward {
class GameEventRewardTypeList;
}

class MissionPassGameEventDelegates : public engine::Behaviour {
public:
    // Taken from the same object when unset.
    engine::Ref<MissionPassGameEvent> missionPassGameEvent;

    void Awake() override;
    // The framework's reward kind list, loaded on first use; none without it.
    const QVXGameEvent::DynamicReward::GameEventRewardTypeList* RewardTypeManager();

private:
    const QVXGameEvent::DynamicReward::GameEventRewardTypeList* _rewardTypeManager = nullptr;
};

class MissionPassDelegates : public engine::Behaviour {
public:
    // The event whose popup the pass shows; taken from the same object when unset.
    engine::Ref<MissionPassGameEvent> missionPassGameEvent;

    void Awake() override;

    // Called with a checkpoint's index when it first completes, after its analytics event.
    int AddTrackCompleteCheckPointHandler(std::function<void(int)> handler);
    void RemoveTrackCompleteCheckPointHandler(int id);
    void OnTrackCompleteCheckPoint(int checkPointIndex);

private:
    std::map<int, std::function<void(int)>> _onTrackCompleteCheckPoint;
    int _nextHandler = 1;
};
