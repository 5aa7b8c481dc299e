#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"

using engine::DateCulture;
using engine::DateStyles;
using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::DeviceClock;
using engine::TimeSpan;

namespace {

constexpr int64_t kTicks2020 = 637134336000000000LL;  // 2020-01-01 00:00

// Every test runs with a device clock and time zone of its own.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceClock::SetLocalOffsetMinutes(120);
        DeviceClock::SetSource([] { return DateTime(2020, 3, 5, 14, 7, 9, 123).ticks; });
    }
    void TearDown() override { DeviceClock::Reset(); }
};

struct CalendarCase {
    int y, mo, d, h, mi, s, ms;
    int64_t ticks;
    DayOfWeek dayOfWeek;
    int dayOfYear;
};

class DateTimeCalendar : public ::testing::TestWithParam<CalendarCase> {};

// Ticks, weekdays and days of the year as .NET gives them.
TEST_P(DateTimeCalendar, MatchesDotNetTicks) {
    const auto c = GetParam();
    DateTime d(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    EXPECT_EQ(d.ticks, c.ticks);
    EXPECT_EQ(d.kind, DateTimeKind::Unspecified);
    EXPECT_EQ(d.Year(), c.y);
    EXPECT_EQ(d.Month(), c.mo);
    EXPECT_EQ(d.Day(), c.d);
    EXPECT_EQ(d.Hour(), c.h);
    EXPECT_EQ(d.Minute(), c.mi);
    EXPECT_EQ(d.Second(), c.s);
    EXPECT_EQ(d.Millisecond(), c.ms);
    EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(d.Date(), DateTime(c.y, c.mo, c.d));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeCalendar,
    ::testing::Values(
        CalendarCase{2020, 1, 1, 0, 0, 0, 0, kTicks2020, DayOfWeek::Wednesday, 1},
        CalendarCase{1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        CalendarCase{2000, 2, 29, 0, 0, 0, 0, 630873792000000000LL, DayOfWeek::Tuesday, 60},
        CalendarCase{1999, 12, 31, 23, 59, 59, 999, 630822815999990000LL, DayOfWeek::Friday, 365},
        CalendarCase{9999, 12, 31, 23, 59, 59, 0, 3155378975990000000LL, DayOfWeek::Friday, 365},
        CalendarCase{2024, 3, 10, 8, 30, 0, 0, 638456562000000000LL, DayOfWeek::Sunday, 70},
        CalendarCase{2020, 3, 5, 14, 7, 9, 123, 637190140291230000LL, DayOfWeek::Thursday, 65},
        CalendarCase{1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1}));

TEST_F(DateTimeTest, InvalidPartsAreRefused) {
    EXPECT_FALSE(DateTime::TryCreate(2019, 2, 29));
    EXPECT_TRUE(DateTime::TryCreate(2020, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(1900, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(2020, 13, 1));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(10000, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(2020, 1, 1, 24, 0, 0));
    EXPECT_FALSE(DateTime::TryCreate(2020, 4, 31));
    EXPECT_EQ(DateTime(2019, 2, 29).ticks, 0) << "an invalid date is logged and is MinValue";
    EXPECT_EQ(DateTime::DaysInMonth(2020, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2021, 2), 28);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
}

struct MonthCase {
    DateTime from;
    int months;
    DateTime expected;
};

class DateTimeAddMonths : public ::testing::TestWithParam<MonthCase> {};

TEST_P(DateTimeAddMonths, CutsTheDayToTheMonth) {
    const auto c = GetParam();
    EXPECT_EQ(c.from.AddMonths(c.months).ToString("yyyy-MM-dd HH:mm:ss"),
              c.expected.ToString("yyyy-MM-dd HH:mm:ss"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeAddMonths,
    ::testing::Values(MonthCase{DateTime(2020, 1, 31), 1, DateTime(2020, 2, 29)},
                      MonthCase{DateTime(2019, 1, 31), 1, DateTime(2019, 2, 28)},
                      MonthCase{DateTime(2020, 3, 31, 10, 0, 0), -1,
                                DateTime(2020, 2, 29, 10, 0, 0)},
                      MonthCase{DateTime(2020, 12, 15), 1, DateTime(2021, 1, 15)},
                      MonthCase{DateTime(2020, 1, 15), -13, DateTime(2018, 12, 15)},
                      MonthCase{DateTime(2020, 1, 15), -12, DateTime(2019, 1, 15)},
                      MonthCase{DateTime(2020, 5, 31), 0, DateTime(2020, 5, 31)},
                      MonthCase{DateTime(2020, 5, 31), 25, DateTime(2022, 6, 30)}));

TEST_F(DateTimeTest, AddingKeepsKindAndRoundsToMilliseconds) {
    DateTime d(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(d.AddYears(1).Year(), 2021);
    EXPECT_EQ(DateTime(2020, 2, 29).AddYears(1), DateTime(2021, 2, 28));
    EXPECT_EQ(d.AddDays(1.5), DateTime(2020, 1, 2, 12, 0, 0));
    EXPECT_EQ(d.AddHours(-1), DateTime(2019, 12, 31, 23, 0, 0));
    EXPECT_EQ(d.AddMinutes(90).Hour(), 1);
    EXPECT_EQ(d.AddSeconds(1.0004).ticks - d.ticks, 10000000);
    EXPECT_EQ(d.AddSeconds(0.0005).ticks - d.ticks, 10000);  // half a millisecond rounds away
    EXPECT_EQ(d.AddMilliseconds(-0.4).ticks, d.ticks);
    EXPECT_EQ(d.AddTicks(7).ticks, d.ticks + 7);
    EXPECT_EQ((d + TimeSpan(1, 0, 0)).Hour(), 1);
    EXPECT_EQ(d.AddDays(1).kind, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue()) << "clamped, logged";
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
}

TEST_F(DateTimeTest, SubtractionGivesSpans) {
    TimeSpan s = DateTime(2020, 1, 2, 3, 4, 5, 600) - DateTime(2020, 1, 1);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 3);
    EXPECT_EQ(s.Minutes(), 4);
    EXPECT_EQ(s.Seconds(), 5);
    EXPECT_EQ(s.Milliseconds(), 600);
    EXPECT_DOUBLE_EQ(s.TotalHours(), 97445.6 / 3600);
    EXPECT_DOUBLE_EQ(s.TotalMinutes(), 97445.6 / 60);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), 97445.6);
    EXPECT_DOUBLE_EQ(s.TotalDays(), 97445.6 / 86400);
    TimeSpan n = -s;
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Hours(), -3);
    EXPECT_EQ(n.Seconds(), -5);
    EXPECT_EQ(n.Duration(), s);
    EXPECT_LT(n, s);
    // The kind does not take part in comparisons or differences, as in .NET.
    DateTime u(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc), l(2020, 1, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(u, l);
    EXPECT_EQ((u - l).ticks, 0);
    EXPECT_LT(DateTime(2020, 1, 1), DateTime(2020, 1, 2));
}

TEST(TimeSpanTest, FactoriesRoundToMilliseconds) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ticks, 15000000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.00049).ticks, 0);
    EXPECT_EQ(TimeSpan::FromMinutes(30).ticks, 30 * TimeSpan::TicksPerMinute);
    EXPECT_EQ(TimeSpan::FromHours(-1.5).ticks, -90 * TimeSpan::TicksPerMinute);
    EXPECT_EQ(TimeSpan::FromDays(7).Days(), 7);
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).ticks, 30000);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ticks,
              TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
                  4 * TimeSpan::TicksPerSecond + 5 * TimeSpan::TicksPerMillisecond);
}

