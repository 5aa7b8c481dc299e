#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// ---------------------------------------------------------------------------------------------
// Parsing

// .NET's white space for number parsing: U+0009..U+000D and U+0020.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimNumberSpace(std::string_view s) {
    while (!s.empty() && IsNumberSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsNumberSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

template <class T>
bool ParseInteger(std::string_view text, T& out) {
    std::string_view s = TrimNumberSpace(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return false;
    }
    // Accumulate as a negative number so that the minimum value fits.
    T value = 0;
    for (char c : s) {
        if (!IsDigit(c)) {
            return false;
        }
        T d = static_cast<T>(c - '0');
        if (value < (std::numeric_limits<T>::min() + d) / 10) {
            return false;
        }
        value = static_cast<T>(value * 10 - d);
    }
    if (!negative) {
        if (value == std::numeric_limits<T>::min()) {
            return false;
        }
        value = static_cast<T>(-value);
    }
    out = value;
    return true;
}

// Reads the .NET Float | AllowThousands grammar into a plain "digits.digitsEexp" form.
template <class T>
bool ParseFloating(std::string_view text, T& out) {
    std::string_view s = TrimNumberSpace(text);
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsNoCase(body, "Infinity")) {
        out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    if (EqualsNoCase(body, "NaN")) {
        out = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    std::string intDigits, fracDigits;
    size_t i = 0;
    while (i < body.size()) {
        char c = body[i];
        if (IsDigit(c)) {
            intDigits += c;
        } else if (c == ',' && !intDigits.empty()) {
            // group separator: skipped
        } else {
            break;
        }
        ++i;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i])) {
            fracDigits += body[i++];
        }
    }
    if (intDigits.empty() && fracDigits.empty()) {
        return false;
    }
    long long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) {
            expNegative = body[j] == '-';
            ++j;
        }
        if (j < body.size() && IsDigit(body[j])) {
            while (j < body.size() && IsDigit(body[j])) {
                if (exponent < 100000000) {
                    exponent = exponent * 10 + (body[j] - '0');
                }
                ++j;
            }
            if (expNegative) {
                exponent = -exponent;
            }
            i = j;
        }
    }
    if (i != body.size()) {
        return false;
    }

    std::string plain = intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty()) {
        plain += "." + fracDigits;
    }
    if (exponent != 0) {
        plain += "e" + std::to_string(exponent);
    }
    T value{};
    auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                     std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Decimal magnitude decides: overflow fails (as the engine's runtime), underflow is 0.
        size_t firstNonZero = intDigits.find_first_not_of('0');
        long long magnitude;
        if (firstNonZero != std::string::npos) {
            magnitude = static_cast<long long>(intDigits.size() - firstNonZero) + exponent;
        } else {
            size_t f = fracDigits.find_first_not_of('0');
            magnitude = f == std::string::npos ? -1000000 : -static_cast<long long>(f) + exponent;
        }
        if (magnitude > 0) {
            return false;
        }
        value = 0;
    } else if (ec != std::errc() || ptr != plain.data() + plain.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Formatting: a decimal digit buffer as .NET keeps it. value = 0.d1d2d3... x 10^scale; digits
// carry no trailing zeros; zero has no digits.

struct Number {
    bool negative = false;
    std::string digits;
    int scale = 0;
    bool isInteger = false;

    char Digit(long long index) const {
        return index >= 0 && index < static_cast<long long>(digits.size())
                   ? digits[static_cast<size_t>(index)]
                   : '0';
    }
    bool IsZero() const { return digits.empty(); }
};

void StripTrailingZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') {
        n.digits.pop_back();
    }
    if (n.digits.empty()) {
        n.scale = 0;
    }
}

Number FromUnsigned(uint64_t v, bool negative) {
    Number n;
    n.isInteger = true;
    n.negative = negative;
    n.digits = std::to_string(v);
    if (v == 0) {
        n.digits.clear();
    }
    n.scale = static_cast<int>(n.digits.size());
    StripTrailingZeros(n);
    if (n.IsZero()) {
        n.negative = false;
    }
    return n;
}

// Digits from text "d.ddde+XX" as std::to_chars writes it in scientific form.
Number FromScientific(std::string_view sci, bool negative) {
    Number n;
    n.negative = negative;
    size_t e = sci.find_first_of("eE");
    std::string_view mant = sci.substr(0, e);
    for (char c : mant) {
        if (IsDigit(c)) {
            n.digits += c;
        }
    }
    int exp = 0;
    if (e != std::string_view::npos) {
        std::string_view es = sci.substr(e + 1);
        if (!es.empty() && es.front() == '+') {
            es.remove_prefix(1);
        }
        std::from_chars(es.data(), es.data() + es.size(), exp);
    }
    size_t lead = n.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        return Number{};
    }
    n.digits.erase(0, lead);
    n.scale = exp + 1;
    StripTrailingZeros(n);
    return n;
}

