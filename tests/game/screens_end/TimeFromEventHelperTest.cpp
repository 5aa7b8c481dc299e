#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "support/EngineFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

class TimeGateTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        engine::DeviceClock::SetLocalOffsetMinutes(0);
        EngineFixture::TearDown();
    }
    // Records the event at `when`, then moves the device clock to `now`.
    void RecordAt(const std::string& key, DateTime when, DateTime now) {
        SetNow(when);
        TimeFromEventHelper::OnEventExecute(key);
        SetNow(now);
    }
};

TEST_F(TimeGateTest, StoresThePackedUtcTicksAsDecimalText) {
    SetNow(Utc(2025, 1, 1));
    TimeFromEventHelper::OnEventExecute("FreeCoin");
    EXPECT_EQ(engine::PlayerPrefs::GetString("FreeCoin"), "5250398882427387904");
    EXPECT_EQ(TimeFromEventHelper::GetDateTimeExecuteEvent("FreeCoin").Ticks(),
              638712864000000000LL);
}

TEST_F(TimeGateTest, AbsentKeysOpenEveryGateAndMeasureZero) {
    int skips = 0;
    EXPECT_TRUE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("special", 48));
    EXPECT_TRUE(
        TimeFromEventHelper::MeetConditionToExecuteNextEvent("dailyFree", [&] { ++skips; }));
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(TimeFromEventHelper::TimeFromEvent("special").Ticks(), 0);
    EXPECT_EQ(TimeFromEventHelper::TimeToNewDay("special").Ticks(), 0);
    // Nothing is recorded by asking.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("special"));
}

TEST_F(TimeGateTest, UnreadableRecordCountsAsAbsent) {
    engine::PlayerPrefs::SetString("FreeCoin", "not a time");
    EXPECT_TRUE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("FreeCoin", 6));
    EXPECT_TRUE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("FreeCoin"));
    EXPECT_EQ(TimeFromEventHelper::TimeFromEvent("FreeCoin").Ticks(), 0);
    EXPECT_EQ(TimeFromEventHelper::GetDateTimeExecuteEvent("FreeCoin").Ticks(), 0);
}

struct HoursCase {
    const char* name;
    TimeSpan elapsed;
    bool open;
};

class EveryNHours : public TimeGateTest, public testing::WithParamInterface<HoursCase> {};

TEST_P(EveryNHours, OpensAtExactlyNHours) {
    const DateTime recorded = Utc(2027, 3, 4, 10, 0, 0);
    RecordAt("FreeCoin", recorded, recorded + GetParam().elapsed);
    EXPECT_EQ(TimeFromEventHelper::MeetConditionToExecuteNextEvent("FreeCoin", 6), GetParam().open);
}

INSTANTIATE_TEST_SUITE_P(SixHours, EveryNHours,
                         testing::Values(HoursCase{"ZeroElapsed", TimeSpan(0), true},
                                         HoursCase{"OneSecondShort", TimeSpan(5, 59, 59), false},
                                         HoursCase{"Exactly", TimeSpan(6, 0, 0), true},
                                         HoursCase{"Later", TimeSpan(30, 0, 0), true},
                                         HoursCase{"ClockSetBack", TimeSpan(-2, 0, 0), false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DayCase {
    const char* name;
    DateTime recorded;
    DateTime now;
    bool open;
    bool skipped;
};

class CalendarDay : public TimeGateTest, public testing::WithParamInterface<DayCase> {};

TEST_P(CalendarDay, ComparesUtcDatesAndReportsSkippedDays) {
    RecordAt("dailyFree", GetParam().recorded, GetParam().now);
    int skips = 0;
    EXPECT_EQ(TimeFromEventHelper::MeetConditionToExecuteNextEvent("dailyFree", [&] { ++skips; }),
              GetParam().open);
    EXPECT_EQ(skips, GetParam().skipped ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarDay,
    testing::Values(
        DayCase{"SameDay", Utc(2027, 5, 1, 0, 1), Utc(2027, 5, 1, 23, 59), false, false},
        DayCase{"OneMinuteAfterMidnight", Utc(2027, 5, 1, 23, 59), Utc(2027, 5, 2, 0, 0), true,
                false},
        DayCase{"NewYearsDay", Utc(2026, 12, 31, 12), Utc(2027, 1, 1, 8), true, false},
        DayCase{"SecondOfJanuary", Utc(2026, 12, 31, 12), Utc(2027, 1, 2, 8), true, true},
        DayCase{"TwoYearsLater", Utc(2026, 12, 31, 12), Utc(2028, 1, 1, 8), true, true},
        DayCase{"RecordedInTheFuture", Utc(2027, 5, 3), Utc(2027, 5, 1), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeGateTest, TimeToNewDayEndsAtLocalMidnightOfTheRecordedUtcDate) {
    const DateTime at = Utc(2027, 6, 10, 10, 0, 0);
    RecordAt("VideoCoin", at, at);
    engine::DeviceClock::SetLocalOffsetMinutes(7 * 60);
    EXPECT_EQ(TimeFromEventHelper::TimeToNewDay("VideoCoin").Ticks(), TimeSpan(6, 59, 59).Ticks());
    engine::DeviceClock::SetLocalOffsetMinutes(-5 * 60);
    EXPECT_EQ(TimeFromEventHelper::TimeToNewDay("VideoCoin").Ticks(), TimeSpan(18, 59, 59).Ticks());
    // Past that moment the remaining time is negative.
    engine::DeviceClock::SetLocalOffsetMinutes(0);
    SetNow(Utc(2027, 6, 11, 1, 0, 0));
    EXPECT_LT(TimeFromEventHelper::TimeToNewDay("VideoCoin").Ticks(), 0);
}

TEST_F(TimeGateTest, TimeFromEventIsSignedAndSurvivesARestart) {
    RecordAt("special", Utc(2027, 2, 1, 12), Utc(2027, 2, 1, 15));
    EXPECT_EQ(TimeFromEventHelper::TimeFromEvent("special").Ticks(), TimeSpan(3, 0, 0).Ticks());
    engine::PlayerPrefs::Save();
    Restart();
    SetNow(Utc(2027, 2, 1, 11));
    EXPECT_EQ(TimeFromEventHelper::TimeFromEvent("special").Ticks(), -TimeSpan(1, 0, 0).Ticks());
}

}  // namespace
