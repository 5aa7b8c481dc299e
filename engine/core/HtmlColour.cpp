#include "engine/core/HtmlColour.h"

#include <cstddef>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseHtmlColour(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    text.remove_prefix(1);
    const size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const size_t width = n <= 4 ? 1 : 2;  // one digit stands for itself twice: "f" is "ff"
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < n; ++i) {
        int v = 0;
        for (size_t k = 0; k < width; ++k) {
            const int d = HexDigit(text[i * width + k]);
            if (d < 0) return false;
            v = v * 16 + d;
        }
        channel[i] = static_cast<float>(width == 1 ? v * 17 : v) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

}  // namespace engine
