#pragma once
// The calendar's stored state, (first claim, last claim, claim count), and the rules read off
// it: which day is shown, whether today's claim is due, and how long until the next one.
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace engine::ui {
class Graphic;
}

namespace MetaLayer::DailyReward {

class DailyRewardUtilities {
public:
    static int GetDailyRewardCount();
    static void SetDailyRewardCount(int n);
    static void AddDailyRewardCount();
    static void ResetDailyRewardCount();

    static void SetFirstTimeShow();
    static void ClearFirstTimeShowDailyReward();
    static void ClearLastTimeClaimDailyReward();
    static std::optional<engine::DateTime> GetLastTimeClaimDailyReward();
    static void ResetData();

    // The claim count, plus one when today's claim is allowed.
    static int GetDisplayDay();
    // Due without a first or last claim; else due once the calendar day after the last claim has
    // begun; a whole missed day clears the streak first (day 1 is due again).
    static bool IsAbleToShowDailyReward();
    // Seconds to 00:00 of the day after the last claim; 0 without one or once that has passed.
    static float GetRemainingTimeToGetNextDailyReward();
    // Records a claim now: the last claim, and the count (the first claim of a streak sets 1).
    static void SetDailyRewardData();

    // "dd:hh:mm:ss", "hh:mm:ss", "mm:ss", or "CLAIM REWARD" at 0.
    static std::string GetTimeFormat(int seconds);
    // GetTimeFormat of the whole seconds, after prefix and a blank when prefix is not empty.
    static std::string FormatTextTimer(float seconds, const std::string& prefix = "");
    // A duration in minutes as "1d2h30m", parts of 0 left out; "" for 0.
    static std::string DurationText(int minutes);
    // Keeps the graphic's colour and sets its alpha.
    static void SetAlpha(engine::ui::Graphic* graphic, float alpha);
};

}  // namespace MetaLayer::DailyReward
