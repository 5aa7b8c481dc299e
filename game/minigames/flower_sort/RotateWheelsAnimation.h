#pragma once
// The conveyor's wheels: each turns once every 5 s (the crossing time / 2.8), forever.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace MiniGames::M02FS {

class RotateWheelsAnimation : public engine::Behaviour {
public:
    void SetWheels(std::vector<engine::Ref<engine::RectTransform>> wheels) {
        _wheelsList = std::move(wheels);
    }
    void Init();
    float RotationTimePerRound() const { return _rotationTimePerRound; }

private:
    float _rotationTimePerRound = 14;
    std::vector<engine::Ref<engine::RectTransform>> _wheelsList;
};

}  // namespace MiniGames::M02FS
