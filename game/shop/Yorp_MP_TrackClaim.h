#pragma once
// The game's claim analytics on the mission pass's views ("MissionPass_claim"): one component
// on the bonus bank, one on each checkpoint reward view. Each listens to its view's claim from
// the moment it starts running.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DefaultEventConfig;
class MissionPassBonusBank;
class MissionPassRewardView;
class MissionPassUserProgress;

namespace MissionPassClaimTracking {
// "{schedule key}_{season start yyyyMMdd}_{season}": the player's season, or the first one's
// start without progress; a missing part is left empty.
std::string EventId(const DefaultEventConfig* schedule, const MissionPassUserProgress* progress);
}  // namespace MissionPassClaimTracking

class Yorp_MP_TrackClaimBonusBank : public engine::Behaviour {
public:
    engine::Ref<MissionPassBonusBank> missionPassBonusBank;

    void Start() override;
    void TrackBonusBankClaim();
};

class Yorp_MP_TrackClaimCheckpoint : public engine::Behaviour {
public:
    engine::Ref<MissionPassRewardView> missionPassRewardView;

    void Start() override;
    void TrackCheckpointClaim(int checkpointIndex);
};
