#pragma once
// The static vibration switch ("vibrate" in the settings store, the same key as the player's
// vibration switch: 1 on, 0 off, on when absent) and haptics that honour it.
namespace QorvexLibs::Vibrate {

// The haptic kinds of the platform's haptics.
enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

class VibrateManager {
public:
    static void SetIsViBrate(bool on);
    static bool GetIsVibrate();
    // With the switch on, plays the haptic through the platform's haptics (never a plain
    // vibration instead); with it off, nothing.
    static void Haptic(HapticTypes type);
};

}  // namespace QorvexLibs::Vibrate