// The digits of a finite value at `precision` significant digits (0: shortest round trip).
Number FromFloating(double value, bool isFloat, int precision) {
    bool negative = std::signbit(value);
    double a = std::fabs(value);
    if (a == 0) {
        return Number{};
    }
    char buf[64];
    std::to_chars_result r;
    if (isFloat) {
        float f = static_cast<float>(a);
        r = precision > 0 ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific,
                                          precision - 1)
                          : std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
    } else {
        r = precision > 0 ? std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific,
                                          precision - 1)
                          : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    }
    Number n = FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), negative);
    return n;
}

// .NET RoundNumber: keep `pos` digits, rounding half away from zero on the kept buffer.
void RoundNumber(Number& n, long long pos) {
    long long size = static_cast<long long>(n.digits.size());
    long long i = std::clamp<long long>(pos, 0, size);
    if (pos >= 0 && i == pos && i < size && n.digits[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && n.digits[static_cast<size_t>(i - 1)] == '9') {
            --i;
        }
        if (i > 0) {
            n.digits[static_cast<size_t>(i - 1)]++;
        } else {
            n.scale++;
            n.digits = "1";
            i = 1;
        }
    } else if (pos < 0) {
        i = 0;
    }
    n.digits.resize(static_cast<size_t>(i));
    StripTrailingZeros(n);
    if (n.IsZero()) {
        n.scale = 0;
        n.negative = false;
    }
}

void AppendExponent(std::string& out, int exp, char e, int minDigits, bool positiveSign) {
    out += e;
    if (exp < 0) {
        out += '-';
        exp = -exp;
    } else if (positiveSign) {
        out += '+';
    }
    std::string d = std::to_string(exp);
    if (static_cast<int>(d.size()) < minDigits) {
        out.append(minDigits - d.size(), '0');
    }
    out += d;
}

// Integer part with optional "," every three digits, then `decimals` fraction digits.
void AppendFixed(std::string& out, const Number& n, int decimals, bool group) {
    if (n.scale > 0) {
        for (int i = 0; i < n.scale; ++i) {
            out += n.Digit(i);
            int left = n.scale - 1 - i;
            if (group && left > 0 && left % 3 == 0) {
                out += ',';
            }
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        for (int p = 1; p <= decimals; ++p) {
            out += n.Digit(static_cast<long long>(n.scale) + p - 1);
        }
    }
}

void AppendScientific(std::string& out, const Number& n, int decimals, char e, int expDigits) {
    out += n.Digit(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) {
            out += n.Digit(i);
        }
    }
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, e, expDigits, true);
}

// .NET FormatGeneral: plain digits unless the exponent is too large or too small.
void AppendGeneral(std::string& out, const Number& n, int maxDigits, char e) {
    bool scientific = n.scale > maxDigits || n.scale < -3;
    int digPos = scientific ? 1 : n.scale;
    size_t di = 0;
    if (digPos > 0) {
        for (int i = 0; i < digPos; ++i) {
            out += di < n.digits.size() ? n.digits[di++] : '0';
        }
    } else {
        out += '0';
    }
    if (di < n.digits.size() || digPos < 0) {
        out += '.';
        for (int i = digPos; i < 0; ++i) {
            out += '0';
        }
        while (di < n.digits.size()) {
            out += n.digits[di++];
        }
    }
    if (scientific) {
        AppendExponent(out, n.scale - 1, e, 2, true);
    }
}

// ---- custom formats: a port of .NET's NumberToStringFormat ----

size_t FindSection(std::string_view f, int section) {
    if (section == 0) {
        return 0;
    }
    size_t src = 0;
    while (true) {
        if (src >= f.size()) {
            return 0;
        }
        char ch = f[src++];
        switch (ch) {
            case '\'':
            case '"':
                while (src < f.size() && f[src++] != ch) {
                }
                break;
            case '\\':
                if (src < f.size()) {
                    src++;
                }
                break;
            case ';':
                if (--section != 0) {
                    break;
                }
                if (src < f.size() && f[src] != ';') {
                    return src;
                }
                return 0;
            default: break;
        }
    }
}

