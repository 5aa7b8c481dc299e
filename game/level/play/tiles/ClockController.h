#pragma once
// The level countdown. The level runner starts it with the level's time and steps it once per
// frame that the level is live, so a popup over the level stops it. Freeze, added time, the
// last-seconds ticks, time up and the stars of a won level are not built yet.
#include <string>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine::ui {
class Text;
}

class ClockController : public MonoSingleton<ClockController> {
public:
    engine::Ref<engine::ui::Text> TimeText;

    // Starts the countdown at `current` of `max` seconds; it holds for its first second.
    void Init(float current, float max);
    // One frame of the level: counts down by deltaTime.
    void _Update(float deltaTime);
    // Shows 00:00; the remaining time is kept.
    void _Reset();
    // Stops the countdown until the prepared time is added.
    void PrepareAddTime();

    float RemainTime() const { return remainTime; }
    void RemainTime(float value) { remainTime = value; }
    float MAXTime() const { return maxTime; }
    bool IsTimeUp() const { return isTimeUp; }
    bool IsAnimating() const { return isAnimating; }

    // "mm:ss" of a time: minutes within the hour, the fraction of a second dropped.
    static std::string FormatTime(float seconds);

private:
    void Show(float seconds);

    float remainTime = 0;
    float maxTime = 0;
    bool isAnimating = false;
    bool isTimeUp = false;
    bool isAddingTime = false;
};
