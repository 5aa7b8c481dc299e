#pragma once
// Locale-independent text: number parsing and formatting as the game's culture does it (English,
// United States, "." as decimal point), whatever the process locale, plus small string helpers.
//
// Formatting follows .NET's number format strings:
// - standard: D, F, N, E, G, R, P, X with an optional precision ("D2", "F1", "N0", "X8", "P");
//   an empty format is "G". Floating values are first taken to 15 significant digits (double) or
//   7 (float), then rounded half away from zero at the requested place, as the engine's runtime
//   does ("F2" of 2.675 gives "2.68"); "G" without precision and "R" give the shortest text that
//   reads back to the same value (1.5 -> "1.5", 2 -> "2", 1e15 -> "1E+15").
// - custom: "0", "#", ".", "," (grouping, or scaling by 1000 before the point), "%", "E0"/"e+0",
//   "'lit'", "\"lit\"", "\\c", and "pos;neg;zero" sections ("00", "000", "0.0", "0.", "#,##0").
// Negative results that round to zero lose their sign ("F0" of -0.2 gives "0"); infinities and
// NaN read "Infinity", "-Infinity", "NaN". A format that .NET rejects (D or X on a floating value,
// an unknown standard letter) logs an error and falls back to "G".
//
// Format("{0:D2}:{1:D2}", m, s) fills a .NET composite format: "{index[,alignment][:format]}",
// "{{" and "}}" for braces. Arguments: numbers (as above), bool ("True"/"False"), text, and any
// type with a member ToString(std::string_view format) (DateTime, TimeSpan) or ToString().
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Text {
public:
    // Whole text must be a number; leading and trailing white space allowed; optional sign.
    // Integers: digits only, out of range fails. Floating: digits with "," group separators before
    // the point, ".", an exponent, "Infinity"/"NaN"; out of range fails, underflow gives 0.
    static bool ParseInt(std::string_view text, int& out);
    static bool ParseLong(std::string_view text, int64_t& out);
    static bool ParseFloat(std::string_view text, float& out);
    static bool ParseDouble(std::string_view text, double& out);

    // value formatted with a .NET numeric format string (see the top of this header).
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
             !std::is_same_v<T, char>) static std::string
        ToString(T value, std::string_view format = {}) {
        if constexpr (std::is_floating_point_v<T>) {
            if constexpr (sizeof(T) <= sizeof(float)) {
                return FormatFloating(static_cast<double>(value), true, format);
            } else {
                return FormatFloating(static_cast<double>(value), false, format);
            }
        } else if constexpr (std::is_signed_v<T>) {
            return FormatInteger(static_cast<int64_t>(value), false, sizeof(T) * 8, format);
        } else {
            return FormatInteger(static_cast<int64_t>(static_cast<uint64_t>(value)), true,
                                 sizeof(T) * 8, format);
        }
    }

    // Shortest text that reads back to the same value, "." as decimal point (1.5f -> "1.5").
    static std::string FormatInvariant(float value) { return ToString(value); }
    static std::string FormatInvariant(double value) { return ToString(value); }

    // Rounds to `digits` decimals (0..15), a half going to the even neighbour, computed as
    // .NET's Math.Round does: value * 10^digits rounded to even, divided back (so 0.125 at two
    // digits gives 0.12, and 1.005 gives 1, since 1.005 * 100 is a little below 100.5).
    static double RoundHalfEven(double value, int digits = 0);
    // RoundHalfEven(value) as an int (saturating), like the engine's RoundToInt.
    static int RoundToInt(double value);

    // .NET composite formatting (see the top of this header).
    template <class... A>
    static std::string Format(std::string_view composite, const A&... args) {
        const FormatArg list[] = {MakeArg(args)..., FormatArg{}};
        return FormatComposite(composite, list, sizeof...(A));
    }

    // ASCII white space (space, \t, \n, \v, \f, \r) removed from the ends.
    static std::string Trim(std::string_view text);
    // The same without a copy: a view into `text`.
    static std::string_view TrimView(std::string_view text);
    static std::string TrimStart(std::string_view text);
    static std::string TrimEnd(std::string_view text);
    // Pieces between separators, empty pieces kept unless removeEmpty (like .NET Split).
    static std::vector<std::string> Split(std::string_view text, char separator,
                                          bool removeEmpty = false);
    // Split at any of the characters in `separators`.
    static std::vector<std::string> Split(std::string_view text, std::string_view separators,
                                          bool removeEmpty = false);
    static std::string Join(const std::vector<std::string>& parts, std::string_view separator);
    // ASCII case mapping; other bytes unchanged.
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static bool StartsWith(std::string_view text, std::string_view prefix);
    static bool EndsWith(std::string_view text, std::string_view suffix);
    static bool Contains(std::string_view text, std::string_view part);
    // Every occurrence of `from` replaced by `to`, left to right; an empty `from` changes nothing.
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);

private:
    struct FormatArg {
        const void* value = nullptr;
        std::string (*format)(const void* value, std::string_view format) = nullptr;
    };

    template <class T>
    static std::string ArgToString(const T& v, std::string_view format) {
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, v);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ToString(v, format);
        } else if constexpr (std::is_enum_v<T>) {
            return ToString(static_cast<std::underlying_type_t<T>>(v), format);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(v));
        } else if constexpr (requires { v.ToString(format); }) {
            return v.ToString(format);
        } else {
            static_assert(
                requires { v.ToString(); }, "Text::Format: unsupported argument type");
            return v.ToString();
        }
    }

    template <class T>
    static FormatArg MakeArg(const T& v) {
        return {&v, [](const void* p, std::string_view f) {
                    return ArgToString(*static_cast<const T*>(p), f);
                }};
    }

    static std::string FormatFloating(double value, bool isFloat, std::string_view format);
    static std::string FormatInteger(int64_t bits, bool isUnsigned, size_t width,
                                     std::string_view format);
    static std::string FormatComposite(std::string_view composite, const FormatArg* args,
                                       size_t count);
};

}  // namespace engine
