#include "game/level/play/runner/LevelStars.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "game/level/play/runner/LevelEvents.h"

namespace {
struct StarState {
    int starCount = 0;
};
StarState& State() { return engine::PerEngine<StarState>(); }
}  // namespace

int LevelStars::StarCount() { return State().starCount; }
void LevelStars::SetStarCount(int value) { State().starCount = value; }
void LevelStars::OnStartNewLevel() { State().starCount = 0; }

int LevelStars::StarsForCombo(int comboIndex) { return std::max(std::max(comboIndex, 1), 2) - 1; }

void LevelStars::OnMatch(engine::Vec3 worldPosition, int comboIndex) {
    const int combo = std::max(comboIndex, 1);
    const int stars = StarsForCombo(combo);
    for (int i = 0; i < stars; ++i) {
        const float delay = (0.5f / static_cast<float>(combo)) * static_cast<float>(i);
        if (i == 0) {
            LaunchStar(true, worldPosition);
            continue;
        }
        engine::Tweens::DelayedCall(delay, [worldPosition] { LaunchStar(true, worldPosition); });
    }
}

void LevelStars::AddStarOnClear() { LaunchStar(false, {}); }

void LevelStars::LaunchStar(bool fromMatch, engine::Vec3 start) {
    State().starCount += 1;
    LevelEvents::StarEarned().Invoke(fromMatch, start);
}
