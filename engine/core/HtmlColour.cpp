/*
 * Turns colour text into a Color with channels from 0 to 1 by two separate routes: a linear search
 * of a fixed name table, and a decoder for "#" hex digits. Both write the result only once the
 * whole text has been accepted. Neither trims blanks or falls back on the other, so a caller that
 * takes both forms has to try both.
 */
#include "engine/core/HtmlColour.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColour {
    std::string_view name;
    uint32_t rgb;
};

// The rich-text format's list; aqua and fuchsia are the same as cyan and magenta.
constexpr std::array<NamedColour, 22> kNamedColours{{
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
}};

// Only `a` is folded, and only ASCII A to Z, so `lower` must already be in lower case, as the
// table's names are.
bool SameLetters(std::string_view a, std::string_view lower) {
    if (a.size() != lower.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != lower[i]) return false;
    }
    return true;
}

}  // namespace

bool ParseColourName(std::string_view name, Color& out) {
    for (const NamedColour& c : kNamedColours) {
        if (!SameLetters(name, c.name)) continue;
        // Unpacks 0xRRGGBB from the top byte down: orange, 0xffa500, gives 255, 165 and 0, about
        // (1, 0.647, 0).
        out = {static_cast<float>((c.rgb >> 16) & 0xff) / 255.0f,
               static_cast<float>((c.rgb >> 8) & 0xff) / 255.0f,
               static_cast<float>(c.rgb & 0xff) / 255.0f, 1.0f};
        return true;
    }
    return false;
}

bool ParseHtmlColour(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    text.remove_prefix(1);
    const size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const size_t width = n <= 4 ? 1 : 2;  // one digit stands for itself twice: "f" is "ff"
    // Alpha keeps this 1 when the text has three channels only.
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < n; ++i) {
        int v = 0;
        for (size_t k = 0; k < width; ++k) {
            const int d = HexDigit(text[i * width + k]);
            if (d < 0) return false;
            v = v * 16 + d;
        }
        // Times 17 repeats a hex digit: "8" gives 8 * 17 = 136, which is 0x88.
        channel[i] = static_cast<float>(width == 1 ? v * 17 : v) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

}  // namespace engine
