#pragma once
// The conveyor belt's moving line: it runs from the start point's x to the end point's x in the
// items' crossing time, over and over, so the belt's pattern moves with the items.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace MiniGames::M02FS {

class FirstLineMove : public engine::Behaviour {
public:
    void Init();
    void ResetAll();
    const engine::TweenHandle& MoveTween() const { return _moveConveyorTween; }

private:
    engine::TweenHandle _moveConveyorTween;
};

}  // namespace MiniGames::M02FS
