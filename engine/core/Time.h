#pragma once
// The engine clock. The frame loop samples it once per frame; everything else reads it here.
// Game time is scaled by timeScale; unscaled and real time are not.
#include <chrono>
#include <cstdint>

namespace engine {

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();          // scaled seconds since start
    static float unscaledTime();  // unscaled seconds since start
    static double realtimeSinceStartup();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float s);
    static int64_t frameCount();
};

// A monotonic stopwatch for measuring real intervals (never for game logic).
class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    void Restart() { start_ = std::chrono::steady_clock::now(); }
    double ElapsedSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
