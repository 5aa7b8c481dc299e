#include "game/screens/level_end/LevelEndLayout.h"

#include <cmath>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/ChallengeCollectResult.h"
#include "game/events/challenges/WeeklyChallengeGameEvent.h"

namespace {
// One event's result in the row, 120 wide.
template <class Result>
Result* AddResult(engine::GameObject& row, const char* name) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &row.transform());
    go->rectTransform()->SetSizeDelta({120, 120});
    auto* element = go->AddComponent<engine::ui::LayoutElement>();
    element->preferredWidth = 120;
    element->preferredHeight = 120;
    element->ignoreLayout = true;
    return go->AddComponent<Result>();
}
}  // namespace

void LevelEndLayout::AddGameEventResults(engine::GameObject& row,
                                         std::vector<engine::Ref<GameEventNode>>& nodes) {
    auto* layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    layout->spacing = 40;
    nodes.emplace_back(
        AddResult<WeeklyChallengeCollectResult>(row, "WeeklyChallengeCollectResult"));
    nodes.emplace_back(
        AddResult<ButterflyChallengeCollectResult>(row, "ButterflyChallengeCollectResult"));
}

int LevelEndLayout::NearestPercent(double fraction) {
    // The default rounding mode of nearbyint is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(fraction * 100.0));
}

std::string LevelEndLayout::UnlockDescription(int progress, int needed) {
    if (progress < 1 || needed <= 0) return "Let's begin your progress!";
    return std::to_string(NearestPercent(static_cast<double>(progress) / needed)) +
           "% to unlock a new tile!";
}
