#include "game/events/mission_pass/MissionPassButton.h"

#include "engine/core/GameObject.h"

bool MissionPassButton::IsButtonActive() const { return gameObject().activeInHierarchy(); }
