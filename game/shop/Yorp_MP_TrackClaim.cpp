#include "game/shop/Yorp_MP_TrackClaim.h"

#include "engine/core/GameObject.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/mission_pass/MissionPassCheckPoint.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "game/events/mission_pass/MissionPassUserProgress.h"
#include "game/events/mission_pass/ui/MissionPassBonusBank.h"
#include "game/events/mission_pass/ui/MissionPassTrack.h"

namespace {

constexpr const char* kClaimEvent = "MissionPass_claim";

std::string ScheduleKey() {
    const DefaultEventConfig* schedule = MissionPassGameEventDataManager::EventConfig();
    return schedule ? schedule->Key() : std::string();
}

void TrackClaim(int checkpoint, int mission, const char* type) {
    TrackingManager::TrackEventClaim(
        kClaimEvent,
        MissionPassClaimTracking::EventId(MissionPassGameEventDataManager::EventConfig(),
                                          MissionPassGameEventDataManager::UserProgress()),
        ScheduleKey(), checkpoint, mission, type, GameData::GetCurrentLevel() + 1);
}

}  // namespace

std::string MissionPassClaimTracking::EventId(const DefaultEventConfig* schedule,
                                              const MissionPassUserProgress* progress) {
    const std::string key = schedule ? schedule->Key() : std::string();
    std::string start;
    if (schedule)
        if (const auto date = schedule->GetSeasonStartDate(progress ? progress->currentSeason : 1))
            start = date->ToString("yyyyMMdd");
    const std::string season = progress ? std::to_string(progress->currentSeason) : std::string();
    return key + "_" + start + "_" + season;
}

void Yorp_MP_TrackClaimBonusBank::Start() {
    if (missionPassBonusBank)
        missionPassBonusBank->OnClaimBonusBank.AddListener(this, [this] { TrackBonusBankClaim(); });
}

void Yorp_MP_TrackClaimBonusBank::TrackBonusBankClaim() {
    const MissionPassConfigData* config = MissionPassGameEventManager::GetConfigData();
    TrackClaim(-1, config ? config->BonusBankValueNeededPerClaim : 0, "vip");
}

void Yorp_MP_TrackClaimCheckpoint::Start() {
    if (missionPassRewardView)
        missionPassRewardView->OnClaimCheckPoint.AddListener(
            this, [this](int index) { TrackCheckpointClaim(index); });
}

void Yorp_MP_TrackClaimCheckpoint::TrackCheckpointClaim(int checkpointIndex) {
    MissionPassCheckPointManager* track = MissionPassGameEventDataManager::CheckPointManager();
    const MissionPassCheckPoint* checkpoint =
        track ? track->GetCheckPointByIndex(checkpointIndex) : nullptr;
    if (!checkpoint) return;
    const bool vip =
        dynamic_cast<MissionPassRewardVipView*>(missionPassRewardView.get()) != nullptr;
    TrackClaim(checkpointIndex, checkpoint->GetMission().GetTarget(), vip ? "vip" : "common");
}
