#pragma once
// The piggy bank: won levels drop coins into it, up to 600; from 300 the player may break it and
// take every coin. The amount lives in the settings store only (the cloud save does not carry
// it).
#include <string>

class PiggyBankController {
public:
    static constexpr int MAX = 600;
    static constexpr int BreakThreshold = 300;
    static constexpr const char* PROGRESS = "PiggyBankProgress";
    // When its popup last showed with a breakable piggy bank (the home's once-a-day gate).
    static constexpr const char* AutoShowKey = "AutoShowPiggyBank";
    // Set by the home sequence while the popup opens as its first, so it opens without its
    // entry animation.
    static inline bool popupShouldShowWithoutAnim = false;

    static int GetPiggybankProgress();
    // Never beyond MAX.
    static void IncreaseProgress(int amount);
    static bool CanBreak();
    static bool IsFull();
    // Empties it.
    static void Reset();
    // "amount/600".
    static std::string ProgressText();
};
