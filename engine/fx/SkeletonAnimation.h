#pragma once
// A 2D skeletal animation on an object, headless: no bones or pictures, only the timing of its
// animations and their events (see AnimationState.h). It advances in its Update, by the game's
// delta (scaled; stands still at time scale 0) times timeScale, so a disabled one stands still.
#include <memory>

#include "engine/core/Component.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/SkeletonData.h"

namespace engine {

class SkeletonAnimation : public Behaviour {
public:
    float timeScale = 1;

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return state_.data(); }
    engine::AnimationState& AnimationState() { return state_; }

    void Awake() override;
    void Update() override;

private:
    engine::AnimationState state_;
};

}  // namespace engine
