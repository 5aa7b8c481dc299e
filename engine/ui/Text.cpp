#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/HtmlColour.h"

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

// A tag's colour value, quotes allowed around it.
bool ParseColour(std::string_view value, Color& out) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return ParseHtmlColour(value, out);
}

}  // namespace

std::vector<Text::Run> Text::ColourRuns(const std::string& s) {
    std::vector<Run> runs;
    // Each open <color> tag: whether it could be read and its colour.
    std::vector<std::pair<bool, Color>> open;
    auto current = [&open]() -> std::pair<bool, Color> {
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (it->first) return *it;
        return {false, Color{}};
    };
    auto add = [&runs, &current](char c) {
        const auto [coloured, color] = current();
        if (runs.empty() || runs.back().coloured != coloured ||
            (coloured && !(runs.back().color == color)))
            runs.push_back({std::string(), coloured, color});
        runs.back().text += c;
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t close = s.find('>', i + 1);
            if (close != std::string::npos) {
                const std::string_view tag = std::string_view(s).substr(i + 1, close - i - 1);
                if (IsKnownTag(tag)) {
                    if (tag == "/color") {
                        if (!open.empty()) open.pop_back();
                    } else if (tag.substr(0, 6) == "color=") {
                        Color c;
                        const bool ok = ParseColour(tag.substr(6), c);
                        open.emplace_back(ok, c);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        add(s[i++]);
    }
    return runs;
}

std::string Text::StripTags(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (const Run& run : ColourRuns(s)) out += run.text;
    return out;
}

std::string Text::visibleText() const { return richText ? StripTags(text) : text; }

std::vector<Text::Run> Text::visibleRuns() const {
    if (richText) return ColourRuns(text);
    if (text.empty()) return {};
    return {Run{text, false, Color{}}};
}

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
