/*
 * Reads and adjusts the clock of the current engine, looked up afresh through C() on each call.
 * With no current engine the readers return fixed fallbacks (0.02 for the fixed step, 1 for the
 * scale, otherwise 0) and the setters do nothing.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
Engine::Clock* C() { return Engine::HasCurrent() ? &Engine::Current().clock : nullptr; }
}  // namespace

float Time::deltaTime() { return C() ? C()->delta : 0; }
float Time::unscaledDeltaTime() { return C() ? C()->unscaledDelta : 0; }
float Time::time() { return C() ? static_cast<float>(C()->time) : 0; }
float Time::unscaledTime() { return C() ? static_cast<float>(C()->unscaledTime) : 0; }
double Time::realtimeSinceStartup() { return C() ? C()->realtime : 0; }
float Time::smoothDeltaTime() { return C() ? C()->smoothDelta : 0; }
float Time::fixedDeltaTime() { return C() ? C()->fixedDelta : 0.02f; }
void Time::SetFixedDeltaTime(float dt) {
    // A zero or negative step is ignored, keeping the previous one.
    if (C() && dt > 0) C()->fixedDelta = dt;
}
float Time::fixedTime() { return C() ? static_cast<float>(C()->fixedTime) : 0; }
float Time::timeScale() { return C() ? C()->timeScale : 1; }
void Time::SetTimeScale(float s) {
    if (C()) C()->timeScale = s < 0 ? 0 : s;
}
int64_t Time::frameCount() { return C() ? C()->frame : 0; }

}  // namespace engine
