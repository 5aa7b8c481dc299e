#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine::ui {
namespace {
bool IsKnownTag(std::string_view tag) {
    if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
    static constexpr std::array<std::string_view, 6> names{"b", "i", "u", "s", "color", "size"};
    for (auto n : names) {
        if (tag == n) return true;
        if (tag.size() > n.size() && tag.substr(0, n.size()) == n && tag[n.size()] == '=')
            return true;
    }
    return false;
}
}  // namespace

std::string Text::StripTags(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t close = s.find('>', i + 1);
            if (close != std::string::npos &&
                IsKnownTag(std::string_view(s).substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

std::string Text::visibleText() const { return richText ? StripTags(text) : text; }

namespace {
// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t LongestLine(const std::string& s, size_t& lines) {
    size_t longest = 0, cur = 0;
    lines = 1;
    for (unsigned char c : s) {
        if (c == '\n') {
            longest = std::max(longest, cur);
            cur = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {
            ++cur;
        }
    }
    return std::max(longest, cur);
}
}  // namespace

float Text::preferredWidth() const {
    size_t lines = 0;
    return static_cast<float>(LongestLine(visibleText(), lines)) * fontSize * 0.5f;
}

float Text::preferredHeight() const {
    std::string v = visibleText();
    if (v.empty()) return 0;
    size_t lines = 0;
    LongestLine(v, lines);
    return static_cast<float>(lines) * fontSize * 1.2f;
}

}  // namespace engine::ui