struct SpanFormatCase {
    TimeSpan span;
    const char* format;
    const char* expected;
};

class TimeSpanFormat : public ::testing::TestWithParam<SpanFormatCase> {};

TEST_P(TimeSpanFormat, FormatsLikeDotNet) {
    const auto c = GetParam();
    EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeSpanFormat,
    ::testing::Values(
        SpanFormatCase{TimeSpan(1, 2, 3, 4, 500), "", "1.02:03:04.5000000"},
        SpanFormatCase{TimeSpan(0, 2, 3), "c", "00:02:03"},
        SpanFormatCase{-TimeSpan(0, 0, 1), "", "-00:00:01"},
        SpanFormatCase{TimeSpan(1, 2, 3, 4, 500), "g", "1:2:03:04.5"},
        SpanFormatCase{TimeSpan(0, 2, 3), "g", "0:02:03"},
        SpanFormatCase{TimeSpan(0, 2, 3), "G", "0:00:02:03.0000000"},
        SpanFormatCase{TimeSpan::FromSeconds(3723.456), "hh\\:mm\\:ss\\:fff", "01:02:03:456"},
        SpanFormatCase{TimeSpan(1, 1, 2, 3, 0), "hh\\:mm\\:ss", "01:02:03"},  // days not shown
        SpanFormatCase{TimeSpan::FromSeconds(125.9), "mm':'ss", "02:05"},
        SpanFormatCase{-TimeSpan::FromSeconds(125), "mm\\:ss", "02:05"},
        SpanFormatCase{TimeSpan(3, 4, 0, 0, 0), "%d", "3"},
        SpanFormatCase{TimeSpan(3, 4, 0, 0, 0), "dd\\.hh", "03.04"},
        SpanFormatCase{TimeSpan::FromSeconds(1.25), "s\\.FF", "1.25"},
        SpanFormatCase{TimeSpan::FromSeconds(1.2), "s\\.ff", "1.20"}));