std::string FormatCustom(Number n, std::string_view f) {
    int digitCount, decimalPos, firstDigit, lastDigit, digPos, thousandPos, thousandCount;
    int scaleAdjust, adjust;
    bool scientific, thousandSeps;
    size_t section = FindSection(f, n.IsZero() ? 2 : n.negative ? 1 : 0);
    size_t src;
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        while (src < f.size() && f[src] != ';') {
            char ch = f[src++];
            switch (ch) {
                case '#': digitCount++; break;
                case '0':
                    if (firstDigit == 0x7FFFFFFF) {
                        firstDigit = digitCount;
                    }
                    digitCount++;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) {
                        decimalPos = digitCount;
                    }
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                thousandCount++;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\'':
                case '"':
                    while (src < f.size() && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size()) {
                        src++;
                    }
                    break;
                case 'E':
                case 'e':
                    if ((src < f.size() && f[src] == '0') ||
                        (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') &&
                         f[src + 1] == '0')) {
                        while (++src < f.size() && f[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default: break;
            }
        }
        if (decimalPos < 0) {
            decimalPos = digitCount;
        }
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.IsZero()) {
            n.scale += scaleAdjust;
            long long pos =
                scientific ? digitCount : static_cast<long long>(n.scale) + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.IsZero()) {
                size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = std::max(n.scale, decimalPos);
        adjust = n.scale - decimalPos;
    }
    src = section;

    // Positions (counted from the decimal point) after which a group separator goes.
    std::vector<int> sepPos;
    if (thousandSeps) {
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = std::max(firstDigit, totalDigits);
        for (int g = 3; numDigits > g; g += 3) {
            sepPos.push_back(g);
        }
    }
    int sepCtr = static_cast<int>(sepPos.size()) - 1;

    std::string out;
    if (n.negative && section == 0 && !n.IsZero()) {
        out += '-';
    }
    bool decimalWritten = false;
    size_t cur = 0;
    auto nextDigit = [&]() -> char { return cur < n.digits.size() ? n.digits[cur] : '\0'; };
    auto appendSep = [&]() {
        if (thousandSeps && digPos > 1 && sepCtr >= 0 && digPos == sepPos[sepCtr] + 1) {
            out += ',';
            sepCtr--;
        }
    };
    while (src < f.size() && f[src] != ';') {
        char ch = f[src++];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                char d = nextDigit();
                if (d != '\0') {
                    out += d;
                    cur++;
                } else {
                    out += '0';
                }
                appendSep();
                digPos--;
                adjust--;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char d;
                if (adjust < 0) {
                    adjust++;
                    d = digPos <= firstDigit ? '0' : '\0';
                } else {
                    d = nextDigit();
                    if (d != '\0') {
                        cur++;
                    } else {
                        d = digPos > lastDigit ? '0' : '\0';
                    }
                }
                if (d != '\0') {
                    out += d;
                    appendSep();
                }
                digPos--;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) {
                    break;
                }
                if (lastDigit < 0 || (decimalPos < digitCount && nextDigit() != '\0')) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%': out += '%'; break;
            case ',': break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != ch) {
                    out += f[src++];
                }
                if (src < f.size()) {
                    src++;
                }
                break;
            case '\\':
                if (src < f.size()) {
                    out += f[src++];
                }
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int i = 0;
                if (scientific) {
                    if (src < f.size() && f[src] == '0') {
                        i++;
                    } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
                        positiveSign = true;
                    } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (++src < f.size() && f[src] == '0') {
                        i++;
                    }
                    if (i > 10) {
                        i = 10;
                    }
                    int exp = n.IsZero() ? 0 : n.scale - decimalPos;
                    AppendExponent(out, exp, ch, i, positiveSign);
                    scientific = false;
                } else {
                    out += ch;
                    if (src < f.size()) {
                        if (f[src] == '+' || f[src] == '-') {
                            out += f[src++];
                        }
                        while (src < f.size() && f[src] == '0') {
                            out += f[src++];
                        }
                    }
                }
                break;
            }
            default: out += ch; break;
        }
    }
    return out;
}

// ---- standard formats ----

struct Standard {
    char letter = 0;
    int precision = -1;  // -1: none given
};

bool ParseStandard(std::string_view f, Standard& s) {
    if (f.empty()) {
        s = {'G', -1};
        return true;
    }
    char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
        return false;
    }
    if (f.size() > 3) {
        return false;
    }
    int p = -1;
    if (f.size() > 1) {
        p = 0;
        for (size_t i = 1; i < f.size(); ++i) {
            if (!IsDigit(f[i])) {
                return false;
            }
            p = p * 10 + (f[i] - '0');
        }
    }
    s = {c, p};
    return true;
}

