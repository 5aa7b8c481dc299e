#pragma once
// Dates and durations in the .NET model the game stores: a DateTime is a count of 100 ns ticks
// since 0001-01-01 00:00 plus a kind (Unspecified, Utc, Local); a TimeSpan is a signed tick
// count. The packed 64-bit form (ToBinary/FromBinary) is exactly .NET's.
//
// The current time comes from DeviceClock, which tests replace. Local time is UTC plus one fixed
// offset (DeviceClock::LocalOffsetMinutes; by default the system's offset at start-up): there
// are no daylight-saving changes inside a run.
//
// Formats are .NET's date and time format strings: custom ("yyyy-MM-dd", "dd/MM/yyyy",
// "M/d/yyyy", "yyyy-MM-dd HH:mm:ss,fff", "ddd, dd MMM yyyy HH:mm:ss 'GMT'", "HH:mm:ss", with
// d M y h H m s f F t z K, quoted literals, "\\c", "%c") and standard one-letter ones (d D t T f F
// g G M Y, and the culture-free O R s u U). The standard ones follow a culture: Game is the one
// the game installs at start-up (English, United States, short date "MM/dd/yyyy", long date
// "MM/dd/yyyy HH:mm:ss", long time "h:mm:ss tt", so G is "MM/dd/yyyy h:mm:ss tt"); Invariant is
// .NET's invariant culture (G is "MM/dd/yyyy HH:mm:ss"). Names are English.
//
// Nothing here throws: a value out of the valid range (0001-01-01 to 9999-12-31) is clamped to
// it with an error logged, and parsing answers false.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateCulture { Game, Invariant };

// .NET's DateTimeStyles that matter for parsing; combine with |.
enum class DateStyles : unsigned {
    None = 0,
    AssumeLocal = 1,        // a text without zone is local time
    AssumeUniversal = 2,    // a text without zone is UTC (the result is then local time...)
    AdjustToUniversal = 4,  // ...unless this asks for the result in UTC
    RoundtripKind = 8,      // "Z" gives a UTC result, no zone an unspecified one
};
constexpr DateStyles operator|(DateStyles a, DateStyles b) {
    return static_cast<DateStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(DateStyles s, DateStyles flag) {
    return (static_cast<unsigned>(s) & static_cast<unsigned>(flag)) != 0;
}

struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(int64_t t) : ticks(t) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }
    // Like the engine's runtime, these round to the nearest millisecond.
    static TimeSpan FromMilliseconds(double v);
    static TimeSpan FromSeconds(double v);
    static TimeSpan FromMinutes(double v);
    static TimeSpan FromHours(double v);
    static TimeSpan FromDays(double v);

    constexpr int64_t Ticks() const { return ticks; }
    // Components, truncated toward zero and carrying the sign of the span.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks / TicksPerMillisecond % 1000);
    }
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    constexpr TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    TimeSpan& operator+=(TimeSpan o) {
        ticks += o.ticks;
        return *this;
    }
    TimeSpan& operator-=(TimeSpan o) {
        ticks -= o.ticks;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // .NET TimeSpan formats: "" / "c" "[-][d.]hh:mm:ss[.fffffff]", "g" "[-][d:]h:mm:ss[.FFFFFFF]",
    // "G" "[-]d:hh:mm:ss.fffffff", or custom: d..dddddddd, h, hh, m, mm, s, ss, f.., F..,
    // 'literal', \c (so "hh\\:mm\\:ss" and "mm':'ss"). Custom parts are the absolute components.
    std::string ToString(std::string_view format = {}) const;
};

struct DateTime {
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000LL;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);
    // The date, or none when a part is out of range (month 13, February 30, hour 24 ...).
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime SpecifyKind(DateTime d, DateTimeKind k) { return DateTime(d.ticks, k); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // The device clock: UtcNow in UTC, Now and Today in local time.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000);
    }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
    DateTime AddTicks(int64_t value) const;
    // Like the engine's runtime, fractional amounts are rounded to the nearest millisecond.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar months and years; the day is cut to the length of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan s) const { return AddTicks(s.ticks); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.ticks); }
    // The kinds are ignored, as in .NET.
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks - o.ticks); }
    // Compares the instants' ticks only (the kinds are ignored, as in .NET).
    constexpr bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const {
        return ticks <=> o.ticks;
    }

    // .NET's packed form: ticks in bits 0-61, kind in bits 62-63 (Utc bit 62, Local bit 63). A
    // local time stores the UTC instant's ticks (wrapped below zero as .NET does).
    int64_t ToBinary() const;
    // The reverse; a value whose ticks are out of range gives none (FromBinary: MinValue, logged).
    static std::optional<DateTime> TryFromBinary(int64_t data);
    static DateTime FromBinary(int64_t data);

    // Utc stays; Local and Unspecified are taken as local time. The result is clamped to range.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;

    // Seconds (milliseconds) since 1970-01-01 00:00 UTC, rounded down; the date is first taken to
    // UTC as ToUniversalTime does.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;
    static DateTime FromUnixSeconds(int64_t seconds);            // Utc
    static DateTime FromUnixMilliseconds(int64_t milliseconds);  // Utc

    // Formatted with a .NET date format (see the top of this header); "" is "G".
    std::string ToString(std::string_view format = {},
                         DateCulture culture = DateCulture::Game) const;

    // The whole text in exactly `format` (as .NET ParseExact: "dd" needs two digits, "d" takes
    // one or two, "hh" is a 12-hour clock where "12" is hour 0 without "tt"). Without a zone in
    // the text the result is Unspecified unless `styles` say otherwise; a zone ("zzz", "K") gives
    // local time, or UTC with AdjustToUniversal. 'GMT' in "R" is only a literal, as in .NET.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& out,
                              DateStyles styles = DateStyles::None,
                              DateCulture culture = DateCulture::Game);
    // Common forms, surrounding white space allowed: ISO 8601 ("2020-01-02", "2020-01-02T03:04:05",
    // with ".fffffff", with "Z" or "+hh:mm"), "M/d/yyyy" with "h:mm[:ss] tt" or "H:mm[:ss]",
    // and RFC 1123 ("Thu, 02 Jan 2020 03:04:05 GMT", read as UTC).
    static bool TryParse(std::string_view text, DateTime& out,
                         DateStyles styles = DateStyles::None);
};

// The device's clock and time zone, replaceable by tests. Thread-safe.
class DeviceClock {
public:
    // utcTicks returns the current UTC time in DateTime ticks; an empty function restores the
    // system clock.
    static void SetSource(std::function<int64_t()> utcTicks);
    // Local time = UTC + minutes.
    static void SetLocalOffsetMinutes(int minutes);
    // System clock and the system's offset again.
    static void Reset();

    static int64_t UtcTicks();
    static int LocalOffsetMinutes();
    static int64_t LocalOffsetTicks() {
        return static_cast<int64_t>(LocalOffsetMinutes()) * TimeSpan::TicksPerMinute;
    }
    // The system's UTC offset now, in minutes (what the default offset is).
    static int SystemLocalOffsetMinutes();
};

}  // namespace engine
