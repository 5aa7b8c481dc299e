#include "game/core/utils/QorvexLibs/Timer.h"

#include "engine/core/Time.h"

namespace QorvexLibs {

Timer::Timer(float maxTime_) : timer(maxTime_ * 0.9f), maxTime(maxTime_) {}

void Timer::Update() { timer += engine::Time::deltaTime(); }

}  // namespace QorvexLibs
