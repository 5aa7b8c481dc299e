#include "game/screens/modes/StateSpecialWeek.h"

#include "game/events/tournament/SpecialWeekManager.h"

void StateSpecialWeek::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    if (SpecialWeekManager* manager = SpecialWeekManager::instance()) manager->OnEnter();
}

void StateSpecialWeek::OnExit(bool isAnim) {
    if (SpecialWeekManager* manager = SpecialWeekManager::instance()) manager->OnExit();
    GameState::OnExit(isAnim);
}

StateSpecialWeek* StateSpecialWeek::Create(engine::Transform* parent, int sortingOrder) {
    return CreateScreen<StateSpecialWeek>("SpecialWeek", parent, sortingOrder);
}
