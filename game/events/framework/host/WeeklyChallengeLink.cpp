#include "game/events/framework/host/WeeklyChallengeLink.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace WeeklyChallengeLink {
namespace {

struct State {
    Source source;
    bool saidMissing = false;
};
State& S() { return engine::PerEngine<State>(); }

// The weekly challenge event registers itself once it has chosen its record.
bool HasSource() {
    State& s = S();
    if (s.source.record) return true;
    if (!s.saidMissing) {
        s.saidMissing = true;
        engine::Log::Info("WeeklyChallengeLink - no weekly challenge registered");
    }
    return false;
}

}  // namespace

void SetSource(Source source) { S().source = std::move(source); }
void ClearSource() { S().source = {}; }

std::optional<QVXGameEvent::WeeklyTrackingRecord> Record() {
    return HasSource() ? S().source.record() : std::nullopt;
}

std::vector<QVXGameEvent::WeeklyCheckpointState> Checkpoints() {
    if (!HasSource() || !S().source.checkpoints) return {};
    return S().source.checkpoints();
}

std::vector<QVXGameEvent::WeeklyCheckpointState> CheckpointsToAnimate() {
    if (!HasSource() || !S().source.checkpointsToAnimate) return {};
    return S().source.checkpointsToAnimate();
}

}  // namespace WeeklyChallengeLink
