#include "game/shop/dailyreward/DailyRewardUtilities.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/shop/dailyreward/DailyRewardConfig.h"

using engine::Log;
using engine::PlayerPrefs;

namespace MetaLayer::DailyReward {
namespace {
using K = DailyRewardConstant;

// 00:00 of the local day after `when`.
engine::DateTime NextMidnight(engine::DateTime when) {
    return engine::DateTime(when.Date().Ticks() + engine::TimeSpan::TicksPerDay,
                            engine::DateTimeKind::Local);
}
}  // namespace

int DailyRewardUtilities::GetDailyRewardCount() {
    return PlayerPrefs::GetInt(K::KeyUserDataDailyRewardClaimCount, 0);
}
void DailyRewardUtilities::SetDailyRewardCount(int n) {
    PlayerPrefs::SetInt(K::KeyUserDataDailyRewardClaimCount, n);
}
void DailyRewardUtilities::AddDailyRewardCount() {
    SetDailyRewardCount(GetDailyRewardCount() + 1);
    Log::Info("AddDailyRewardCount: ", GetDailyRewardCount());
}
void DailyRewardUtilities::ResetDailyRewardCount() { SetDailyRewardCount(0); }

void DailyRewardUtilities::SetFirstTimeShow() {
    TimeFromEventHelper::OnEventExecute(K::KeyUserDataFirstDayClaim);
}
void DailyRewardUtilities::ClearFirstTimeShowDailyReward() {
    if (PlayerPrefs::HasKey(K::KeyUserDataFirstDayClaim))
        PlayerPrefs::DeleteKey(K::KeyUserDataFirstDayClaim);
}
void DailyRewardUtilities::ClearLastTimeClaimDailyReward() {
    if (PlayerPrefs::HasKey(K::KeyUserDataLastTimeClaim))
        PlayerPrefs::DeleteKey(K::KeyUserDataLastTimeClaim);
}
std::optional<engine::DateTime> DailyRewardUtilities::GetLastTimeClaimDailyReward() {
    return TimeFromEventHelper::Recorded(K::KeyUserDataLastTimeClaim);
}

void DailyRewardUtilities::ResetData() {
    Log::Info("ResetData");
    ClearFirstTimeShowDailyReward();
    ResetDailyRewardCount();
    ClearLastTimeClaimDailyReward();
}

int DailyRewardUtilities::GetDisplayDay() {
    const bool allowed =
        TimeFromEventHelper::MeetConditionToExecuteNextEvent(K::KeyUserDataLastTimeClaim);
    return GetDailyRewardCount() + (allowed ? 1 : 0);
}

bool DailyRewardUtilities::IsAbleToShowDailyReward() {
    if (!PlayerPrefs::HasKey(K::KeyUserDataFirstDayClaim)) return true;
    auto last = GetLastTimeClaimDailyReward();
    if (!last) return true;
    const engine::DateTime now = TimeFromEventHelper::Now();
    Log::Info("DailyReward - time since the last claim: ", (now - *last).TotalSeconds(), " s");
    if (!(now > *last && now > NextMidnight(*last))) return false;
    const bool allowed =
        TimeFromEventHelper::MeetConditionToExecuteNextEvent(K::KeyUserDataLastTimeClaim, [] {
            Log::Info("Reset day");
            ResetData();
        });
    Log::Info("DailyReward - claim allowed: ", allowed ? "true" : "false");
    return allowed;
}

float DailyRewardUtilities::GetRemainingTimeToGetNextDailyReward() {
    auto last = GetLastTimeClaimDailyReward();
    if (!last) return 0;
    const engine::DateTime now = TimeFromEventHelper::Now();
    const engine::DateTime next = NextMidnight(*last);
    const double seconds = (next - now).TotalSeconds();
    if (seconds > 0) return static_cast<float>(seconds);
    if (now.Date() > next.Date()) ResetData();
    return 0;
}

void DailyRewardUtilities::SetDailyRewardData() {
    TimeFromEventHelper::OnEventExecute(K::KeyUserDataLastTimeClaim);
    if (PlayerPrefs::HasKey(K::KeyUserDataFirstDayClaim)) {
        AddDailyRewardCount();
    } else {
        SetDailyRewardCount(1);
        Log::Info("GetDailyRewardCount: ", GetDailyRewardCount());
        SetFirstTimeShow();
    }
}

std::string DailyRewardUtilities::GetTimeFormat(int seconds) {
    char text[48];
    const int days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60,
              secs = seconds % 60;
    if (days >= 1)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d", days, hours, minutes, secs);
    else if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
    else if (seconds >= 1)
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    else
        return "CLAIM REWARD";
    return text;
}

std::string DailyRewardUtilities::FormatTextTimer(float seconds, const std::string& prefix) {
    const std::string time = GetTimeFormat(static_cast<int>(seconds));
    return prefix.empty() ? time : prefix + " " + time;
}

std::string DailyRewardUtilities::DurationText(int minutes) {
    std::string out;
    const int days = minutes / 1440, hours = minutes / 60 % 24, mins = minutes % 60;
    if (days) out += std::to_string(days) + "d";
    if (hours) out += std::to_string(hours) + "h";
    if (mins) out += std::to_string(mins) + "m";
    return out;
}

void DailyRewardUtilities::SetAlpha(engine::ui::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

}  // namespace MetaLayer::DailyReward