// ---- packed form ----

struct BinaryCase {
    DateTime date;
    int offsetMinutes;
    int64_t packed;
};

class DateTimeBinary : public ::testing::TestWithParam<BinaryCase> {
protected:
    void TearDown() override { DeviceClock::Reset(); }
};

TEST_P(DateTimeBinary, PacksAndUnpacksLikeDotNet) {
    const auto c = GetParam();
    DeviceClock::SetLocalOffsetMinutes(c.offsetMinutes);
    EXPECT_EQ(c.date.ToBinary(), c.packed);
    DateTime back = DateTime::FromBinary(c.packed);
    EXPECT_EQ(back.ticks, c.date.ticks);
    EXPECT_EQ(back.kind, c.date.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeBinary,
    ::testing::Values(
        BinaryCase{DateTime(kTicks2020, DateTimeKind::Utc), 0, 0x48D78E4D8B7C0000LL},
        BinaryCase{DateTime(kTicks2020, DateTimeKind::Utc), 120, 5248820354427387904LL},
        BinaryCase{DateTime(kTicks2020), 120, kTicks2020},
        // A local time stores the UTC instant with bit 63: negative as decimal text.
        BinaryCase{DateTime(kTicks2020, DateTimeKind::Local), 120, -8586237772854775808LL},
        BinaryCase{DateTime(kTicks2020, DateTimeKind::Local), -300, -8586237520854775808LL},
        // Local MinValue east of Greenwich wraps below zero as .NET does.
        BinaryCase{DateTime(0, DateTimeKind::Local), 120, -4611686090427387904LL},
        BinaryCase{DateTime(), 0, 0}, BinaryCase{DateTime::MaxValue(), 0, DateTime::MaxTicks}));

TEST_F(DateTimeTest, FromBinaryRefusesTicksOutOfRange) {
    EXPECT_FALSE(DateTime::TryFromBinary(0x3FFFFFFFFFFFFFFFLL));
    EXPECT_EQ(DateTime::FromBinary(0x3FFFFFFFFFFFFFFFLL), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromBinary(0).kind, DateTimeKind::Unspecified);
    // Bits 62 and 63 both set: .NET's ambiguous-local marker still reads as local.
    auto both = DateTime::TryFromBinary(static_cast<int64_t>(0xC000000000000000ULL | 1000));
    ASSERT_TRUE(both);
    EXPECT_EQ(both->kind, DateTimeKind::Local);
}

TEST_F(DateTimeTest, PackedTextRoundTripsThroughDecimal) {
    DateTime expiry = DateTime::Now().AddMinutes(30);
    std::string stored = engine::Text::ToString(expiry.ToBinary());
    int64_t read = 0;
    ASSERT_TRUE(engine::Text::ParseLong(stored, read));
    EXPECT_EQ(stored.front(), '-');
    EXPECT_EQ(DateTime::FromBinary(read).ticks, expiry.ticks);
    EXPECT_EQ(DateTime::FromBinary(read).kind, DateTimeKind::Local);
}

// ---- zones and the clock ----

TEST_F(DateTimeTest, ConvertsWithTheDeviceOffset) {
    DateTime local(2020, 1, 1, 12, 0, 0, DateTimeKind::Local);
    DateTime utc = local.ToUniversalTime();
    EXPECT_EQ(utc.kind, DateTimeKind::Utc);
    EXPECT_EQ(utc.Hour(), 10);
    EXPECT_EQ(utc.ToLocalTime().Hour(), 12);
    EXPECT_EQ(utc.ToLocalTime().kind, DateTimeKind::Local);
    EXPECT_EQ(utc.ToUniversalTime().ticks, utc.ticks);
    EXPECT_EQ(local.ToLocalTime().ticks, local.ticks);
    // Unspecified: local for ToUniversalTime, UTC for ToLocalTime.
    DateTime u(2020, 1, 1, 12, 0, 0);
    EXPECT_EQ(u.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(u.ToLocalTime().Hour(), 14);
    // Saturates at the ends.
    EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime().ticks, 0);
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().ticks, DateTime::MaxTicks);
}

