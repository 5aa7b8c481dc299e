#include "game/minigames/linking/Ball.h"

#include "engine/core/GameObject.h"

void Ball::OnValidate() { defaultScale = transform().localScale(); }

void Ball::SetDropdownPos() { _dropDownPos = transform().position(); }
