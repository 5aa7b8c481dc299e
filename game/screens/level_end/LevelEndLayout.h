#pragma once
// What the level-end popups share beyond the popup kit (game/core/ui/UiLayout.h): how their
// percentages are rounded and worded, and the row of what the live events gained in the level.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class GameEventNode;
class GameStateTitleDetail;

class LevelEndLayout {
public:
    // fraction x 100 taken to the nearest whole number, halves to the even neighbour: how every
    // percentage of these screens is shown.
    static int NearestPercent(double fraction);
    // The tile-unlock progress of a failed or cleared level: "0%" and "Let's begin your
    // progress!" before any level counted, else the rounded percentage of progress / needed.
    static std::string UnlockDescription(int progress, int needed);

    // Makes `row` a centred row of what the live events gained in the level (the challenges'
    // collected objects), after the children it already has; a result that shows nothing takes
    // no room. The results are added to `nodes` for the screen to show and hide.
    static void AddGameEventResults(engine::GameObject& row,
                                    std::vector<engine::Ref<GameEventNode>>& nodes);
};
