/*
 * Turns 64-bit counts of 100-nanosecond ticks into calendar dates, text, packed integers and Unix
 * times, and back. A date is the ticks since 0001-01-01 plus a kind, and the helpers at the top
 * split and join those ticks through cumulative day tables. Formatting expands a one-letter format
 * into a pattern and walks it; parsing walks a pattern over the text, gathers numbers in a state
 * record, then settles defaults, offset and kind in one last step. UTC and local conversions take
 * their offset from a process-wide clock behind a mutex, whose time source and offset can be
 * replaced.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// The low 62 bits of a packed date hold ticks and the top two hold the kind. MaxTicks lies below
// 2^62, so the two parts cannot overlap.
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr uint64_t kKindUtc = 0x4000000000000000ULL;
constexpr uint64_t kKindLocal = 0x8000000000000000ULL;
// 2^62, one past the largest value the tick bits can hold. ToBinary adds it to a negative count to
// wrap it into those bits, and TryFromBinary subtracts it again.
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;
// Length of the whole supported range in milliseconds. No valid addition can be that large, so
// AddScaled uses it as a bound before casting a double to an integer.
constexpr int64_t kMaxMillis = (DateTime::MaxTicks + 1) / TimeSpan::TicksPerMillisecond;

// Days before each month, with a thirteenth entry for the year's total. The extra entry lets
// days[m] - days[m - 1] give the length of any month from 1 to 12: for March, 90 - 59 = 31.
constexpr int kDaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Sunday comes first because the arrays are indexed by the numeric value of DayOfWeek, both when
// formatting and when checking a parsed weekday.
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbr[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
constexpr const char* kMonthAbbr[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool LeapYear(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// Days from 0001-01-01 to January 1 of year y, counting the leap days of the y - 1 full years
// before it. For 2001: 730000 + 500 - 20 + 5 = 730485.
int64_t DaysToYear(int y) {
    int64_t p = y - 1;
    return p * 365 + p / 4 - p / 100 + p / 400;
}

// Must pass before DateToTicks is called, because that function indexes the month table without a
// check of its own. The month is tested before the table is read here too.
bool ValidDate(int y, int m, int d) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) {
        return false;
    }
    const int* days = LeapYear(y) ? kDaysToMonth366 : kDaysToMonth365;
    return d <= days[m] - days[m - 1];
}

int64_t DateToTicks(int y, int m, int d) {
    const int* days = LeapYear(y) ? kDaysToMonth366 : kDaysToMonth365;
    return (DaysToYear(y) + days[m - 1] + d - 1) * kTicksPerDay;
}

// Second 60 is refused, so a leap second cannot be represented, and hour 24 is not accepted as
// midnight.
bool ValidTime(int h, int mi, int s, int ms) {
    return h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60 && ms >= 0 && ms < 1000;
}

int64_t TimeToTicks(int h, int mi, int s, int ms) {
    return h * TimeSpan::TicksPerHour + mi * TimeSpan::TicksPerMinute +
           s * TimeSpan::TicksPerSecond + ms * TimeSpan::TicksPerMillisecond;
}

// Calendar fields as people write them: month, day and dayOfYear all count from 1.
struct DateParts {
    int year, month, day, dayOfYear;
};

// .NET GetDatePart: 400-, 100-, 4- and 1-year cycles.
DateParts GetDateParts(int64_t ticks) {
    // Whole days since 0001-01-01. The steps below peel off 400-, 100-, 4- and 1-year blocks,
    // leaving in n the zero-based day within the year.
    int64_t n = ticks / kTicksPerDay;
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The fourth century of a cycle is one day longer than the other three, so the cycle's last
    // day divides to 4. For 2000-12-31, n is 146096 and 146096 / 36524 = 4; it belongs to century
    // 3.
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // Same correction for the last day of a leap year, day 1460 of its 4-year block: 1460 / 365 =
    // 4, though the day still belongs to year 3. Without it, December 31 would become January 1 of
    // the next year.
    if (y1 == 4) {
        y1 = 3;
    }
    DateParts p{};
    p.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    n -= y1 * 365;
    p.dayOfYear = static_cast<int>(n + 1);
    // The fourth year of a block is leap, except in block 24, which ends in a century year; that
    // one is leap only in the last century of the 400-year cycle. So 1900 is not leap and 2000 is.
    bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    int m = 1;
    // Ends by m = 12 at the latest, since n is below the year's total in days[12]. In a leap year
    // n = 59 passes 31 but not 60, giving month 2, and 59 - 31 + 1 gives day 29.
    while (n >= days[m]) {
        ++m;
    }
    p.month = m;
    p.day = static_cast<int>(n - days[m - 1] + 1);
    return p;
}

// Logs before clamping, with `what` naming the quantity in the message. Use Saturate where running
// past the ends is expected and should stay quiet.
int64_t ClampTicks(int64_t t, const char* what) {
    if (t < DateTime::MinTicks || t > DateTime::MaxTicks) {
        Log::Error("DateTime - ", what, " out of range: ", t);
        return std::clamp(t, DateTime::MinTicks, DateTime::MaxTicks);
    }
    return t;
}

// Silent clamp: conversions between UTC and local time saturate, as .NET's do.
int64_t Saturate(int64_t t) { return std::clamp(t, DateTime::MinTicks, DateTime::MaxTicks); }

// The width counts digits and leaves out the sign: Pad(5, 2) is "05" and Pad(-5, 2) is "-05".
// Longer numbers are never cut.
std::string Pad(int64_t v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) {
        s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    }
    if (v < 0) {
        s.insert(0, 1, '-');
    }
    return s;
}

// Length of the run of equal characters at pos, which is how "MM" and "MMMM" are told apart. pos
// must be inside f; the result is then at least 1, so the loops that advance by it make progress.
int RepeatCount(std::string_view f, size_t pos) {
    size_t i = pos;
    while (i < f.size() && f[i] == f[pos]) {
        ++i;
    }
    return static_cast<int>(i - pos);
}

// Reads a quoted literal starting at f[pos] (the quote); backslash escapes inside. Returns the
// length consumed.
size_t QuotedLiteral(std::string_view f, size_t pos, std::string& text) {
    char q = f[pos];
    size_t i = pos + 1;
    while (i < f.size() && f[i] != q) {
        // A backslash takes the next character as it is, so an escaped quote does not end the
        // literal. A backslash that is the last character of the format is kept as text.
        if (f[i] == '\\' && i + 1 < f.size()) {
            ++i;
        }
        text += f[i++];
    }
    // An unclosed literal runs to the end of the format and is accepted; the returned length then
    // has no closing quote to count.
    if (i < f.size()) {
        ++i;  // closing quote
    }
    return i - pos;
}

// Splits the absolute value so that the sign is written once: an offset of -330 minutes gives h =
// 5, m = 30 and "-05:30". Zero is written with a plus sign.
std::string OffsetText(int64_t offsetTicks, bool minutes, bool pad) {
    std::string s = offsetTicks < 0 ? "-" : "+";
    int64_t a = offsetTicks < 0 ? -offsetTicks : offsetTicks;
    int64_t h = a / TimeSpan::TicksPerHour, m = a / TimeSpan::TicksPerMinute % 60;
    s += pad ? Pad(h, 2) : std::to_string(h);
    if (minutes) {
        s += ":" + Pad(m, 2);
    }
    return s;
}

// Patterns behind the one-letter formats that depend on culture; each field is named after its
// letter. The instances below are filled by position, so the order of the fields must match their
// initializers.
struct Culture {
    const char* d;
    const char* D;
    const char* t;
    const char* T;
    const char* f;
    const char* F;
    const char* g;
    const char* G;
    const char* M;
    const char* Y;
};

// The game's culture (en-US, fixed at launch) and .NET's invariant culture.
constexpr Culture kGameCulture{
    "MM/dd/yyyy",         "MM/dd/yyyy HH:mm:ss",         "h:mm tt",
    "h:mm:ss tt",         "MM/dd/yyyy HH:mm:ss h:mm tt", "MM/dd/yyyy HH:mm:ss h:mm:ss tt",
    "MM/dd/yyyy h:mm tt", "MM/dd/yyyy h:mm:ss tt",       "MMMM d",
    "MMMM yyyy"};
constexpr Culture kInvariantCulture{
    "MM/dd/yyyy",       "dddd, dd MMMM yyyy",       "HH:mm",
    "HH:mm:ss",         "dddd, dd MMMM yyyy HH:mm", "dddd, dd MMMM yyyy HH:mm:ss",
    "MM/dd/yyyy HH:mm", "MM/dd/yyyy HH:mm:ss",      "MMMM dd",
    "yyyy MMMM"};

const Culture& CultureOf(DateCulture c) {
    return c == DateCulture::Invariant ? kInvariantCulture : kGameCulture;
}

// Expands a one-letter standard format; false when the letter is not one.
bool ExpandStandard(char c, const Culture& cu, std::string_view& pattern, bool& toUtc) {
    toUtc = false;
    switch (c) {
        case 'd': pattern = cu.d; return true;
        case 'D': pattern = cu.D; return true;
        case 't': pattern = cu.t; return true;
        case 'T': pattern = cu.T; return true;
        case 'f': pattern = cu.f; return true;
        case 'F': pattern = cu.F; return true;
        case 'g': pattern = cu.g; return true;
        case 'G': pattern = cu.G; return true;
        case 'm':
        case 'M': pattern = cu.M; return true;
        case 'y':
        case 'Y': pattern = cu.Y; return true;
        case 'o':
        case 'O': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"; return true;
        case 'r':
        case 'R': pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"; return true;
        case 's': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss"; return true;
        case 'u': pattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"; return true;
        case 'U':
            pattern = cu.F;
            toUtc = true;
            return true;
        default: return false;
    }
}

// Writes dt through a custom pattern, with `len` saying how many pattern characters each specifier
// consumed. The date is split once up front, because Year(), Month() and Day() each repeat the
// whole split. A one-letter pattern is read here as a custom specifier; ToString deals with
// standard letters first.
std::string FormatCustom(const DateTime& dt, std::string_view f) {
    std::string out;
    const DateParts p = GetDateParts(dt.ticks);
    const int hour = dt.Hour();
    size_t i = 0;
    while (i < f.size()) {
        char ch = f[i];
        int len = 1;
        switch (ch) {
            case 'h':
                len = RepeatCount(f, i);
                // On a 12-hour clock both hour 0 and hour 12 are shown as 12: 0 % 12 and 12 % 12
                // are 0, while 13 % 12 gives 1.
                out += Pad(hour % 12 == 0 ? 12 : hour % 12, len <= 1 ? 1 : 2);
                break;
            case 'H':
                len = RepeatCount(f, i);
                out += Pad(hour, len <= 1 ? 1 : 2);
                break;
            case 'm':
                len = RepeatCount(f, i);
                out += Pad(dt.Minute(), len <= 1 ? 1 : 2);
                break;
            case 's':
                len = RepeatCount(f, i);
                out += Pad(dt.Second(), len <= 1 ? 1 : 2);
                break;
            case 'f':
            case 'F': {
                len = RepeatCount(f, i);
                // A tick is the seventh decimal of a second, so at most seven digits exist; a
                // longer run is consumed whole but prints seven.
                int n = std::min(len, 7);
                int64_t frac = dt.ticks % TimeSpan::TicksPerSecond;
                // Drops the digits beyond the requested precision without rounding, so 0.9999999 s
                // under "fff" prints 999 and cannot carry into the seconds.
                for (int k = n; k < 7; ++k) {
                    frac /= 10;
                }
                std::string digits = Pad(frac, n);
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') {
                        digits.pop_back();
                    }
                    // When 'F' has no digits left to print, the decimal point already written goes
                    // too: "ss.FFF" gives "07" and not "07." for a whole second.
                    if (digits.empty() && !out.empty() && out.back() == '.') {
                        out.pop_back();
                    }
                }
                out += digits;
                break;
            }
            case 't':
                len = RepeatCount(f, i);
                out += len == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'd':
                len = RepeatCount(f, i);
                if (len <= 2) {
                    out += Pad(p.day, len);
                } else {
                    // DayOfWeek() works from the ticks, so the name agrees with the date by
                    // construction. Three letters give the short name, four or more the full one.
                    out += (len == 3 ? kDayAbbr : kDayNames)[static_cast<int>(dt.DayOfWeek())];
                }
                break;
            case 'M':
                len = RepeatCount(f, i);
                if (len <= 2) {
                    out += Pad(p.month, len);
                } else {
                    out += (len == 3 ? kMonthAbbr : kMonthNames)[p.month - 1];
                }
                break;
            case 'y':
                len = RepeatCount(f, i);
                // Up to two letters print the year within its century, so 2005 is "5" under "y"
                // and "05" under "yy". Longer runs print the full year, padded to the run's
                // length.
                out += len <= 2 ? Pad(p.year % 100, len) : Pad(p.year, len);
                break;
            case 'g':
                len = RepeatCount(f, i);
                out += "A.D.";
                break;
            case 'z': {
                len = RepeatCount(f, i);
                // An unspecified date is given the device's offset, as a local one is; 'K' below
                // writes nothing for it. For +5:30, "z" prints "+5", "zz" prints "+05" and "zzz"
                // prints "+05:30".
                int64_t off = dt.kind == DateTimeKind::Utc ? 0 : DeviceClock::LocalOffsetTicks();
                out += OffsetText(off, len >= 3, len >= 2);
                break;
            }
            case 'K':
                if (dt.kind == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (dt.kind == DateTimeKind::Local) {
                    out += OffsetText(DeviceClock::LocalOffsetTicks(), true, true);
                }
                break;
            case '\'':
            case '"': {
                std::string lit;
                len = static_cast<int>(QuotedLiteral(f, i, lit));
                out += lit;
                break;
            }
            case '%':
                // "%d": the next character alone is a custom specifier.
                if (i + 1 < f.size() && f[i + 1] != '%') {
                    // Recursing on a single character keeps it apart from its neighbours: in "%dd"
                    // the first d is a specifier by itself, and the second is then read as a new
                    // run.
                    out += FormatCustom(dt, f.substr(i + 1, 1));
                    len = 2;
                } else {
                    // A '%' at the end or before another '%' prints nothing, and the rest of the
                    // format is still written.
                    Log::Error("DateTime - bad format \"", f, "\"");
                }
                break;
            case '\\':
                if (i + 1 < f.size()) {
                    out += f[i + 1];
                    len = 2;
                }
                break;
            default: out += ch; break;
        }
        i += static_cast<size_t>(len);
    }
    return out;
}

// ---- parsing ----

struct ParseState {
    int year = -1, month = -1, day = -1;
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
    int dayOfWeek = -1;
    int timeMark = -1;  // 0 AM, 1 PM
    bool hour12 = false;
    bool twoDigitYear = false;
    bool hasOffset = false;
    // Set for a literal Z but not for "+00:00", though both mean offset 0. With RoundtripKind,
    // Finish returns a UTC date for the first and a local date for the second.
    bool zulu = false;
    int64_t offsetTicks = 0;
};

// Takes up to maxLen digits and fails if there are fewer than minLen. On failure neither pos nor
// value changes, which lets ReadOffset try for minutes and carry on without them. A minLen of 0
// succeeds on no digits and gives 0.
bool ReadDigits(std::string_view s, size_t& pos, int minLen, int maxLen, int& value) {
    int n = 0;
    int v = 0;
    while (n < maxLen && pos + static_cast<size_t>(n) < s.size() &&
           s[pos + static_cast<size_t>(n)] >= '0' && s[pos + static_cast<size_t>(n)] <= '9') {
        v = v * 10 + (s[pos + static_cast<size_t>(n)] - '0');
        ++n;
    }
    if (n < minLen) {
        return false;
    }
    pos += static_cast<size_t>(n);
    value = v;
    return true;
}

// Compares ASCII letters without regard to case and moves pos past the word only on a match, so
// callers can try several words in turn. pos must not exceed s.size(), since the subtraction below
// is unsigned.
bool MatchNoCase(std::string_view s, size_t& pos, std::string_view word) {
    if (s.size() - pos < word.size()) {
        return false;
    }
    for (size_t k = 0; k < word.size(); ++k) {
        char a = s[pos + k], b = word[k];
        if (a >= 'A' && a <= 'Z') {
            a = static_cast<char>(a - 'A' + 'a');
        }
        if (b >= 'A' && b <= 'Z') {
            b = static_cast<char>(b - 'A' + 'a');
        }
        if (a != b) {
            return false;
        }
    }
    pos += word.size();
    return true;
}

// Longest matching name wins (so "May" versus "March" is unambiguous).
int MatchName(std::string_view s, size_t& pos, const char* const* names, int count) {
    int best = -1;
    size_t bestEnd = pos;
    for (int k = 0; k < count; ++k) {
        size_t p = pos;
        if (MatchNoCase(s, p, names[k]) && p > bestEnd) {
            best = k;
            bestEnd = p;
        }
    }
    if (best >= 0) {
        pos = bestEnd;
    }
    return best;
}

bool ReadOffset(std::string_view s, size_t& pos, ParseState& st) {
    if (pos >= s.size() || (s[pos] != '+' && s[pos] != '-')) {
        return false;
    }
    bool negative = s[pos] == '-';
    ++pos;
    int h = 0, m = 0;
    if (!ReadDigits(s, pos, 1, 2, h)) {
        return false;
    }
    // Minutes may follow with or without a colon, or be absent: "+05:30", "+0530" and "+5" are all
    // read. After a colon the two digits are required.
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        if (!ReadDigits(s, pos, 2, 2, m)) {
            return false;
        }
    } else {
        if (!ReadDigits(s, pos, 2, 2, m)) {
            m = 0;
        }
    }
    // Up to two digits go to the hours, so "+530" is read as hour 53 and refused here instead of
    // being taken for 5:30.
    if (h > 14 || m > 59) {
        return false;
    }
    st.hasOffset = true;
    st.offsetTicks =
        (h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
    return true;
}

// Matches s against the pattern from pos on, filling st. It returns at the first mismatch with pos
// and st partly advanced, so callers must drop both on failure. Numbers are only collected here;
// whether they form a real date is decided in Finish.
bool ParseByFormat(std::string_view s, size_t& pos, std::string_view f, ParseState& st) {
    size_t i = 0;
    while (i < f.size()) {
        char ch = f[i];
        int len = 1;
        int v = 0;
        switch (ch) {
            case 'y':
                len = RepeatCount(f, i);
                // One "y" takes one or two digits; a longer run wants exactly that many, so "yyyy"
                // refuses a three-digit year.
                if (!ReadDigits(s, pos, len == 1 ? 1 : len, len == 1 ? 2 : len, v)) {
                    return false;
                }
                if (len <= 2) {
                    st.twoDigitYear = true;
                }
                st.year = v;
                break;
            case 'M':
                len = RepeatCount(f, i);
                if (len <= 2) {
                    // The run length is the minimum and 2 the maximum: "M" reads both "3" and
                    // "12", while "MM" needs "03".
                    if (!ReadDigits(s, pos, len, 2, v)) {
                        return false;
                    }
                    st.month = v;
                } else {
                    int k = MatchName(s, pos, len == 3 ? kMonthAbbr : kMonthNames, 12);
                    if (k < 0) {
                        return false;
                    }
                    st.month = k + 1;
                }
                break;
            case 'd':
                len = RepeatCount(f, i);
                if (len <= 2) {
                    if (!ReadDigits(s, pos, len, 2, v)) {
                        return false;
                    }
                    st.day = v;
                } else {
                    int k = MatchName(s, pos, len == 3 ? kDayAbbr : kDayNames, 7);
                    if (k < 0) {
                        return false;
                    }
                    // The weekday is kept only for a check in Finish once the date is known, as it
                    // may come before the date in the text.
                    st.dayOfWeek = k;
                }
                break;
            case 'h':
            case 'H':
                len = RepeatCount(f, i);
                if (!ReadDigits(s, pos, len == 1 ? 1 : 2, 2, v)) {
                    return false;
                }
                st.hour = v;
                if (ch == 'h') {
                    // Marks the hour as a 12-hour one, so that Finish can interpret 12 correctly
                    // even without an AM or PM mark.
                    st.hour12 = true;
                }
                break;
            case 'm':
                len = RepeatCount(f, i);
                if (!ReadDigits(s, pos, len == 1 ? 1 : 2, 2, v)) {
                    return false;
                }
                st.minute = v;
                break;
            case 's':
                len = RepeatCount(f, i);
                if (!ReadDigits(s, pos, len == 1 ? 1 : 2, 2, v)) {
                    return false;
                }
                st.second = v;
                break;
            case 'f':
            case 'F': {
                len = RepeatCount(f, i);
                if (len > 7) {
                    return false;
                }
                size_t start = pos;
                // 'f' needs as many digits as its run, while 'F' takes what is there, even
                // nothing. A point before 'F' is an ordinary literal and must still be present,
                // which is why TryParse lists forms both with and without a fraction.
                if (!ReadDigits(s, pos, ch == 'f' ? len : 0, len, v)) {
                    return false;
                }
                int n = static_cast<int>(pos - start);
                int64_t frac = v;
                // Scales by the digits actually read, not by the run length: ".5" under "FFFFFFF"
                // has n = 1 and becomes 5000000 ticks, half a second.
                for (int k = n; k < 7; ++k) {
                    frac *= 10;
                }
                st.fraction = frac;
                break;
            }
            case 't':
                len = RepeatCount(f, i);
                if (len == 1) {
                    if (MatchNoCase(s, pos, "A")) {
                        st.timeMark = 0;
                    } else if (MatchNoCase(s, pos, "P")) {
                        st.timeMark = 1;
                    } else {
                        return false;
                    }
                } else {
                    if (MatchNoCase(s, pos, "AM")) {
                        st.timeMark = 0;
                    } else if (MatchNoCase(s, pos, "PM")) {
                        st.timeMark = 1;
                    } else {
                        return false;
                    }
                }
                break;
            case 'z':
                len = RepeatCount(f, i);
                if (!ReadOffset(s, pos, st)) {
                    return false;
                }
                break;
            case 'K':
                // The zone is optional under 'K': with neither Z nor a sign at this point, nothing
                // is consumed and hasOffset stays false. 'z' above insists on an offset.
                if (pos < s.size() && (s[pos] == 'Z' || s[pos] == 'z')) {
                    ++pos;
                    st.hasOffset = true;
                    st.zulu = true;
                    st.offsetTicks = 0;
                } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
                    if (!ReadOffset(s, pos, st)) {
                        return false;
                    }
                }
                break;
            case 'g':
                len = RepeatCount(f, i);
                if (!MatchNoCase(s, pos, "A.D.") && !MatchNoCase(s, pos, "AD")) {
                    return false;
                }
                break;
            case '\'':
            case '"': {
                std::string lit;
                len = static_cast<int>(QuotedLiteral(f, i, lit));
                // Quoted text must match exactly, case included. pos moves only over characters
                // already matched, so it stays within s.size() and substr does not throw.
                if (s.substr(pos, lit.size()) != lit) {
                    return false;
                }
                pos += lit.size();
                break;
            }
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%') {
                    return false;
                }
                // The recursive call shares pos and st, so the single specifier continues where
                // the outer pattern stopped.
                if (!ParseByFormat(s, pos, f.substr(i + 1, 1), st)) {
                    return false;
                }
                len = 2;
                break;
            case '\\':
                if (i + 1 >= f.size()) {
                    return false;
                }
                if (pos >= s.size() || s[pos] != f[i + 1]) {
                    return false;
                }
                ++pos;
                len = 2;
                break;
            default:
                // Other characters, spaces and separators included, must match one for one; extra
                // blanks in the text are not skipped.
                if (pos >= s.size() || s[pos] != ch) {
                    return false;
                }
                ++pos;
                break;
        }
        i += static_cast<size_t>(len);
    }
    return true;
}

// The date and kind from what was read, following .NET's DateTimeStyles.
bool Finish(ParseState st, DateStyles styles, DateTime& out) {
    // A text with only a time of day gets today's date, taken in UTC when the text is assumed to
    // be UTC. If any part of the date was given, the missing parts become 1 instead: "March 2024"
    // is March 1.
    if (st.year < 0 && st.month < 0 && st.day < 0) {
        DateTime today =
            HasStyle(styles, DateStyles::AssumeUniversal) ? DateTime::UtcNow() : DateTime::Now();
        st.year = today.Year();
        st.month = today.Month();
        st.day = today.Day();
    }
    if (st.year < 0) {
        st.year = 1;
    }
    if (st.month < 0) {
        st.month = 1;
    }
    if (st.day < 0) {
        st.day = 1;
    }
    if (st.twoDigitYear && st.year < 100) {
        // Two-digit years fall between 1930 and 2029: 29 becomes 2029 and 30 becomes 1930.
        st.year += st.year + 2000 > 2029 ? 1900 : 2000;
    }
    // A 12-hour field without a mark counts as AM, so "12:30" is read as 00:30 and hour 13 is
    // refused.
    if (st.hour12 && st.timeMark < 0) {
        st.timeMark = 0;
    }
    if (st.timeMark == 0) {
        if (st.hour > 12) {
            return false;
        }
        if (st.hour == 12) {
            st.hour = 0;
        }
    } else if (st.timeMark == 1) {
        // PM leaves 12 as noon and lets 13 to 23 through unchanged; smaller hours move up by 12,
        // so 1 PM becomes 13.
        if (st.hour > 23) {
            return false;
        }
        if (st.hour < 12) {
            st.hour += 12;
        }
    }
    // Checked after the defaults and the 12-hour correction, and before DateToTicks uses the month
    // as an index.
    if (!ValidDate(st.year, st.month, st.day) || !ValidTime(st.hour, st.minute, st.second, 0)) {
        return false;
    }
    // The fraction is below one second, as at most seven digits are read, so the latest possible
    // sum is MaxTicks itself and the constructor does not clamp.
    int64_t ticks = DateToTicks(st.year, st.month, st.day) +
                    TimeToTicks(st.hour, st.minute, st.second, 0) + st.fraction;
    DateTime local(ticks);
    // Tested on the date as written, before any offset is applied, because the shift to UTC or
    // local time can move it to another day.
    if (st.dayOfWeek >= 0 && static_cast<int>(local.DayOfWeek()) != st.dayOfWeek) {
        return false;
    }

    const bool toUtc = HasStyle(styles, DateStyles::AdjustToUniversal);
    if (st.hasOffset) {
        // The written time is ahead of UTC by the offset, so the offset is subtracted: 12:00+02:00
        // is 10:00 UTC. Near either end of the range this can leave it, which counts as a failed
        // parse, not a clamp.
        int64_t utc = ticks - st.offsetTicks;
        if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) {
            return false;
        }
        if (toUtc || (st.zulu && HasStyle(styles, DateStyles::RoundtripKind))) {
            out = DateTime(utc, DateTimeKind::Utc);
        } else {
            out = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
        }
        return true;
    }
    // Without an offset in the text the styles decide how to read it, and AssumeUniversal wins if
    // AssumeLocal is set as well. With neither, the kind stays unspecified, except that
    // AdjustToUniversal treats the time as local and converts it.
    if (HasStyle(styles, DateStyles::AssumeUniversal)) {
        DateTime utc(ticks, DateTimeKind::Utc);
        out = toUtc ? utc : utc.ToLocalTime();
    } else if (HasStyle(styles, DateStyles::AssumeLocal)) {
        DateTime loc(ticks, DateTimeKind::Local);
        out = toUtc ? loc.ToUniversalTime() : loc;
    } else {
        out = toUtc ? DateTime(ticks, DateTimeKind::Local).ToUniversalTime()
                    : DateTime(ticks, DateTimeKind::Unspecified);
    }
    return true;
}

// Shared by TryParseExact and TryParse. `out` is written only on success, so TryParse can pass the
// same variable through many attempts.
bool ParseExactImpl(std::string_view text, std::string_view format, DateTime& out,
                    DateStyles styles, DateCulture culture, bool gmtIsUtc) {
    if (format.empty()) {
        return false;
    }
    std::string_view pattern = format;
    bool toUtc = false;
    // A single character is a standard format letter, and the culture matters in this case alone;
    // longer patterns use the same English names for both cultures. A custom specifier alone has
    // to be written as "%d".
    if (format.size() == 1 && !ExpandStandard(format[0], CultureOf(culture), pattern, toUtc)) {
        return false;
    }
    if (format.size() == 1 && (format[0] == 'o' || format[0] == 'O')) {
        pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'FFFFFFFK";  // the fraction may be short
    }
    ParseState st;
    size_t pos = 0;
    // The pattern must use up the whole text, so trailing characters are an error.
    if (!ParseByFormat(text, pos, pattern, st) || pos != text.size()) {
        return false;
    }
    // 'GMT' in the pattern is a mere literal and records no zone, so the caller says through this
    // flag that the time is UTC.
    if (gmtIsUtc && !st.hasOffset) {
        st.hasOffset = true;
        st.offsetTicks = 0;
    }
    return Finish(st, styles, out);
}

// ---- clock ----

struct ClockState {
    std::mutex mutex;
    std::function<int64_t()> source;
    int offsetMinutes = 0;
    bool offsetSet = false;
};

ClockState& Clock() {
    // Built on first use, so the clock also works when called during static initialization in
    // another source file; the language makes that first construction thread-safe.
    static ClockState s;
    return s;
}

int64_t SystemUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // system_clock counts from 1970, so the nanoseconds are cut to 100 ns ticks and moved onto the
    // 0001-01-01 scale.
    return DateTime::UnixEpochTicks +
           std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TimeSpan

namespace {
TimeSpan Interval(double value, double scale) {
    if (!std::isfinite(value)) {
        Log::Error("TimeSpan - not a finite value");
        return TimeSpan();
    }
    // Rounds to the nearest millisecond, halves away from zero, because the cast below drops the
    // decimals: 1.5 ms becomes 2.0 and gives 2, and 0.4 ms becomes 0.9 and gives 0. Finer
    // precision than a millisecond is therefore lost.
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // 2^63 ticks expressed in milliseconds. Larger values are caught before the cast, which is
    // undefined for a double that does not fit, and give the longest span with the same sign.
    constexpr double kLimit = 9.2233720368547758e18 / TimeSpan::TicksPerMillisecond;
    if (millis > kLimit || millis < -kLimit) {
        Log::Error("TimeSpan - value too large: ", value);
        return TimeSpan(millis > 0 ? INT64_MAX : INT64_MIN);
    }
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}
}  // namespace

// The parts are simply summed, so they need not stay within their usual ranges: 0 hours and 90
// minutes is an hour and a half.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
            seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

TimeSpan TimeSpan::FromMilliseconds(double v) { return Interval(v, 1); }
TimeSpan TimeSpan::FromSeconds(double v) { return Interval(v, 1000); }
TimeSpan TimeSpan::FromMinutes(double v) { return Interval(v, 60000); }
TimeSpan TimeSpan::FromHours(double v) { return Interval(v, 3600000); }
TimeSpan TimeSpan::FromDays(double v) { return Interval(v, 86400000); }

// .NET multiplies by the reciprocal; so do we, for the same last bit.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks) * (1.0 / TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks) * (1.0 / TicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks) * (1.0 / TicksPerMillisecond);
}

// Offers the fixed layouts "c", "g" and "G", and treats anything else as a custom pattern. For 1
// day 2:03:04.5, "c" gives 1.02:03:04.5000000, "g" gives 1:2:03:04.5 and "G" gives
// 1:02:03:04.5000000.
std::string TimeSpan::ToString(std::string_view format) const {
    // Components of the absolute value (the minimum span has no positive counterpart).
    uint64_t a = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const int64_t days = static_cast<int64_t>(a / TicksPerDay);
    const int hours = static_cast<int>(a / TicksPerHour % 24);
    const int minutes = static_cast<int>(a / TicksPerMinute % 60);
    const int seconds = static_cast<int>(a / TicksPerSecond % 60);
    const int64_t fraction = static_cast<int64_t>(a % TicksPerSecond);
    const std::string sign = ticks < 0 ? "-" : "";
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string s = sign;
        if (days) {
            s += std::to_string(days) + ".";
        }
        s += Pad(hours, 2) + ":" + Pad(minutes, 2) + ":" + Pad(seconds, 2);
        // The constant layout has either no fraction or all seven digits, with nothing in between.
        if (fraction) {
            s += "." + Pad(fraction, 7);
        }
        return s;
    }
    if (format == "g" || format == "G") {
        std::string s = sign;
        if (format == "G" || days) {
            s += std::to_string(days) + ":";
        }
        s += format == "G" ? Pad(hours, 2) : std::to_string(hours);
        s += ":" + Pad(minutes, 2) + ":" + Pad(seconds, 2);
        std::string f = Pad(fraction, 7);
        if (format == "g") {
            while (!f.empty() && f.back() == '0') {
                f.pop_back();
            }
        }
        if (!f.empty()) {
            s += "." + f;
        }
        return s;
    }
    // Custom patterns write components of the absolute value and no sign, so callers that can meet
    // negative spans must add it themselves.
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char ch = format[i];
        int len = 1;
        switch (ch) {
            case 'd':
                len = RepeatCount(format, i);
                out += Pad(days, std::min(len, 8));
                break;
            case 'h':
                len = RepeatCount(format, i);
                out += Pad(hours, len >= 2 ? 2 : 1);
                break;
            case 'm':
                len = RepeatCount(format, i);
                out += Pad(minutes, len >= 2 ? 2 : 1);
                break;
            case 's':
                len = RepeatCount(format, i);
                out += Pad(seconds, len >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                len = RepeatCount(format, i);
                int n = std::min(len, 7);
                int64_t frac = fraction;
                for (int k = n; k < 7; ++k) {
                    frac /= 10;
                }
                std::string digits = Pad(frac, n);
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') {
                        digits.pop_back();
                    }
                }
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                std::string lit;
                len = static_cast<int>(QuotedLiteral(format, i, lit));
                out += lit;
                break;
            }
            case '\\':
                if (i + 1 < format.size()) {
                    out += format[i + 1];
                    len = 2;
                }
                break;
            // Skipped by itself; the next character is then read as usual. Its use is to make a
            // one-letter pattern two characters long, so that "%t" is not taken for the constant
            // layout.
            case '%': break;
            default:
                // Separators such as ':' have to be quoted or escaped here, unlike in date
                // patterns. An unquoted one is still written, but logged.
                Log::Error("TimeSpan - format \"", format, "\": '", ch, "' is not a specifier");
                out += ch;
                break;
        }
        i += static_cast<size_t>(len);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// DateTime

DateTime::DateTime(int64_t t, DateTimeKind k) : ticks(ClampTicks(t, "ticks")), kind(k) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind k)
    : DateTime(year, month, day, 0, 0, 0, 0, k) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind k)
    : DateTime(year, month, day, hour, minute, second, 0, k) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind k)
    : kind(k) {
    // Delegates the checks to TryCreate; on failure the date becomes tick 0 but keeps the
    // requested kind.
    if (auto d = TryCreate(year, month, day, hour, minute, second, millisecond, k)) {
        ticks = d->ticks;
    } else {
        Log::Error("DateTime - invalid date ", year, "-", month, "-", day, " ", hour, ":", minute,
                   ":", second, ".", millisecond, "; using 0001-01-01");
        ticks = 0;
    }
}

// The quiet way to build a date from parts: impossible ones such as February 30 give nullopt with
// no log entry, while the constructor logs them.
std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond, DateTimeKind k) {
    if (!ValidDate(year, month, day) || !ValidTime(hour, minute, second, millisecond)) {
        return std::nullopt;
    }
    DateTime d;
    d.ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond);
    d.kind = k;
    return d;
}

bool DateTime::IsLeapYear(int year) { return LeapYear(year); }

int DateTime::DaysInMonth(int year, int month) {
    // An invalid month gives 0 instead of reading outside the table. The year is not checked.
    if (month < 1 || month > 12) {
        return 0;
    }
    const int* days = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime DateTime::UtcNow() {
    // A replaced clock source may return any number, so the value is clamped first; the
    // constructor would otherwise log on each call.
    return DateTime(Saturate(DeviceClock::UtcTicks()), DateTimeKind::Utc);
}
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return GetDateParts(ticks).year; }
int DateTime::Month() const { return GetDateParts(ticks).month; }
int DateTime::Day() const { return GetDateParts(ticks).day; }
int DateTime::DayOfYear() const { return GetDateParts(ticks).dayOfYear; }
engine::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, was a Monday, and Sunday is 0, hence the 1: (0 + 1) % 7 = 1.
    return static_cast<engine::DayOfWeek>((ticks / kTicksPerDay + 1) % 7);
}
DateTime DateTime::Date() const { return DateTime(ticks - ticks % kTicksPerDay, kind); }

DateTime DateTime::AddTicks(int64_t value) const {
    int64_t t;
    if (__builtin_add_overflow(ticks, value, &t)) {
        // After an overflow t holds a wrapped number. It is replaced by the extreme in the
        // direction of the addition, so that ClampTicks picks the correct end of the range.
        t = value < 0 ? INT64_MIN : INT64_MAX;
    }
    return DateTime(ClampTicks(t, "date after adding"), kind);
}

namespace {
// Common path of the AddXxx methods that take a double; scale is the unit in milliseconds. The
// amount is rounded to a whole millisecond, so AddSeconds(0.0004) adds nothing. A value that is
// not finite returns the date unchanged.
DateTime AddScaled(const DateTime& d, double value, int64_t scale) {
    if (!std::isfinite(value)) {
        Log::Error("DateTime - cannot add a value that is not finite");
        return d;
    }
    double m = value * static_cast<double>(scale) + (value >= 0 ? 0.5 : -0.5);
    // Bounds the amount before the cast and the multiplication, so neither can overflow. An amount
    // as long as the whole range goes straight to the end it points to, whatever the starting
    // date.
    if (m <= -static_cast<double>(kMaxMillis) || m >= static_cast<double>(kMaxMillis)) {
        Log::Error("DateTime - added value out of range: ", value);
        return DateTime(m < 0 ? DateTime::MinTicks : DateTime::MaxTicks, d.kind);
    }
    return d.AddTicks(static_cast<int64_t>(m) * TimeSpan::TicksPerMillisecond);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double v) const { return AddScaled(*this, v, 1); }
DateTime DateTime::AddSeconds(double v) const { return AddScaled(*this, v, 1000); }
DateTime DateTime::AddMinutes(double v) const { return AddScaled(*this, v, 60000); }
DateTime DateTime::AddHours(double v) const { return AddScaled(*this, v, 3600000); }
DateTime DateTime::AddDays(double v) const { return AddScaled(*this, v, 86400000); }

DateTime DateTime::AddMonths(int months) const {
    // 120000 months are 10000 years, more than the whole range; beyond that the result is known,
    // and the sums below stay well within int.
    if (months < -120000 || months > 120000) {
        Log::Error("DateTime - months out of range: ", months);
        return DateTime(months < 0 ? MinTicks : MaxTicks, kind);
    }
    DateParts p = GetDateParts(ticks);
    int y = p.year, m = p.month;
    int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Division truncates toward zero, so negative months need their own formula. January minus
        // 1 month: i = -1 gives month 12 + 0 and year -12 / 12 = -1, December of the year before.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) {
        Log::Error("DateTime - adding ", months, " months leaves the valid range");
        return DateTime(y < 1 ? MinTicks : MaxTicks, kind);
    }
    // Keeps the day where the target month has it and otherwise takes the month's last day:
    // January 31 plus one month is February 28 or 29. Adding the month back then does not restore
    // the 31st.
    int d = std::min(p.day, DaysInMonth(y, m));
    DateTime r;
    r.ticks = DateToTicks(y, m, d) + ticks % kTicksPerDay;
    r.kind = kind;
    return r;
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) {
        Log::Error("DateTime - years out of range: ", years);
        return DateTime(years < 0 ? MinTicks : MaxTicks, kind);
    }
    // The bounds above keep the product within the limit AddMonths accepts. February 29 moves to
    // the 28th in a year that is not leap.
    return AddMonths(years * 12);
}

// Packs ticks and kind into one integer that TryFromBinary reads back. Local dates are stored as
// UTC ticks, so they name the same instant when read on a device with another offset.
int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        int64_t stored = ticks - DeviceClock::LocalOffsetTicks();
        // Early dates east of UTC go below zero: 0001-01-01 00:00 at +2 h is -72000000000. Adding
        // 2^62 wraps this into the tick bits, far above any valid date, where the reader can
        // recognize it.
        if (stored < 0) {
            stored = kTicksCeiling + stored;
        }
        return static_cast<int64_t>(static_cast<uint64_t>(stored) | kKindLocal);
    }
    uint64_t k = kind == DateTimeKind::Utc ? kKindUtc : 0;
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | k);
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t data) {
    const uint64_t u = static_cast<uint64_t>(data);
    // The local bit is tested first, so a value with both kind bits set is read as local.
    if (u & kKindLocal) {
        int64_t t = static_cast<int64_t>(u & kTicksMask);
        // A count in the last day below 2^62 is a wrapped negative one, as real dates end well
        // before that. In the +2 h example it becomes -72000000000 again, and the offset brings it
        // back to 0.
        if (t > kTicksCeiling - kTicksPerDay) {
            t -= kTicksCeiling;
        }
        t += DeviceClock::LocalOffsetTicks();
        // Reading with a smaller offset than at writing can leave the time before 0001-01-01. A
        // day is added to keep the time of day: written at +2 h and read at +1 h, midnight becomes
        // 23:00 on 0001-01-01.
        if (t < 0) {
            t += kTicksPerDay;
        }
        if (t < MinTicks || t > MaxTicks) {
            return std::nullopt;
        }
        DateTime d;
        d.ticks = t;
        d.kind = DateTimeKind::Local;
        return d;
    }
    int64_t t = static_cast<int64_t>(u & kTicksMask);
    if (t > MaxTicks) {
        return std::nullopt;
    }
    DateTime d;
    d.ticks = t;
    d.kind = (u & kKindUtc) ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    return d;
}

DateTime DateTime::FromBinary(int64_t data) {
    if (auto d = TryFromBinary(data)) {
        return *d;
    }
    Log::Error("DateTime - packed value ", data, " is out of range; using 0001-01-01");
    return DateTime();
}

// An unspecified date is taken as local here, whereas ToLocalTime takes it as UTC. Calling either
// on such a date therefore shifts it, and the kind should be set first if that matters.
DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    DateTime d;
    d.ticks = Saturate(ticks - DeviceClock::LocalOffsetTicks());
    d.kind = DateTimeKind::Utc;
    return d;
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    DateTime d;
    // The offset comes from the device clock and takes no account of the date being converted, so
    // the same shift applies to a summer and a winter date.
    d.ticks = Saturate(ticks + DeviceClock::LocalOffsetTicks());
    d.kind = DateTimeKind::Local;
    return d;
}

int64_t DateTime::ToUnixSeconds() const {
    // Both counts are divided before subtracting, which rounds down for dates before 1970 too:
    // half a second before the epoch gives -1. Dividing the difference would truncate to 0.
    return ToUniversalTime().ticks / TimeSpan::TicksPerSecond -
           UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ToUniversalTime().ticks / TimeSpan::TicksPerMillisecond -
           UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(int64_t s) {
    constexpr int64_t lo = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t hi = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (s < lo || s > hi) {
        Log::Error("DateTime - unix seconds out of range: ", s);
    }
    // Clamping comes before the multiplication below, which could overflow for large inputs. The
    // bounds correspond to 0001-01-01 and the last whole second of 9999.
    s = std::clamp(s, lo, hi);
    return DateTime(UnixEpochTicks + s * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
    constexpr int64_t lo = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t hi = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (ms < lo || ms > hi) {
        Log::Error("DateTime - unix milliseconds out of range: ", ms);
    }
    ms = std::clamp(ms, lo, hi);
    return DateTime(UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format, DateCulture culture) const {
    if (format.empty()) {
        format = "G";
    }
    if (format.size() == 1) {
        std::string_view pattern;
        bool toUtc = false;
        if (!ExpandStandard(format[0], CultureOf(culture), pattern, toUtc)) {
            Log::Error("DateTime - \"", format, "\" is not a standard date format");
            // An unknown letter is logged and still yields readable text in the culture's general
            // format.
            return FormatCustom(*this, CultureOf(culture).G);
        }
        return FormatCustom(toUtc ? ToUniversalTime() : *this, pattern);
    }
    return FormatCustom(*this, format);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& out,
                             DateStyles styles, DateCulture culture) {
    return ParseExactImpl(text, format, out, styles, culture, false);
}

// Trims white space at both ends, then tries a fixed list of patterns until one matches the whole
// text. With slashes the month comes before the day, unless the year leads: "3/4/2024" is March 4.
bool DateTime::TryParse(std::string_view text, DateTime& out, DateStyles styles) {
    while (!text.empty() &&
           (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r'))) {
        text.remove_suffix(1);
    }
    static constexpr std::string_view kForms[] = {
        "yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK",
        "yyyy-MM-dd'T'HH:mm:ssK",
        "yyyy-MM-dd'T'HH:mmK",
        "yyyy-MM-dd HH:mm:ss.FFFFFFFK",
        "yyyy-MM-dd HH:mm:ssK",
        "yyyy-MM-dd HH:mmK",
        "yyyy-MM-dd",
        "M/d/yyyy h:mm:ss tt",
        "M/d/yyyy h:mm tt",
        "M/d/yyyy H:mm:ss",
        "M/d/yyyy H:mm",
        "M/d/yyyy",
        "yyyy/M/d H:mm:ss",
        "yyyy/M/d",
    };
    for (std::string_view f : kForms) {
        if (ParseExactImpl(text, f, out, styles, DateCulture::Invariant, false)) {
            return true;
        }
    }
    // The last attempt is the HTTP date style, with an English weekday that must agree with the
    // date. The final argument makes its GMT count as offset 0.
    return ParseExactImpl(text, "ddd, dd MMM yyyy HH:mm:ss 'GMT'", out, styles,
                          DateCulture::Invariant, true);
}

// ---------------------------------------------------------------------------------------------
// DeviceClock

void DeviceClock::SetSource(std::function<int64_t()> utcTicks) {
    std::lock_guard lock(Clock().mutex);
    Clock().source = std::move(utcTicks);
}

void DeviceClock::SetLocalOffsetMinutes(int minutes) {
    std::lock_guard lock(Clock().mutex);
    Clock().offsetMinutes = minutes;
    Clock().offsetSet = true;
}

void DeviceClock::Reset() {
    std::lock_guard lock(Clock().mutex);
    Clock().source = nullptr;
    // offsetMinutes keeps its old value, which is ignored while the flag is false.
    Clock().offsetSet = false;
}

int64_t DeviceClock::UtcTicks() {
    std::function<int64_t()> source;
    {
        std::lock_guard lock(Clock().mutex);
        // The function is copied under the lock and called outside it. A source that itself uses
        // DeviceClock would otherwise deadlock on the mutex, which is not recursive. A call
        // already under way may thus still use the old source after SetSource returns.
        source = Clock().source;
    }
    return source ? source() : SystemUtcTicks();
}

int DeviceClock::LocalOffsetMinutes() {
    {
        std::lock_guard lock(Clock().mutex);
        if (Clock().offsetSet) {
            return Clock().offsetMinutes;
        }
    }
    // Measured once, on the first call without a set offset, and then kept for the life of the
    // process. SystemLocalOffsetMinutes takes a new measurement on each call.
    static const int system = SystemLocalOffsetMinutes();
    return system;
}

int DeviceClock::SystemLocalOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The variant with a caller's buffer is used because localtime shares one between threads. If
    // the conversion fails, the device is treated as being on UTC.
    if (!localtime_r(&now, &local)) {
        return 0;
    }
    // tm_gmtoff is in seconds east of UTC and includes any daylight saving in force now: 19800
    // gives 330 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace engine
