#include "game/events/framework/host/Yorp_WC_Tracking.h"

#include "engine/core/Log.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/framework/host/WeeklyChallengeLink.h"

namespace QVXGameEvent::WeeklyChallengeTracking {

std::string EventId(const WeeklyTrackingRecord& record) {
    const std::string start = record.SeasonStart ? record.SeasonStart->ToString("yyyyMMdd") : "";
    return record.Key + "_" + start + "_" + std::to_string(record.Season);
}

std::vector<int32_t> ReachedNumbers(int32_t previous, int32_t current,
                                    const std::vector<WeeklyCheckpointState>& checkpoints) {
    std::vector<int32_t> out;
    for (int32_t m = previous; m <= current; ++m) {
        if (m <= 0 || m > static_cast<int32_t>(checkpoints.size())) continue;
        if (checkpoints[static_cast<size_t>(m - 1)].IsFull) out.push_back(m);
    }
    return out;
}

void TrackReach(const WeeklyTrackingRecord& record, int32_t previous, int32_t current,
                const std::vector<WeeklyCheckpointState>& checkpoints, int32_t finishedLevels) {
    const std::string id = EventId(record);
    for (int32_t m : ReachedNumbers(previous, current, checkpoints))
        TrackingManager::TrackEventReach("WeeklyChallenge_reach", id, record.Key, m,
                                         checkpoints[static_cast<size_t>(m - 1)].Target, "common",
                                         finishedLevels + 1);
}

void TrackClaims(const WeeklyTrackingRecord& record,
                 const std::vector<WeeklyCheckpointState>& toAnimate, int32_t finishedLevels) {
    const std::string id = EventId(record);
    for (const WeeklyCheckpointState& c : toAnimate)
        if (c.IsFull)
            TrackingManager::TrackEventClaim("WeeklyChallenge_claim", id, record.Key, c.Index + 1,
                                             c.Target, "common", finishedLevels + 1);
}

}  // namespace QVXGameEvent::WeeklyChallengeTracking

void Yorp_WC_Tracking::OnEnable() {
    _subscription =
        QVXGameEvent::WeeklyChallenge::Notifications::OnNewCheckPointReach().AddListener(
            this,
            [this](int32_t previous, int32_t current) { TrackCheckpointReach(previous, current); });
}

void Yorp_WC_Tracking::OnDisable() {
    QVXGameEvent::WeeklyChallenge::Notifications::OnNewCheckPointReach().RemoveListener(
        _subscription);
    _subscription = -1;
}

void Yorp_WC_Tracking::TrackCheckpointReach(int32_t previous, int32_t currentCheckPoint) {
    engine::Log::Info("TrackCheckpointReach previous checkpoint: ", previous,
                      ", currentCheckPoint: ", currentCheckPoint);
    const auto record = WeeklyChallengeLink::Record();
    if (!record) return;
    QVXGameEvent::WeeklyChallengeTracking::TrackReach(*record, previous, currentCheckPoint,
                                                      WeeklyChallengeLink::Checkpoints(),
                                                      GameData::GetCurrentLevel());
}
