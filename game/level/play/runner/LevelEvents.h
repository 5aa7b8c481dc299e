#pragma once
// What the level runner, its clock and its star rule tell the screens that show the level, and
// the run state they share with them (one of each per engine). The runner includes no screen:
// the in-level screen and the end popups read and listen here.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/PerEngine.h"
#include "engine/ui/UiEvent.h"

class DragableObject;

struct LevelEvents {
    // A level starts, fresh or restored (its stars are already 0). A screen that shows the
    // level sets `handled`; without one the runner resets the combo bar itself.
    static engine::ui::UiEvent<bool&>& LevelStarted();
    // The level is under way: the time bar and the level's title may show.
    static engine::ui::UiEvent<>& LevelBegun();
    // A star was earned and counted: from a match at that world position, or from the time left.
    static engine::ui::UiEvent<bool, engine::Vec3>& StarEarned();
    // A restored level's stars were set from its record, after its start announced 0.
    static engine::ui::UiEvent<>& StarsRestored();
    // The pre-level Extra Time is due. A screen that flies it to the clock sets `handled` (the
    // clock gains it when the flight lands); without one the clock gains it at once.
    static engine::ui::UiEvent<bool&>& PreLevelExtraTimeDue();
    // A Mini Clock tile was taken; its 30 s fly from the tile to the clock.
    static engine::ui::UiEvent<DragableObject*>& MiniClockTaken();

    // True when the level was lost to the clock, false when to the full holder; set before the
    // time-up popup opens and read by the continue.
    static bool IsTimeUp();
    static void IsTimeUp(bool value);
    // The placement of the next level start: "play_home", "play_next", "restart" or "replay"
    // (per engine; an alias binds to the same PerEngine value, never to this reference).
    struct Placement {
        std::string play = "play_home";
    };
    static inline std::string& playPlacement = engine::PerEngine<Placement>().play;
};