TEST_F(DateTimeTest, NowComesFromTheDeviceClock) {
    DateTime utc = DateTime::UtcNow();
    EXPECT_EQ(utc.kind, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2020-03-05 14:07:09.123");
    DateTime now = DateTime::Now();
    EXPECT_EQ(now.kind, DateTimeKind::Local);
    EXPECT_EQ(now.ToString("HH:mm:ss"), "16:07:09");
    DateTime today = DateTime::Today();
    EXPECT_EQ(today.kind, DateTimeKind::Local);
    EXPECT_EQ(today.ToString("yyyy-MM-dd HH:mm:ss"), "2020-03-05 00:00:00");

    DeviceClock::SetLocalOffsetMinutes(-15 * 60);
    EXPECT_EQ(DateTime::Today().ToString("yyyy-MM-dd"), "2020-03-04");
    int64_t t = kTicks2020;
    DeviceClock::SetSource([&t] { return t; });
    EXPECT_EQ(DateTime::UtcNow().ticks, kTicks2020);
    t += TimeSpan::TicksPerSecond;
    EXPECT_EQ(DateTime::UtcNow().ticks, kTicks2020 + TimeSpan::TicksPerSecond);
}

TEST(DeviceClockTest, DefaultsAreTheSystemClockAndZone) {
    DeviceClock::Reset();
    int64_t before =
        (std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1)) * 10 +
        DateTime::UnixEpochTicks;
    int64_t t = DeviceClock::UtcTicks();
    EXPECT_GE(t, before);
    EXPECT_LT(t - before, 60 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(DeviceClock::LocalOffsetMinutes(), DeviceClock::SystemLocalOffsetMinutes());
    DeviceClock::SetLocalOffsetMinutes(330);
    EXPECT_EQ(DeviceClock::LocalOffsetMinutes(), 330);
    DeviceClock::Reset();
    EXPECT_EQ(DeviceClock::LocalOffsetMinutes(), DeviceClock::SystemLocalOffsetMinutes());
}

TEST_F(DateTimeTest, UnixTime) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).kind, DateTimeKind::Utc);
    DateTime d(2020, 1, 1, 0, 0, 0, 123, DateTimeKind::Utc);
    EXPECT_EQ(d.ToUnixSeconds(), 1577836800);
    EXPECT_EQ(d.ToUnixMilliseconds(), 1577836800123);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1577836800123).ticks, d.ticks);
    // Local times are taken to UTC first.
    EXPECT_EQ(DateTime(2020, 1, 1, 2, 0, 0, DateTimeKind::Local).ToUnixSeconds(), 1577836800);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc).ToUnixSeconds(), -1);
}

// ---- formatting ----

struct FormatCase {
    const char* format;
    const char* expected;
};

