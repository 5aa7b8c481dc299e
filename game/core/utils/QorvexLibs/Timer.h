#pragma once
// A frame-time interval timer. Call Update every frame; when IsReachLimitTime, do the periodic
// work and Reset. The first interval after construction is a tenth of maxTime; SetFull makes the
// next test true at once.
namespace QorvexLibs {

class Timer {
public:
    explicit Timer(float maxTime);

    // Grows by the frame's game time.
    void Update();
    bool IsReachLimitTime() const { return timer >= maxTime; }
    void Reset() { timer = 0; }
    void SetFull() { timer = maxTime; }

    float timer = 0;
    float maxTime = 0;
};

}  // namespace QorvexLibs
