#pragma once
// The conveyor belt's moving line.
//
// Not built yet: its endless move. Until it is, the belt stands still.
#include "engine/core/Component.h"

namespace MiniGames::M02FS {

class FirstLineMove : public engine::Behaviour {
public:
    void Init();
    void ResetAll() {}
};

}  // namespace MiniGames::M02FS
