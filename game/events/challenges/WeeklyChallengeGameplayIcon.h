#pragma once
// The weekly challenge's counter icon on the level screen; level play reads only where it
// shows on the screen (its transform's screen position).
#include "engine/core/Component.h"

class WeeklyChallengeGameplayIcon : public engine::Behaviour {};
