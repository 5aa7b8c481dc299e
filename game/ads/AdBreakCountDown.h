#pragma once
// The on-screen "Ad will appear in {0}s" counter of the level canvas. Every half second of real
// time it asks whether an in-level (or merge-mode) interstitial may come and, once the remaining
// cool-down is 6 s or less and the device is online or an offline interstitial can stand in,
// slides in and counts down; otherwise it slides out.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/base/Singleton.h"

namespace engine::ui {
class Text;
}

class AdBreakCountDown : public MonoSingleton<AdBreakCountDown> {
public:
    // The merge mode's interstitial counter, seconds; grows while the merge mode is open.
    static float& IntersTimeCounterInMergeGame;  // per engine
    static constexpr float kCheckInterval = 0.5f;
    static constexpr float kShowBelowSeconds = 6.0f;
    static constexpr const char* kFormat = "Ad will appear in {0}s";

    static AdBreakCountDown* Instance() { return instance(); }

    engine::Vec2 shownAnchor{0, -200};
    engine::Vec2 hiddenAnchor{600, -200};

    // Puts the counter and both anchors at height y.
    void UpdateY(float y);
    // Slides to the hidden anchor (in 1 s when animated, else at once) and stops the countdown.
    void ResetAll(bool anim);

    bool IsCounting() const { return _counting; }
    std::string CurrentText() const;

    void Awake() override;
    void Update() override;

private:
    void Check();
    void SlideTo(engine::Vec2 target, float duration);

    engine::Ref<engine::ui::Text> _text;
    float _sinceCheck = 0;
    bool _counting = false;
};
