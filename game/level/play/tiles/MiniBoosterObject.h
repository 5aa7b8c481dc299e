#pragma once
// On each mini-booster tile template: the tile's kind of mini booster, base scale and resting
// angles, taken by the tile when it is first spawned.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/level/play/tiles/MiniBoosterType.h"

namespace engine {
class GameObject;
}

class MiniBoosterObject : public engine::Behaviour {
public:
    engine::Vec3 OriginScale{1, 1, 1};
    engine::Vec3 OriginRotate{0, 180, 0};
    MiniBoosterType miniBoosterType = MiniBoosterType::Nope;
    // The effect the basket feature switches on.
    engine::Ref<engine::GameObject> Particle;
};