class DateTimeFormat : public DateTimeTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(DateTimeFormat, GameCulture) {
    const auto c = GetParam();
    DateTime d(2020, 3, 5, 14, 7, 9, 123);
    EXPECT_EQ(d.ToString(c.format), c.expected) << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Custom, DateTimeFormat,
    ::testing::Values(
        FormatCase{"yyyy-MM-dd", "2020-03-05"}, FormatCase{"dd/MM/yyyy", "05/03/2020"},
        FormatCase{"MM/dd/yyyy HH:mm:ss", "03/05/2020 14:07:09"},
        FormatCase{"M/d/yyyy", "3/5/2020"}, FormatCase{"yyyyMMdd", "20200305"},
        FormatCase{"yyyy-MM-dd HH:mm:ss,fff", "2020-03-05 14:07:09,123"},
        FormatCase{"yyyy-MM-dd hh:mm:ss", "2020-03-05 02:07:09"},
        FormatCase{"hh:mm tt", "02:07 PM"}, FormatCase{"h:mm:ss t", "2:07:09 P"},
        FormatCase{"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "Thu, 05 Mar 2020 14:07:09 GMT"},
        FormatCase{"dddd d MMMM yy", "Thursday 5 March 20"}, FormatCase{"%d", "5"},
        FormatCase{"%M", "3"}, FormatCase{"%y", "20"}, FormatCase{"HH:mm:ss.FFF", "14:07:09.123"},
        FormatCase{"fffffff", "1230000"}, FormatCase{"FFFFFFF", "123"},
        FormatCase{"'Day' d \\a\\t H\"h\"", "Day 5 at 14h"}, FormatCase{"yyyyy", "02020"},
        FormatCase{"HH:mm:ss K", "14:07:09 "}));

INSTANTIATE_TEST_SUITE_P(
    Standard, DateTimeFormat,
    ::testing::Values(FormatCase{"d", "03/05/2020"}, FormatCase{"D", "03/05/2020 14:07:09"},
                      FormatCase{"G", "03/05/2020 2:07:09 PM"},
                      FormatCase{"", "03/05/2020 2:07:09 PM"},
                      FormatCase{"g", "03/05/2020 2:07 PM"}, FormatCase{"T", "2:07:09 PM"},
                      FormatCase{"t", "2:07 PM"}, FormatCase{"s", "2020-03-05T14:07:09"},
                      FormatCase{"R", "Thu, 05 Mar 2020 14:07:09 GMT"},
                      FormatCase{"u", "2020-03-05 14:07:09Z"},
                      FormatCase{"O", "2020-03-05T14:07:09.1230000"}, FormatCase{"M", "March 5"},
                      FormatCase{"Y", "March 2020"}));

TEST_F(DateTimeTest, FormatsTheKindAndTheInvariantCulture) {
    DateTime utc(2020, 3, 5, 14, 7, 9, 123, DateTimeKind::Utc);
    DateTime local(2020, 3, 5, 14, 7, 9, 123, DateTimeKind::Local);
    EXPECT_EQ(utc.ToString("O"), "2020-03-05T14:07:09.1230000Z");
    EXPECT_EQ(local.ToString("O"), "2020-03-05T14:07:09.1230000+02:00");
    EXPECT_EQ(local.ToString("zzz|zz|z"), "+02:00|+02|+2");
    EXPECT_EQ(utc.ToString("zzz"), "+00:00");
    EXPECT_EQ(local.ToString("U"), "03/05/2020 12:07:09 12:07:09 PM");
    EXPECT_EQ(utc.ToString("G", DateCulture::Invariant), "03/05/2020 14:07:09");
    EXPECT_EQ(utc.ToString("D", DateCulture::Invariant), "Thursday, 05 March 2020");
    EXPECT_EQ(utc.ToString("T", DateCulture::Invariant), "14:07:09");
    EXPECT_EQ(DateTime(2020, 1, 1, 0, 5, 0).ToString("h:mm tt"), "12:05 AM");
    EXPECT_EQ(DateTime(2020, 1, 1, 12, 5, 0).ToString("h:mm tt"), "12:05 PM");
    EXPECT_EQ(DateTime(2020, 1, 1, 0, 0, 0).ToString("HH:mm:ss.FFF"), "00:00:00");
    EXPECT_EQ(DateTime(2020, 3, 5).ToString("Q"), "03/05/2020 12:00:00 AM") << "bad letter: G";
}

TEST_F(DateTimeTest, ComposesWithTextFormat) {
    DateTime d(2020, 3, 5, 14, 7, 9);
    EXPECT_EQ(engine::Text::Format("Ad status: {0} [{1:HH:mm:ss}]", "Idle", d),
              "Ad status: Idle [14:07:09]");
    EXPECT_EQ(engine::Text::Format("{0:mm\\:ss}", TimeSpan::FromSeconds(65)), "01:05");
}

// ---- parsing ----

struct ParseCase {
    const char* text;
    const char* format;
    bool ok;
    const char* expected;  // "yyyy-MM-dd HH:mm:ss.fffffff" of the result
};

class DateTimeParseExact : public DateTimeTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(DateTimeParseExact, ReadsLikeParseExact) {
    const auto c = GetParam();
    DateTime d(5, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::TryParseExact(c.text, c.format, d), c.ok)
        << '"' << c.text << "\" as \"" << c.format << '"';
    if (c.ok) {
        EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), c.expected) << c.text;
        EXPECT_EQ(d.kind, DateTimeKind::Unspecified);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeParseExact,
    ::testing::Values(
        ParseCase{"2020-03-05", "yyyy-MM-dd", true, "2020-03-05 00:00:00.0000000"},
        ParseCase{"2020-3-5", "yyyy-MM-dd", false, ""},
        ParseCase{"2020-02-30", "yyyy-MM-dd", false, ""},
        ParseCase{"2020-03-05 ", "yyyy-MM-dd", false, ""},
        ParseCase{" 2020-03-05", "yyyy-MM-dd", false, ""},
        ParseCase{"20-03-05", "yyyy-MM-dd", false, ""},
        ParseCase{"3/5/2020", "M/d/yyyy", true, "2020-03-05 00:00:00.0000000"},
        ParseCase{"03/05/2020", "M/d/yyyy", true, "2020-03-05 00:00:00.0000000"},
        ParseCase{"12/31/2021", "M/d/yyyy", true, "2021-12-31 00:00:00.0000000"},
        ParseCase{"3/5/20", "M/d/yyyy", false, ""}, ParseCase{"3-5-2020", "M/d/yyyy", false, ""},
        ParseCase{"13/5/2020", "M/d/yyyy", false, ""},
        ParseCase{"05/03/2020", "dd/MM/yyyy", true, "2020-03-05 00:00:00.0000000"},
        ParseCase{"03/05/2020 14:07:09", "MM/dd/yyyy HH:mm:ss", true,
                  "2020-03-05 14:07:09.0000000"},
        ParseCase{"2020-03-05 14:07:09,123", "yyyy-MM-dd HH:mm:ss,fff", true,
                  "2020-03-05 14:07:09.1230000"},
        ParseCase{"2020-03-05 14:07:09,12", "yyyy-MM-dd HH:mm:ss,fff", false, ""},
        ParseCase{"2020-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss,fff", false, ""},
        ParseCase{"2020-03-05 14:07:09.5", "yyyy-MM-dd HH:mm:ss.FFF", true,
                  "2020-03-05 14:07:09.5000000"},
        // "hh" without "tt": a 12-hour clock in the morning (event dates from remote configuration).
        ParseCase{"2020-03-05 12:30:00", "yyyy-MM-dd hh:mm:ss", true,
                  "2020-03-05 00:30:00.0000000"},
        ParseCase{"2020-03-05 11:30:00", "yyyy-MM-dd hh:mm:ss", true,
                  "2020-03-05 11:30:00.0000000"},
        ParseCase{"2020-03-05 00:30:00", "yyyy-MM-dd hh:mm:ss", true,
                  "2020-03-05 00:30:00.0000000"},
        ParseCase{"2020-03-05 13:00:00", "yyyy-MM-dd hh:mm:ss", false, ""},
        ParseCase{"2020-03-05 24:00:00", "yyyy-MM-dd HH:mm:ss", false, ""},
        ParseCase{"3/5/2020 2:07:09 PM", "M/d/yyyy h:mm:ss tt", true,
                  "2020-03-05 14:07:09.0000000"},
        ParseCase{"3/5/2020 12:07:09 am", "M/d/yyyy h:mm:ss tt", true,
                  "2020-03-05 00:07:09.0000000"},
        ParseCase{"3/5/2020 12:07:09 PM", "M/d/yyyy h:mm:ss tt", true,
                  "2020-03-05 12:07:09.0000000"},
        ParseCase{"Thu, 05 Mar 2020 14:07:09 GMT", "R", true, "2020-03-05 14:07:09.0000000"},
        ParseCase{"Thu, 05 Mar 2020 14:07:09 GMT", "ddd, dd MMM yyyy HH:mm:ss 'GMT'", true,
                  "2020-03-05 14:07:09.0000000"},
        ParseCase{"thu, 05 mar 2020 14:07:09 GMT", "R", true, "2020-03-05 14:07:09.0000000"},
        ParseCase{"Fri, 05 Mar 2020 14:07:09 GMT", "R", false, ""},  // wrong weekday
        ParseCase{"Thu, 5 Mar 2020 14:07:09 GMT", "R", false, ""},
        ParseCase{"Thu, 05 Mar 2020 14:07:09 UTC", "R", false, ""},
        ParseCase{"Thursday, 05 March 2020", "dddd, dd MMMM yyyy", true,
                  "2020-03-05 00:00:00.0000000"},
        ParseCase{"May 5 2020", "MMM d yyyy", true, "2020-05-05 00:00:00.0000000"},
        ParseCase{"20200305", "yyyyMMdd", true, "2020-03-05 00:00:00.0000000"},
        ParseCase{"2020-03-05T14:07:09", "s", true, "2020-03-05 14:07:09.0000000"},
        ParseCase{"03/05/2020 2:07:09 PM", "G", true, "2020-03-05 14:07:09.0000000"},
        ParseCase{"5/3/20", "d/M/yy", true, "2020-03-05 00:00:00.0000000"},
        ParseCase{"5/3/45", "d/M/yy", true, "1945-03-05 00:00:00.0000000"},
        ParseCase{"", "yyyy", false, ""}, ParseCase{"2020", "", false, ""}));

