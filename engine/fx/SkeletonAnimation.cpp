#include "engine/fx/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    state_.SetData(std::move(data));
    state_.owner = gameObject().name();
}

void SkeletonAnimation::Awake() { state_.owner = gameObject().name(); }

void SkeletonAnimation::Update() { state_.Update(Time::deltaTime() * timeScale); }

}  // namespace engine
