#pragma once
// The combo bar over the holder: "X" and a multiplier that rises with every match made before
// the bar runs empty. Each match refills the bar, which then drains over a time that shortens as
// the multiplier grows; running empty falls back to X1. Its tweens carry one id so popups, ads
// and the background can pause and resume them without a reference to the bar.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/base/Singleton.h"

namespace engine::ui {
class Text;
}

class ComboBar : public MonoSingleton<ComboBar> {
public:
    static constexpr const char* ComboBarTweenID = "ComboBar";
    static constexpr const char* ComboBarDelayTweenID = "ComboBarDelay";
    static constexpr float progressMoveLimit = -3.38f;
    static constexpr const char* ComboTextPrefix = "X";

    engine::Ref<engine::ui::Text> ComboText;
    engine::Ref<engine::Transform> ComboProgressMoveablePart;
    int comboIndex = 1;

    // The current multiplier of the scene's bar (1 without one).
    static int ComboIndex();

    // Installs the ads layer's pause and resume of the bar (a full-screen ad holds it).
    void Awake() override;

    void IncreaseCombo();
    float GetComboDuration() const;
    void ResetCombo();
    // The closing count-down when the level is won.
    void OnLevelComplete();

    // These reach the scene's bar through the tween ids; without a bar they do nothing.
    static void PauseComboBar();
    // Plays the bar again `delay` s of real time later, if no popup is open by then.
    static void ResumeComboBarWithDelay(float delay = 3.0f);
    static void ResumeCombo();

    // The drain time for a multiplier.
    static float ComboDuration(int multiplier);

private:
    void ShowText(int value);
};
