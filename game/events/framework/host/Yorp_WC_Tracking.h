#pragma once
// Checkpoint analytics of the weekly challenge: a checkpoint reached ("WeeklyChallenge_reach")
// and a checkpoint reward claimed ("WeeklyChallenge_claim"). The rules are plain functions over
// the checkpoints' states, so the track and the host delegate share them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace QVXGameEvent {

// What the analytics need of one checkpoint of the track.
struct WeeklyCheckpointState {
    int32_t Index = 0;   // from 0
    int32_t Target = 0;  // objects to collect
    bool IsFull = false;
};

// The weekly challenge's record in use, as the analytics name it.
struct WeeklyTrackingRecord {
    std::string Key;
    std::optional<engine::DateTime> SeasonStart;
    int32_t Season = 0;
};

namespace WeeklyChallengeTracking {
// "{key}_{season start yyyyMMdd, empty without one}_{season}".
std::string EventId(const WeeklyTrackingRecord& record);
// The 1-based numbers from previous to current inclusive, skipping 0, whose checkpoint exists and
// is full, in order.
std::vector<int32_t> ReachedNumbers(int32_t previous, int32_t current,
                                    const std::vector<WeeklyCheckpointState>& checkpoints);
// One "WeeklyChallenge_reach" per reached number.
void TrackReach(const WeeklyTrackingRecord& record, int32_t previous, int32_t current,
                const std::vector<WeeklyCheckpointState>& checkpoints, int32_t finishedLevels);
// One "WeeklyChallenge_claim" per full checkpoint of the list, in order.
void TrackClaims(const WeeklyTrackingRecord& record,
                 const std::vector<WeeklyCheckpointState>& toAnimate, int32_t finishedLevels);
}  // namespace WeeklyChallengeTracking

}  // namespace QVXGameEvent

// Reports newly reached weekly checkpoints while enabled. The weekly challenge event raises the
// notification with the 1-based numbers of the previous and the new current checkpoint.
class Yorp_WC_Tracking : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void TrackCheckpointReach(int32_t previous, int32_t currentCheckPoint);

private:
    int _subscription = -1;
};
