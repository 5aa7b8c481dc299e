/*
 * Parses the stored text anew on each typed read, ignoring white space at both ends. TryLong
 * builds on TryDouble, so whatever is not a finite decimal number is no long either.
 */
#include "sdk/remoteconfig/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace sdk {
namespace {

std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

std::optional<bool> ConfigValue::TryBoolean() const {
    std::string t = Trimmed(text_);
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "t" || t == "y") return true;
    if (t == "false" || t == "0" || t == "no" || t == "off" || t == "f" || t == "n") return false;
    return std::nullopt;
}

std::optional<double> ConfigValue::TryDouble() const {
    const std::string t = Trimmed(text_);
    if (t.empty()) return std::nullopt;
    double v = 0;
    const char* first = t.data();
    // std::from_chars accepts a minus sign but no plus, so "+5" is read from its second character.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), v);
    // The number must reach the end of the text: "12abc" is refused. The finite check turns away
    // "inf" and "nan", which from_chars itself accepts.
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int64_t> ConfigValue::TryLong() const {
    auto d = TryDouble();
    if (!d) return std::nullopt;
    const double cut = std::trunc(*d);
    // Out of the 64-bit range is not a long.
    if (cut < -9.2233720368547758e18 || cut >= 9.2233720368547758e18) return std::nullopt;
    // Large integers keep their exact digits when the text has no fraction.
    const std::string t = Trimmed(text_);
    // A double holds every integer only up to 2^53: "9007199254740993" would come out ending in 2.
    // This second parse returns it exactly; "120.7" stops at the point and "1e3" at the e, so
    // these fall back to cut, 120 and 1000.
    int64_t exact = 0;
    auto [ptr, ec] = std::from_chars(t.data() + (t[0] == '+' ? 1 : 0), t.data() + t.size(), exact);
    if (ec == std::errc() && ptr == t.data() + t.size()) return exact;
    return static_cast<int64_t>(cut);
}

}  // namespace sdk
