#include "game/events/mission_pass/MissionPassGameEvent.h"

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/events/mission_pass/MissionPassButton.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"

bool MissionPassGameEvent::IsNotEnoughLevel() const {
    if (!_initialized) return false;
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    return config && !config->IsMatchLevelRequired(GameData::GetCurrentLevel());
}

void MissionPassGameEvent::SetActiveButtonMissionPass(bool on) {
    if (button) button->gameObject().SetActive(on);
}