TEST_F(DateTimeTest, ParseExactZonesAndStyles) {
    DateTime d;
    // Offsets are converted to local time (device offset +02:00), or UTC on request.
    ASSERT_TRUE(DateTime::TryParseExact("2020-03-05T14:07:09+01:00", "yyyy-MM-ddTHH:mm:sszzz", d));
    EXPECT_EQ(d.kind, DateTimeKind::Local);
    EXPECT_EQ(d.ToString("HH:mm:ss"), "15:07:09");
    ASSERT_TRUE(DateTime::TryParseExact("2020-03-05T14:07:09+01:00", "yyyy-MM-ddTHH:mm:sszzz", d,
                                        DateStyles::AdjustToUniversal));
    EXPECT_EQ(d.kind, DateTimeKind::Utc);
    EXPECT_EQ(d.ToString("HH:mm:ss"), "13:07:09");

    ASSERT_TRUE(DateTime::TryParseExact("2020-03-05T14:07:09.1230000Z", "O", d));
    EXPECT_EQ(d.kind, DateTimeKind::Local);
    EXPECT_EQ(d.ToString("HH:mm:ss.fff"), "16:07:09.123");
    ASSERT_TRUE(
        DateTime::TryParseExact("2020-03-05T14:07:09.1230000Z", "O", d, DateStyles::RoundtripKind));
    EXPECT_EQ(d.kind, DateTimeKind::Utc);
    EXPECT_EQ(d.ToString("HH:mm:ss.fff"), "14:07:09.123");
    ASSERT_TRUE(
        DateTime::TryParseExact("2020-03-05T14:07:09.1230000", "O", d, DateStyles::RoundtripKind));
    EXPECT_EQ(d.kind, DateTimeKind::Unspecified);

    // The HTTP date header: read as UTC (network time).
    ASSERT_TRUE(
        DateTime::TryParseExact("Thu, 05 Mar 2020 14:07:09 GMT", "R", d,
                                DateStyles::AssumeUniversal | DateStyles::AdjustToUniversal));
    EXPECT_EQ(d.kind, DateTimeKind::Utc);
    EXPECT_EQ(d.ticks, DateTime(2020, 3, 5, 14, 7, 9).ticks);
    ASSERT_TRUE(DateTime::TryParseExact("2020-03-05 14:00", "yyyy-MM-dd HH:mm", d,
                                        DateStyles::AssumeUniversal));
    EXPECT_EQ(d.kind, DateTimeKind::Local);
    EXPECT_EQ(d.Hour(), 16);
    ASSERT_TRUE(DateTime::TryParseExact("2020-03-05 14:00", "yyyy-MM-dd HH:mm", d,
                                        DateStyles::AssumeLocal));
    EXPECT_EQ(d.kind, DateTimeKind::Local);
    EXPECT_EQ(d.Hour(), 14);
    ASSERT_TRUE(DateTime::TryParseExact("2020-03-05 14:00", "yyyy-MM-dd HH:mm", d,
                                        DateStyles::AdjustToUniversal));
    EXPECT_EQ(d.kind, DateTimeKind::Utc);
    EXPECT_EQ(d.Hour(), 12);
}

