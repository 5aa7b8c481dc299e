#include "game/screens/StateGameStars.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "game/level/play/boosters/ComboBar.h"
#include "game/screens/StateGame.h"

namespace {
struct StarState {
    int starCount = 0;
};
StarState& State() { return engine::PerEngine<StarState>(); }
}  // namespace

int StateGameStars::StarCount() { return State().starCount; }
void StateGameStars::SetStarCount(int value) { State().starCount = value; }
void StateGameStars::OnStartNewLevel() { State().starCount = 0; }

int StateGameStars::StarsForCombo(int comboIndex) { return std::max(std::max(comboIndex, 1), 2) - 1; }

void StateGameStars::OnMatch(engine::Vec3 worldPosition) {
    const int combo = std::max(ComboBar::ComboIndex(), 1);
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

void StateGameStars::AddStarOnClear() { LaunchStar(false, {}); }

void StateGameStars::LaunchStar(bool fromMatch, engine::Vec3 start) {
    State().starCount += 1;
    if (StateGame* game = StateGame::Current()) game->StartStarFlight(fromMatch, start);
}
