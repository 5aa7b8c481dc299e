#include "game/level/play/runner/LevelEvents.h"

#include "engine/core/PerEngine.h"

namespace {
struct Events {
    engine::ui::UiEvent<bool&> levelStarted;
    engine::ui::UiEvent<> levelBegun;
    engine::ui::UiEvent<bool, engine::Vec3> starEarned;
    engine::ui::UiEvent<> starsRestored;
    engine::ui::UiEvent<bool&> preLevelExtraTimeDue;
    engine::ui::UiEvent<DragableObject*> miniClockTaken;
    bool isTimeUp = false;
};
Events& State() { return engine::PerEngine<Events>(); }
}  // namespace

engine::ui::UiEvent<bool&>& LevelEvents::LevelStarted() { return State().levelStarted; }
engine::ui::UiEvent<>& LevelEvents::LevelBegun() { return State().levelBegun; }
engine::ui::UiEvent<bool, engine::Vec3>& LevelEvents::StarEarned() { return State().starEarned; }
engine::ui::UiEvent<>& LevelEvents::StarsRestored() { return State().starsRestored; }
engine::ui::UiEvent<bool&>& LevelEvents::PreLevelExtraTimeDue() {
    return State().preLevelExtraTimeDue;
}
engine::ui::UiEvent<DragableObject*>& LevelEvents::MiniClockTaken() {
    return State().miniClockTaken;
}

bool LevelEvents::IsTimeUp() { return State().isTimeUp; }
void LevelEvents::IsTimeUp(bool value) { State().isTimeUp = value; }