TEST_F(DateTimeTest, ParseExactWithoutDateUsesToday) {
    DateTime d;
    ASSERT_TRUE(DateTime::TryParseExact("02:07:09 PM", "hh:mm:ss tt", d));
    EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss"), "2020-03-05 14:07:09");
}

TEST_F(DateTimeTest, FormatsRoundTripThroughParseExact) {
    const char* formats[] = {"yyyy-MM-dd HH:mm:ss,fff",
                             "MM/dd/yyyy HH:mm:ss",
                             "G",
                             "s",
                             "R",
                             "dd/MM/yyyy h:mm:ss tt",
                             "O",
                             "yyyyMMddHHmmssfff"};
    for (DateTime d : {DateTime(2020, 3, 5, 14, 7, 9, 123), DateTime(1, 1, 1),
                       DateTime(9999, 12, 31, 23, 59, 59, 999), DateTime(2024, 2, 29, 12, 0, 0)}) {
        for (const char* f : formats) {
            DateTime back;
            ASSERT_TRUE(DateTime::TryParseExact(d.ToString(f), f, back)) << d.ToString(f);
            bool keepsMillis = std::string_view(f) == "O" ||
                               std::string_view(f).find('f') != std::string_view::npos;
            EXPECT_EQ(back.ticks, keepsMillis
                                      ? d.ticks
                                      : d.ticks - d.Millisecond() * TimeSpan::TicksPerMillisecond)
                << f;
        }
    }
}

