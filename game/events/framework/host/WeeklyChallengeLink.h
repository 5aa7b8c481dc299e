#pragma once
// Where the host's analytics meet the weekly challenge: the challenge registers what it is
// running (its record, its track's checkpoints and those still to animate on the home button).
// Until a challenge registers, the readers get nothing (logged once).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/events/framework/host/Yorp_WC_Tracking.h"

namespace WeeklyChallengeLink {

struct Source {
    std::function<std::optional<QVXGameEvent::WeeklyTrackingRecord>()> record;
    std::function<std::vector<QVXGameEvent::WeeklyCheckpointState>()> checkpoints;
    std::function<std::vector<QVXGameEvent::WeeklyCheckpointState>()> checkpointsToAnimate;
};

void SetSource(Source source);
void ClearSource();

std::optional<QVXGameEvent::WeeklyTrackingRecord> Record();
std::vector<QVXGameEvent::WeeklyCheckpointState> Checkpoints();
std::vector<QVXGameEvent::WeeklyCheckpointState> CheckpointsToAnimate();

}  // namespace WeeklyChallengeLink