std::string FormatStandard(Number n, const Standard& s, int defaultDigits) {
    std::string out;
    char upper = static_cast<char>(s.letter >= 'a' ? s.letter - 'a' + 'A' : s.letter);
    switch (upper) {
        case 'D': {
            if (n.negative) {
                out += '-';
            }
            int count = std::max(n.scale, 0);
            for (int i = count; i < s.precision; ++i) {
                out += '0';
            }
            for (int i = 0; i < count; ++i) {
                out += n.Digit(i);
            }
            if (count == 0 && s.precision <= 0) {
                out += '0';
            }
            return out;
        }
        case 'F':
        case 'N': {
            int decimals = s.precision < 0 ? 2 : s.precision;
            RoundNumber(n, static_cast<long long>(n.scale) + decimals);
            if (n.negative) {
                out += '-';
            }
            AppendFixed(out, n, decimals, upper == 'N');
            return out;
        }
        case 'P': {
            int decimals = s.precision < 0 ? 2 : s.precision;
            if (!n.IsZero()) {
                n.scale += 2;
            }
            RoundNumber(n, static_cast<long long>(n.scale) + decimals);
            if (n.negative) {
                out += '-';
            }
            AppendFixed(out, n, decimals, true);
            out += '%';
            return out;
        }
        case 'E': {
            int decimals = s.precision < 0 ? 6 : s.precision;
            RoundNumber(n, decimals + 1);
            if (n.negative) {
                out += '-';
            }
            AppendScientific(out, n, decimals, s.letter == 'e' ? 'e' : 'E', 3);
            return out;
        }
        case 'G': {
            int digits = s.precision <= 0 ? defaultDigits : s.precision;
            if (s.precision > 0) {
                RoundNumber(n, digits);
            }
            if (n.negative) {
                out += '-';
            }
            AppendGeneral(out, n, std::max(digits, static_cast<int>(n.digits.size())),
                          s.letter == 'g' ? 'e' : 'E');
            return out;
        }
        default: return out;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

bool Text::ParseInt(std::string_view text, int& out) { return ParseInteger(text, out); }
bool Text::ParseLong(std::string_view text, int64_t& out) { return ParseInteger(text, out); }
bool Text::ParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }
bool Text::ParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }

std::string Text::FormatFloating(double value, bool isFloat, std::string_view format) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    const int precision = isFloat ? 7 : 15;
    Standard s;
    if (ParseStandard(format, s)) {
        char upper = static_cast<char>(s.letter >= 'a' ? s.letter - 'a' + 'A' : s.letter);
        if (upper == 'R' || (upper == 'G' && s.precision <= 0)) {
            Number n = FromFloating(value, isFloat, 0);
            if (n.IsZero()) {
                n.negative = false;
            }
            return FormatStandard(n,
                                  {s.letter == 'r'   ? 'g'
                                   : s.letter == 'R' ? 'G'
                                                     : s.letter,
                                   0},
                                  precision);
        }
        if (upper == 'F' || upper == 'N' || upper == 'P' || upper == 'E' || upper == 'G') {
            // "G17" (and "G9" for float) asks for more digits than the default buffer holds.
            int digits = precision;
            if (upper == 'G' && s.precision > precision) {
                digits = std::min(s.precision, isFloat ? 9 : 17);
            }
            Number n = FromFloating(value, isFloat, digits);
            if (n.IsZero()) {
                n.negative = false;
            }
            return FormatStandard(n, s, precision);
        }
        Log::Error("Text - format \"", format, "\" is not valid for a floating value");
        return FormatFloating(value, isFloat, "G");
    }
    Number n = FromFloating(value, isFloat, precision);
    return FormatCustom(n, format);
}

std::string Text::FormatInteger(int64_t bits, bool isUnsigned, size_t width,
                                std::string_view format) {
    bool negative = !isUnsigned && bits < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(bits) : static_cast<uint64_t>(bits);
    Number n = FromUnsigned(magnitude, negative);
    Standard s;
    if (ParseStandard(format, s)) {
        char upper = static_cast<char>(s.letter >= 'a' ? s.letter - 'a' + 'A' : s.letter);
        if (upper == 'X') {
            uint64_t v = static_cast<uint64_t>(bits);
            if (width < 64) {
                v &= (uint64_t{1} << width) - 1;
            }
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
            std::string hex(buf, r.ptr);
            if (s.letter == 'X') {
                for (char& c : hex) {
                    if (c >= 'a' && c <= 'f') {
                        c = static_cast<char>(c - 'a' + 'A');
                    }
                }
            }
            if (static_cast<int>(hex.size()) < s.precision) {
                hex.insert(0, static_cast<size_t>(s.precision) - hex.size(), '0');
            }
            return hex;
        }
        if (upper == 'R') {
            return FormatStandard(n, {'D', -1}, 0);
        }
        if (upper == 'D' || upper == 'F' || upper == 'N' || upper == 'P' || upper == 'E' ||
            upper == 'G') {
            return FormatStandard(n, s, 20);
        }
        Log::Error("Text - format \"", format, "\" is not a valid number format");
        return FormatStandard(n, {'G', -1}, 20);
    }
    return FormatCustom(n, format);
}