struct FreeParseCase {
    const char* text;
    bool ok;
    const char* expected;
    DateTimeKind kind;
};

class DateTimeParse : public DateTimeTest, public ::testing::WithParamInterface<FreeParseCase> {};

TEST_P(DateTimeParse, ReadsTheCommonForms) {
    const auto c = GetParam();
    DateTime d;
    EXPECT_EQ(DateTime::TryParse(c.text, d), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss.fff"), c.expected) << c.text;
        EXPECT_EQ(d.kind, c.kind) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeParse,
    ::testing::Values(
        FreeParseCase{"2020-03-05", true, "2020-03-05 00:00:00.000", DateTimeKind::Unspecified},
        FreeParseCase{"  2020-03-05\t", true, "2020-03-05 00:00:00.000", DateTimeKind::Unspecified},
        FreeParseCase{"2020-03-05T14:07:09", true, "2020-03-05 14:07:09.000",
                      DateTimeKind::Unspecified},
        FreeParseCase{"2020-03-05T14:07:09.5", true, "2020-03-05 14:07:09.500",
                      DateTimeKind::Unspecified},
        FreeParseCase{"2020-03-05T14:07:09Z", true, "2020-03-05 16:07:09.000", DateTimeKind::Local},
        FreeParseCase{"2020-03-05T14:07:09.1234567+05:30", true, "2020-03-05 10:37:09.123",
                      DateTimeKind::Local},
        FreeParseCase{"2020-03-05 14:07", true, "2020-03-05 14:07:00.000",
                      DateTimeKind::Unspecified},
        FreeParseCase{"3/5/2020 2:07:09 PM", true, "2020-03-05 14:07:09.000",
                      DateTimeKind::Unspecified},
        FreeParseCase{"03/05/2020 02:07:09 PM", true, "2020-03-05 14:07:09.000",
                      DateTimeKind::Unspecified},
        FreeParseCase{"03/05/2020 14:07:09", true, "2020-03-05 14:07:09.000",
                      DateTimeKind::Unspecified},
        FreeParseCase{"3/5/2020", true, "2020-03-05 00:00:00.000", DateTimeKind::Unspecified},
        FreeParseCase{"Thu, 05 Mar 2020 14:07:09 GMT", true, "2020-03-05 16:07:09.000",
                      DateTimeKind::Local},
        FreeParseCase{"garbage", false, "", DateTimeKind::Unspecified},
        FreeParseCase{"", false, "", DateTimeKind::Unspecified},
        FreeParseCase{"2020-13-05", false, "", DateTimeKind::Unspecified},
        FreeParseCase{"2/30/2020", false, "", DateTimeKind::Unspecified}));

TEST_F(DateTimeTest, ParseTakesStylesAndReadsTheDefaultText) {
    DateTime d;
    ASSERT_TRUE(DateTime::TryParse("2020-03-05T14:07:09Z", d, DateStyles::AdjustToUniversal));
    EXPECT_EQ(d.kind, DateTimeKind::Utc);
    EXPECT_EQ(d.Hour(), 14);
    // The game stores some dates in the culture's general form and reads them back (the merge mode's saves).
    DateTime original(2021, 11, 30, 23, 5, 1);
    ASSERT_TRUE(DateTime::TryParse(original.ToString(), d));
    EXPECT_EQ(d, original);
}

}  // namespace
