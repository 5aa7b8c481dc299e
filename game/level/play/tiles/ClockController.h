#pragma once
// The level countdown. The level runner starts it with the level's time and steps it once per
// frame that the level is live, so a popup over the level stops it. It ticks over the last five
// seconds, raises the time-up popup at zero, stands still under Freeze, grows when time is added
// and, when the level is won, drains the time left into stars (one per started 30 s).
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/base/Hook.h"
#include "game/core/base/Singleton.h"

namespace engine::ui {
class Text;
class Image;
class Button;
}  // namespace engine::ui

class ClockController : public MonoSingleton<ClockController> {
public:
    static constexpr float kFreezeSeconds = 10;
    // The frost fade in and out (the scene's effect has no duration of its own here).
    static constexpr float kFreezeFadeSeconds = 0.5f;

    engine::Ref<engine::ui::Text> TimeText;
    engine::Ref<engine::ui::Image> FreezeImage;
    engine::Ref<engine::ui::Button> Freeze;

    // The in-level booster buttons redrawn at each start (their usability follows the clock's
    // freeze); connected by the game scene.
    static inline Hook<void()> RefreshBoosterButtons;

    void Awake() override;

    // Starts the countdown at `current` of `max` seconds; it holds for its first second.
    void Init(float current, float max);
    // One frame of the level: counts down by deltaTime.
    void _Update(float deltaTime);
    // Shows 00:00; the remaining time is kept.
    void _Reset();
    // Stops the countdown until the prepared time is added.
    void PrepareAddTime();
    // A bonus of `amount` seconds is on its way (flying to the clock); AddTime takes it off.
    void AnnounceTime(float amount);
    // The remaining time rises by amount over 1 s.
    void AddTime(float amount);
    void StartFreeze();
    void EndFreeze();
    // A level restored with no time left: time up without the runner's step.
    void RestoreTimeUp();
    // The level is won: the time left turns into stars.
    void OnClear();

    float RemainTime() const { return remainTime; }
    // The remaining time once the rise under way and the bonuses on their way have arrived: what
    // a saved level keeps, so that a save in the middle of a bonus does not lose it.
    float RemainTimeWithBonuses() const;
    void RemainTime(float value) { remainTime = value; }
    float MAXTime() const { return maxTime; }
    bool IsTimeUp() const { return isTimeUp; }
    bool IsFreeze() const { return isFreeze; }
    bool IsAnimating() const { return isAnimating; }

    // "mm:ss" of a time: minutes within the hour, the fraction of a second dropped.
    static std::string FormatTime(float seconds);

private:
    void Show(float seconds);
    void OnTimeUp();
    void SetOverlayAlpha(float alpha);
    engine::Routine DrainIntoStars();

    float remainTime = 0;
    float maxTime = 0;
    bool isAnimating = false;
    bool isTimeUp = false;
    bool isFreeze = false;
    float freezeTimeCounter = 0;
    bool isAddingTime = false;
    bool _endingFreeze = false;
    std::string _shown;
    engine::TweenHandle _overlayFade;
    engine::TweenHandle _addTween;
    float _addTarget = 0;  // where the running rise ends
    float _timeOnItsWay = 0;  // announced bonuses not yet added
};
