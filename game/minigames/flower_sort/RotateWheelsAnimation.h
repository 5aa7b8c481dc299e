#pragma once
// The conveyor's wheels.
//
// Not built yet: their endless turns. Until they are, the wheels stand still.
#include "engine/core/Component.h"

namespace MiniGames::M02FS {

class RotateWheelsAnimation : public engine::Behaviour {
public:
    void Init();
};

}  // namespace MiniGames::M02FS
