/*
 * Checks number parsing, number formatting, rounding, composite formatting and the string helpers
 * of Text against fixed tables of inputs and results. Most tables feed a parameterised test: each
 * row is a small struct, and the test body runs once per row, printing the input when a number
 * check fails. Single tests cover what doesn't fit a table, such as integer width or negative
 * zero. The locale tests install a comma-decimal locale, run one shared set of checks and then put
 * the old locale back, since the locale is global to the process and would leak into later tests.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Text.h"

using engine::Text;

namespace {

// ---- parsing ----

struct IntCase {
    const char* text;
    bool ok;
    // Compared only when ok is true; failing rows put 0 here.
    int64_t value;
};

class TextParseInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(TextParseInt, ReadsLikeDotNet) {
    const auto c = GetParam();
    // No row expects -777, so finding it afterwards shows that nothing was written.
    int v = -777;
    EXPECT_EQ(Text::ParseInt(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) {
        EXPECT_EQ(v, c.value);
    } else {
        EXPECT_EQ(v, -777) << "out is untouched on failure";
    }
}

// Space around the number and one leading sign are accepted; a second sign, inner space, a point,
// a group comma or a hex prefix is not. 2147483648 is one past the int range and must fail rather
// than wrap to a negative number, and the twenty-digit row is too large even for 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextParseInt,
    ::testing::Values(IntCase{"42", true, 42}, IntCase{" 42 ", true, 42},
                      IntCase{"\t5\r\n", true, 5}, IntCase{"+7", true, 7}, IntCase{"-0", true, 0},
                      IntCase{"-15", true, -15}, IntCase{"007", true, 7},
                      IntCase{"2147483647", true, 2147483647},
                      IntCase{"-2147483648", true, -2147483648LL}, IntCase{"2147483648", false, 0},
                      IntCase{"-2147483649", false, 0}, IntCase{"", false, 0},
                      IntCase{"   ", false, 0}, IntCase{"-", false, 0}, IntCase{"+-1", false, 0},
                      IntCase{"1.0", false, 0}, IntCase{"1,000", false, 0},
                      IntCase{"0x10", false, 0}, IntCase{"1 2", false, 0}, IntCase{"12a", false, 0},
                      IntCase{"- 1", false, 0}, IntCase{"99999999999999999999", false, 0}));

TEST(TextTest, ParseLongCoversSixtyFourBits) {
    int64_t v = 0;
    EXPECT_TRUE(Text::ParseLong("9223372036854775807", v));
    EXPECT_EQ(v, std::numeric_limits<int64_t>::max());
    // The minimum's magnitude is one more than the maximum, so a parser that reads the digits as a
    // positive int64_t and negates them would overflow here.
    EXPECT_TRUE(Text::ParseLong(" -9223372036854775808 ", v));
    EXPECT_EQ(v, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(Text::ParseLong("9223372036854775808", v));
    EXPECT_TRUE(Text::ParseLong("-8586237772854775808", v));
    EXPECT_EQ(v, -8586237772854775808LL);
}

struct FloatCase {
    const char* text;
    bool ok;
    // Also the source of the expected float, which is this value narrowed.
    double value;
};

class TextParseDouble : public ::testing::TestWithParam<FloatCase> {};

TEST_P(TextParseDouble, ReadsLikeDotNet) {
    const auto c = GetParam();
    double d = -777;
    EXPECT_EQ(Text::ParseDouble(c.text, d), c.ok) << '"' << c.text << '"';
    if (c.ok) {
        EXPECT_EQ(d, c.value) << '"' << c.text << '"';
    }
    float f = -777;
    // 3.5e38 lies just above the largest float, about 3.4028e38. So 1e300 must parse as a double
    // and fail as a float, from the same row.
    EXPECT_EQ(Text::ParseFloat(c.text, f), c.ok && std::fabs(c.value) < 3.5e38)
        << '"' << c.text << '"';
    // The range check also guards the cast below: converting a double beyond float's range is
    // undefined.
    if (c.ok && std::fabs(c.value) < 3.5e38) {
        EXPECT_EQ(f, static_cast<float>(c.value));
    }
}

// A number too small to hold becomes 0 ("1e-400"), while one too large fails ("1e309"). Digits may
// be missing on one side of the point but not on both, and a group comma needs a digit before it.
// "0x1p3" and "1.5f" are refused, though C's strtod would read the first whole and the second up
// to the f.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextParseDouble,
    ::testing::Values(
        FloatCase{"1.5", true, 1.5}, FloatCase{" -2.25 ", true, -2.25}, FloatCase{"0.1", true, 0.1},
        FloatCase{"+3", true, 3}, FloatCase{"1e3", true, 1000}, FloatCase{"1E-2", true, 0.01},
        FloatCase{"2.5e+2", true, 250}, FloatCase{".5", true, 0.5}, FloatCase{"5.", true, 5},
        FloatCase{"1,234.5", true, 1234.5},
        // en-US reads "," as a group separator: "1,5" is fifteen, never 1.5.
        FloatCase{"1,5", true, 15}, FloatCase{"1e-400", true, 0}, FloatCase{"1e300", true, 1e300},
        FloatCase{"1e309", false, 0}, FloatCase{",5", false, 0}, FloatCase{"1.2.3", false, 0},
        FloatCase{"1e", false, 0}, FloatCase{"e5", false, 0}, FloatCase{".", false, 0},
        FloatCase{"", false, 0}, FloatCase{"abc", false, 0}, FloatCase{"1.5f", false, 0},
        FloatCase{"0x1p3", false, 0}, FloatCase{"1 .5", false, 0}, FloatCase{"1.5e3.0", false, 0}));

TEST(TextTest, ParseFloatSpecialsAndRange) {
    float f = 0;
    EXPECT_TRUE(Text::ParseFloat("Infinity", f));
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(Text::ParseFloat("-Infinity", f));
    EXPECT_EQ(f, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(Text::ParseFloat("NaN", f));
    EXPECT_TRUE(std::isnan(f));
    EXPECT_TRUE(Text::ParseFloat("3.4028235e38", f));
    EXPECT_EQ(f, std::numeric_limits<float>::max());
    // 1e39 overflows a float and is refused, unlike the spelled-out "Infinity" above.
    EXPECT_FALSE(Text::ParseFloat("1e39", f));
    EXPECT_TRUE(Text::ParseFloat("1e-50", f));
    EXPECT_EQ(f, 0.0f);
    double d = 1;
    EXPECT_TRUE(Text::ParseDouble("-0", d));
    // -0.0 == 0.0 is true, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(d));
}

// ---- formatting ----

struct FormatCase {
    double value;
    const char* format;
    const char* expected;
};

class TextFormatDouble : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatDouble, FormatsLikeTheEngineRuntime) {
    const auto c = GetParam();
    EXPECT_EQ(Text::ToString(c.value, c.format), c.expected)
        << c.value << " with \"" << c.format << '"';
}

// Ties round away from zero, on the decimal digits rather than the stored binary value: 2.675 is
// held as slightly less, yet F2 gives 2.68. A result that rounds to zero loses its minus (-0.04 as
// F1 is "0.0"). N and F default to two decimals and "e" to six. G changes to an exponent once the
// precision can't cover the whole part: 1234.5 has four whole digits, so G3 gives 1.23E+03 and G5
// gives 1234.5. E writes at least three exponent digits, G at least two.
INSTANTIATE_TEST_SUITE_P(
    Standard, TextFormatDouble,
    ::testing::Values(
        FormatCase{1234.5678, "N0", "1,235"}, FormatCase{1234.5678, "N1", "1,234.6"},
        FormatCase{1234.5678, "N2", "1,234.57"}, FormatCase{1234.5678, "N", "1,234.57"},
        FormatCase{-1234567.891, "N2", "-1,234,567.89"}, FormatCase{999.5, "N0", "1,000"},
        FormatCase{0.5, "N0", "1"}, FormatCase{12, "N2", "12.00"},
        FormatCase{1234.5678, "F0", "1235"}, FormatCase{1234.5678, "F1", "1234.6"},
        FormatCase{1234.5678, "F2", "1234.57"}, FormatCase{1234.5678, "F", "1234.57"},
        FormatCase{2.5, "F0", "3"}, FormatCase{-2.5, "F0", "-3"}, FormatCase{2.675, "F2", "2.68"},
        FormatCase{0.125, "F2", "0.13"}, FormatCase{-0.04, "F1", "0.0"},
        FormatCase{-0.2, "F0", "0"}, FormatCase{0.000123, "F6", "0.000123"},
        FormatCase{1.23456789, "F6", "1.234568"}, FormatCase{1e20, "F0", "100000000000000000000"},
        FormatCase{0, "F2", "0.00"}, FormatCase{1234.5, "E2", "1.23E+003"},
        FormatCase{1234.5, "e", "1.234500e+003"}, FormatCase{0.00012, "E1", "1.2E-004"},
        FormatCase{0, "E0", "0E+000"}, FormatCase{0.1234, "P", "12.34%"},
        FormatCase{0.5, "P0", "50%"}, FormatCase{-0.12345, "P1", "-12.3%"},
        FormatCase{1234.5, "G3", "1.23E+03"}, FormatCase{1234.5, "G5", "1234.5"},
        FormatCase{0.000012345, "G3", "1.23E-05"}, FormatCase{0.1, "G17", "0.10000000000000001"},
        FormatCase{1.5, "R", "1.5"}));

// With no precision the shortest digits that identify the double are used, so 0.1 + 0.2 shows its
// full tail. The rows pin both changes to exponent form: 1e14 is plain and 1e15 is not, 0.0001 is
// plain and 0.00001 is not. Infinity and NaN ignore the format.
INSTANTIATE_TEST_SUITE_P(
    Shortest, TextFormatDouble,
    ::testing::Values(FormatCase{1.5, "", "1.5"}, FormatCase{2, "", "2"}, FormatCase{-2, "G", "-2"},
                      FormatCase{0, "", "0"}, FormatCase{-0.0, "", "0"}, FormatCase{0.1, "", "0.1"},
                      FormatCase{0.1 + 0.2, "", "0.30000000000000004"},
                      FormatCase{123456789, "", "123456789"},
                      FormatCase{1e14, "", "100000000000000"}, FormatCase{1e15, "", "1E+15"},
                      FormatCase{0.0001, "", "0.0001"}, FormatCase{0.00001, "", "1E-05"},
                      FormatCase{1.7976931348623157e308, "", "1.7976931348623157E+308"},
                      FormatCase{std::numeric_limits<double>::infinity(), "", "Infinity"},
                      FormatCase{-std::numeric_limits<double>::infinity(), "F2", "-Infinity"},
                      FormatCase{std::numeric_limits<double>::quiet_NaN(), "N0", "NaN"}));

INSTANTIATE_TEST_SUITE_P(
    Custom, TextFormatDouble,
    ::testing::Values(
        FormatCase{16.6667, "0.0", "16.7"}, FormatCase{0, "0.0", "0.0"},
        FormatCase{-0.04, "0.0", "0.0"}, FormatCase{-1.25, "0.0", "-1.3"},
        FormatCase{59.5, "0.", "60"}, FormatCase{1.4, "0.", "1"}, FormatCase{5, "00", "05"},
        FormatCase{123, "00", "123"}, FormatCase{7, "000", "007"},
        FormatCase{1234.5, "0.00", "1234.50"}, FormatCase{3.14159, "00.00", "03.14"},
        FormatCase{1234567.891, "#,##0", "1,234,568"},
        FormatCase{1234567.891, "#,##0.00", "1,234,567.89"}, FormatCase{999, "#,##0", "999"},
        FormatCase{0, "#,##0", "0"}, FormatCase{1234567, "#,#", "1,234,567"},
        FormatCase{1.5, "0.##", "1.5"}, FormatCase{2, "0.##", "2"},
        FormatCase{1.005, "0.00", "1.01"}, FormatCase{0, "#", ""}, FormatCase{0.25, "0%", "25%"},
        FormatCase{1234567890, "0,,", "1235"}, FormatCase{-5, "0;(0)", "(5)"},
        FormatCase{0, "0;(0);zero", "zero"}, FormatCase{-0.001, "0.00;(0.00);nil", "nil"},
        FormatCase{5, "'#'0", "#5"}, FormatCase{5, "\\#0", "#5"},
        FormatCase{42, "Value: 0 pts", "Value: 42 pts"}, FormatCase{1234.5, "0.0E+00", "1.2E+03"},
        FormatCase{0.00042, "0.00e0", "4.20e-4"}, FormatCase{12.3456, "#.#", "12.3"},
        FormatCase{0.5, "#.#", ".5"}, FormatCase{123.456, "0000.0000", "0123.4560"}));

struct IntFormatCase {
    // Being int64_t, this makes -1 print as sixteen F digits with "X"; narrower types are tested
    // separately below.
    int64_t value;
    const char* format;
    const char* expected;
};

class TextFormatInt : public ::testing::TestWithParam<IntFormatCase> {};

TEST_P(TextFormatInt, FormatsLikeTheEngineRuntime) {
    const auto c = GetParam();
    EXPECT_EQ(Text::ToString(c.value, c.format), c.expected)
        << c.value << " with \"" << c.format << '"';
}

// D pads the digits without counting the sign, so -5 with D3 is -005. The two minimum rows matter
// because that value can't be negated within int64_t: its magnitude has to be taken as unsigned.
// "mini_000" shows that the padding is a least width, as 1234 keeps its four digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormatInt,
    ::testing::Values(
        IntFormatCase{5, "D2", "05"}, IntFormatCase{123, "D2", "123"},
        IntFormatCase{-5, "D3", "-005"}, IntFormatCase{0, "D2", "00"}, IntFormatCase{0, "D", "0"},
        IntFormatCase{7, "D3", "007"}, IntFormatCase{42, "", "42"}, IntFormatCase{-42, "G", "-42"},
        IntFormatCase{2147483647, "N0", "2,147,483,647"}, IntFormatCase{1234, "N2", "1,234.00"},
        IntFormatCase{1234, "F1", "1234.0"}, IntFormatCase{12345, "G2", "1.2E+04"},
        IntFormatCase{255, "X", "FF"}, IntFormatCase{255, "x4", "00ff"},
        IntFormatCase{-1, "X", "FFFFFFFFFFFFFFFF"}, IntFormatCase{5, "00", "05"},
        IntFormatCase{1234, "mini_000", "mini_1234"}, IntFormatCase{5, "000", "005"},
        IntFormatCase{1234567, "#,##0", "1,234,567"}, IntFormatCase{0, "0.0", "0.0"},
        IntFormatCase{50, "P0", "5,000%"},
        IntFormatCase{std::numeric_limits<int64_t>::min(), "D", "-9223372036854775808"},
        IntFormatCase{std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"}));

TEST(TextTest, IntegerWidthMattersForHex) {
    // Hex shows the two's complement bits of the argument's own type: 32 bits give eight digits,
    // 16 bits give four. Widening the value to 64 bits first would print sixteen.
    EXPECT_EQ(Text::ToString(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(Text::ToString(static_cast<int16_t>(-1), "X"), "FFFF");
    EXPECT_EQ(Text::ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Text::ToString(std::numeric_limits<uint32_t>::max(), "N0"), "4,294,967,295");
}

TEST(TextTest, FloatsUseSinglePrecisionDigits) {
    EXPECT_EQ(Text::ToString(1.1f * 1.1f), "1.21");  // 1.21000004 rounds to the nearest float
    // If 0.1f were widened to double first, its value of about 0.10000000149 would show up as
    // 0.1000000015.
    EXPECT_EQ(Text::ToString(0.1f, "F10"), "0.1000000000");  // 7 digits, then zeros
    EXPECT_EQ(Text::ToString(2.675f, "F2"), "2.68");
    EXPECT_EQ(Text::ToString(16.66667f, "0.0"), "16.7");
}

struct InvariantCase {
    float value;
    const char* expected;
};

class TextFormatInvariant : public ::testing::TestWithParam<InvariantCase> {};

TEST_P(TextFormatInvariant, IsShortestRoundTrip) {
    const auto c = GetParam();
    std::string s = Text::FormatInvariant(c.value);
    EXPECT_EQ(s, c.expected);
    float back = 0;
    // ASSERT stops here when parsing fails, so back isn't compared without having been set.
    ASSERT_TRUE(Text::ParseFloat(s, back));
    EXPECT_EQ(back, c.value);
}

// 1e7 and 16777216 have the same number of whole digits, but only the first is written with an
// exponent, so size alone doesn't decide the form. 1/3 needs eight digits to come back as the same
// float.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormatInvariant,
    ::testing::Values(InvariantCase{1.5f, "1.5"}, InvariantCase{2.0f, "2"},
                      InvariantCase{50.0f, "50"}, InvariantCase{0.1f, "0.1"},
                      InvariantCase{-0.25f, "-0.25"}, InvariantCase{1.0f / 3, "0.33333334"},
                      InvariantCase{16777216.0f, "16777216"}, InvariantCase{1e7f, "1E+07"},
                      InvariantCase{123456.7f, "123456.7"}, InvariantCase{1e-5f, "1E-05"},
                      InvariantCase{3.4028235e38f, "3.4028235E+38"}, InvariantCase{0.0f, "0"}));

// D and X apply to whole numbers only, and Q is no format at all. Each gives the plain text of the
// value rather than an error.
TEST(TextTest, FormatsThatTheRuntimeRejectsFallBackToGeneral) {
    EXPECT_EQ(Text::ToString(1.5, "D2"), "1.5");
    EXPECT_EQ(Text::ToString(1.5, "X"), "1.5");
    EXPECT_EQ(Text::ToString(12, "Q"), "12");
}

struct RoundCase {
    double value;
    // Decimals to keep; 0 rounds to a whole number.
    int digits;
    double expected;
};

class TextRoundHalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(TextRoundHalfEven, RoundsLikeMathRound) {
    const auto c = GetParam();
    EXPECT_EQ(Text::RoundHalfEven(c.value, c.digits), c.expected) << c.value << " at " << c.digits;
}

// Ties are judged after scaling by a power of ten: 0.125 at 2 digits becomes 12.5, goes to the
// even 12 and returns as 0.12, while 0.375 becomes 37.5 and goes up to 38. This differs from
// ToString, which writes 2.5 with F0 as 3. The last row is 2^52 + 1, where adding 0.5 and taking
// the floor would give the next number up.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRoundHalfEven,
    ::testing::Values(RoundCase{2.5, 0, 2}, RoundCase{3.5, 0, 4}, RoundCase{-2.5, 0, -2},
                      RoundCase{-3.5, 0, -4}, RoundCase{2.4999, 0, 2}, RoundCase{2.5001, 0, 3},
                      RoundCase{0.5, 0, 0}, RoundCase{1.5, 0, 2}, RoundCase{-0.4, 0, -0.0},
                      RoundCase{0.125, 2, 0.12}, RoundCase{0.375, 2, 0.38},
                      RoundCase{1.005, 2, 1.0},   // 1.005 * 100 is 100.49999999999999
                      RoundCase{2.345, 2, 2.35},  // 2.345 * 100 is 234.50000000000003
                      RoundCase{2.675, 2, 2.68},  // 2.675 * 100 is exactly 267.5
                      RoundCase{123.456, 1, 123.5}, RoundCase{1e17 + 1, 2, 1e17 + 1},
                      RoundCase{4503599627370497.0, 0, 4503599627370497.0}));

TEST(TextTest, RoundToIntHalvesToEven) {
    EXPECT_EQ(Text::RoundToInt(48.5), 48);
    EXPECT_EQ(Text::RoundToInt(51.5), 52);
    EXPECT_EQ(Text::RoundToInt(-0.5), 0);
    // Out of range the result stops at the largest int; a plain cast of 1e12 to int would be
    // undefined.
    EXPECT_EQ(Text::RoundToInt(1e12), std::numeric_limits<int>::max());
}

// ---- composite formatting ----

struct Clock {
    // Echoes the format it is given, so the test can see exactly what Format passes to a type with
    // its own ToString.
    std::string ToString(std::string_view format) const {
        return "clock(" + std::string(format) + ")";
    }
};

TEST(TextTest, CompositeFormatFillsTheSpecPatterns) {
    EXPECT_EQ(Text::Format("{0:D2}:{1:D2}", 5, 7), "05:07");
    // The numbers are plain integers to Format, so 26 hours isn't wrapped to 2.
    EXPECT_EQ(Text::Format("{0:D2}:{1:D2}:{2:D2}", 26, 0, 59), "26:00:59");
    EXPECT_EQ(Text::Format("{0:00}:{1:00}:{2:00}", 23, 0, 0), "23:00:00");
    EXPECT_EQ(Text::Format("Cube.{0:D3}_Easter", 7), "Cube.007_Easter");
    EXPECT_EQ(Text::Format("mini_{0:000}", 5), "mini_005");
    // "0." rounds 59.99 to 60 and writes no point, as no digit place follows it.
    EXPECT_EQ(Text::Format("{0:0.0} ms ({1:0.} fps)", 16.6667f, 59.99f), "16.7 ms (60 fps)");
    // Booleans are written True and False, with a capital.
    EXPECT_EQ(Text::Format("{0},{1}, {2}", "C", 50, true), "C,50, True");
    EXPECT_EQ(Text::Format("{0}|{1}|{2:F6}|{3}", std::string("id"), 'x', 1.5, false),
              "id|x|1.500000|False");
    EXPECT_EQ(Text::Format("{0:P}", 0.1234), "12.34%");
    EXPECT_EQ(Text::Format("{0} Days", 2), "2 Days");
    // The format itself holds colons, so only the first one may separate it from the index.
    EXPECT_EQ(Text::Format("[{0:HH:mm:ss}]", Clock{}), "[clock(HH:mm:ss)]");
}

TEST(TextTest, CompositeFormatAlignmentAndBraces) {
    // The number after the comma is a least width: positive aligns right, negative aligns left.
    EXPECT_EQ(Text::Format("{0,5}|{1,-4}|", "ab", 1), "   ab|1   |");
    // Read from the left: {{ is a literal brace, {0} the argument and }} the closing literal
    // brace.
    EXPECT_EQ(Text::Format("{{{0}}}", 3), "{3}");
    EXPECT_EQ(Text::Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Text::Format("no items"), "no items");
}

TEST(TextTest, CompositeFormatErrorsAreValues) {
    // A missing argument, an unclosed item, a lone brace and a name in place of an index each
    // return the pattern unchanged, with nothing thrown.
    EXPECT_EQ(Text::Format("{1}", 5), "{1}");
    EXPECT_EQ(Text::Format("a{0", 5), "a{0");
    EXPECT_EQ(Text::Format("a}b", 5), "a}b");
    EXPECT_EQ(Text::Format("x{y}", 5), "x{y}");
}

// ---- locale independence ----

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One char of value 3, not the digit '3': the facet reads it as groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

// Callers install a comma-decimal locale first. Code that follows it would stop reading "1.5" at
// the point and get 1, or write 1.5 as "1,5".
void ExpectInvariantBehaviour() {
    double d = 0;
    EXPECT_TRUE(Text::ParseDouble("1.5", d));
    EXPECT_EQ(d, 1.5);
    float f = 0;
    EXPECT_TRUE(Text::ParseFloat("-0.25", f));
    EXPECT_EQ(f, -0.25f);
    int i = 0;
    EXPECT_TRUE(Text::ParseInt("1234", i));
    EXPECT_EQ(i, 1234);
    EXPECT_EQ(Text::ToString(1.5, "F1"), "1.5");
    EXPECT_EQ(Text::ToString(1234567.5, "N1"), "1,234,567.5");
    EXPECT_EQ(Text::FormatInvariant(1.5f), "1.5");
    EXPECT_EQ(Text::Format("{0:0.00}", 2.5), "2.50");
}

TEST(TextTest, IgnoresAGlobalLocaleWithCommaDecimals) {
    // The locale takes ownership of the new facet, so nothing here deletes it. A locale built from
    // a facet has no name and isn't sure to reach the C library's own locale; the German test
    // below covers that side.
    std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    ExpectInvariantBehaviour();
    std::locale::global(previous);
}

TEST(TextTest, IgnoresAGermanProcessLocale) {
#if defined(__SANITIZE_ADDRESS__)
    // glibc's setlocale keeps a small buffer for good; not ours to report.
    __lsan_disable();
    // Turns leak checking on again on every way out, including the return inside GTEST_SKIP.
    struct Enable {
        ~Enable() { __lsan_enable(); }
    } enableAgain;
#endif
    std::locale german;
    try {
        // The constructor throws when the system doesn't know the name, and the test is then
        // skipped rather than failed.
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    std::locale previous = std::locale::global(german);  // also sets the C locale
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    // Proves that the locale took hold; otherwise the checks below would pass without testing
    // anything.
    EXPECT_STREQ(buf, "1,5") << "the C library now writes German numbers";
    ExpectInvariantBehaviour();
    std::locale::global(previous);
    // std::locale::global is sure to set the C locale only when given a named locale, so it is
    // also reset directly.
    std::setlocale(LC_ALL, "C");
}

// ---- helpers ----

TEST(TextTest, TrimRemovesAsciiSpaceOnly) {
    EXPECT_EQ(Text::Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(Text::Trim(""), "");
    EXPECT_EQ(Text::Trim("   "), "");
    EXPECT_EQ(Text::TrimStart("  x "), "x ");
    EXPECT_EQ(Text::TrimEnd("  x "), "  x");
}

struct SplitCase {
    const char* text;
    const char* separators;
    // Drops empty pieces, wherever they stand.
    bool removeEmpty;
    std::vector<std::string> expected;
};

class TextSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TextSplit, SplitsLikeDotNet) {
    const auto c = GetParam();
    // Each character in separators splits by itself: "|/" cuts at either one, not at the pair.
    EXPECT_EQ(Text::Split(c.text, std::string_view(c.separators), c.removeEmpty), c.expected);
}

// A separator at the end leaves an empty last piece. Empty text gives one empty piece, or no
// pieces at all when empties are removed.
INSTANTIATE_TEST_SUITE_P(Cases, TextSplit,
                         ::testing::Values(SplitCase{"-1|0", "|", false, {"-1", "0"}},
                                           SplitCase{"a,,b,", ",", false, {"a", "", "b", ""}},
                                           SplitCase{"a,,b,", ",", true, {"a", "b"}},
                                           SplitCase{"", ",", false, {""}},
                                           SplitCase{"", ",", true, {}},
                                           SplitCase{"abc", ",", false, {"abc"}},
                                           SplitCase{"48|51/2", "|/", false, {"48", "51", "2"}},
                                           SplitCase{"1,2,3,4", ",", false, {"1", "2", "3", "4"}}));

TEST(TextTest, SplitByCharAndJoin) {
    EXPECT_EQ(Text::Split("a_b_c", '_'), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Text::Join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(Text::Join({}, ","), "");
}

TEST(TextTest, CaseAndAffixes) {
    // Only ASCII letters change; the bytes of Ä pass through untouched, so multi-byte text isn't
    // damaged.
    EXPECT_EQ(Text::ToLower("AbC-Ä"), "abc-Ä");
    EXPECT_EQ(Text::ToUpper("abc1"), "ABC1");
    EXPECT_TRUE(Text::EqualsIgnoreCase("Classic", "cLASSIC"));
    EXPECT_FALSE(Text::EqualsIgnoreCase("Classic", "Classics"));
    EXPECT_TRUE(Text::StartsWith("CompleteLevel_5", "CompleteLevel_"));
    EXPECT_FALSE(Text::StartsWith("Com", "CompleteLevel_"));
    EXPECT_TRUE(Text::EndsWith("file.json", ".json"));
    // The suffix is longer than the text, so the lengths have to be compared before the
    // characters.
    EXPECT_FALSE(Text::EndsWith("json", "file.json"));
    EXPECT_TRUE(Text::StartsWith("x", ""));
    EXPECT_TRUE(Text::Contains("condition_to_unlock here", "condition_to_unlock"));
}

TEST(TextTest, Replace) {
    EXPECT_EQ(Text::Replace("Earn X2 gold every X3 levels", "X2", "50"),
              "Earn 50 gold every X3 levels");
    // The search goes on after the inserted text. If it looked there again, replacing "a" with
    // "aa" would never end.
    EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Text::Replace("[48, 51]", "[", ""), "48, 51]");
    // An empty search string would match at every position, so the text is returned as it is.
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Text::Replace("", "a", "b"), "");
}

}  // namespace