double Text::RoundHalfEven(double value, int digits) {
    digits = std::clamp(digits, 0, 15);
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) {
        return value;
    }
    static const double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    double p = kPower10[digits];
    double scaled = value * p;
    double r = std::floor(scaled);
    double diff = scaled - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) {
        r += 1.0;
    }
    r = std::copysign(r, scaled);
    return digits == 0 ? r : r / p;
}

int Text::RoundToInt(double value) {
    double r = RoundHalfEven(value, 0);
    if (std::isnan(r)) {
        return 0;
    }
    if (r >= 2147483647.0) {
        return std::numeric_limits<int>::max();
    }
    if (r <= -2147483648.0) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(r);
}

std::string Text::FormatComposite(std::string_view f, const FormatArg* args, size_t count) {
    std::string out;
    size_t i = 0;
    auto fail = [&](const char* why) {
        Log::Error("Text - bad composite format \"", f, "\": ", why);
        out.append(f.substr(std::min(i, f.size())));
        return out;
    };
    while (i < f.size()) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return fail("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = f.find('}', i);
        if (close == std::string_view::npos) {
            return fail("unmatched '{'");
        }
        std::string_view item = f.substr(i + 1, close - i - 1);
        std::string_view fmt;
        size_t colon = item.find(':');
        if (colon != std::string_view::npos) {
            fmt = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        size_t comma = item.find(',');
        if (comma != std::string_view::npos) {
            if (!ParseInt(item.substr(comma + 1), alignment)) {
                return fail("bad alignment");
            }
            item = item.substr(0, comma);
        }
        int index = -1;
        if (!ParseInt(item, index) || index < 0) {
            return fail("bad index");
        }
        if (static_cast<size_t>(index) >= count) {
            return fail("index out of range");
        }
        std::string piece = args[index].format(args[index].value, fmt);
        size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (piece.size() < width) {
            if (alignment > 0) {
                piece.insert(0, width - piece.size(), ' ');
            } else {
                piece.append(width - piece.size(), ' ');
            }
        }
        out += piece;
        i = close + 1;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Helpers

namespace {
bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::string Text::Trim(std::string_view t) { return std::string(TrimView(t)); }

std::string_view Text::TrimView(std::string_view t) {
    while (!t.empty() && IsAsciiSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsAsciiSpace(t.back())) t.remove_suffix(1);
    return t;
}

std::string Text::TrimStart(std::string_view t) {
    while (!t.empty() && IsAsciiSpace(t.front())) {
        t.remove_prefix(1);
    }
    return std::string(t);
}

std::string Text::TrimEnd(std::string_view t) {
    while (!t.empty() && IsAsciiSpace(t.back())) {
        t.remove_suffix(1);
    }
    return std::string(t);
}

std::vector<std::string> Text::Split(std::string_view text, char separator, bool removeEmpty) {
    return Split(text, std::string_view(&separator, 1), removeEmpty);
}

std::vector<std::string> Text::Split(std::string_view text, std::string_view separators,
                                     bool removeEmpty) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at =
            separators.empty() ? std::string_view::npos : text.find_first_of(separators, start);
        std::string_view piece =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!(removeEmpty && piece.empty())) {
            parts.emplace_back(piece);
        }
        if (at == std::string_view::npos) {
            break;
        }
        start = at + 1;
    }
    return parts;
}

std::string Text::Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) {
            out += separator;
        }
        out += parts[i];
    }
    return out;
}

std::string Text::ToLower(std::string_view t) {
    std::string s(t);
    for (char& c : s) {
        c = LowerAscii(c);
    }
    return s;
}

std::string Text::ToUpper(std::string_view t) {
    std::string s(t);
    for (char& c : s) {
        c = UpperAscii(c);
    }
    return s;
}

bool Text::EqualsIgnoreCase(std::string_view a, std::string_view b) { return EqualsNoCase(a, b); }

bool Text::StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool Text::EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool Text::Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::string out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(from, start);
        if (at == std::string_view::npos) {
            break;
        }
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace engine
