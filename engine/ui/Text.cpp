/*
 * Turns a label's marked-up string into stretches of text and inline icons, and estimates its size
 * from them. ColourRuns is the one scanner: StripTags and visibleRuns build on it, and the
 * measuring functions on visibleRuns, so they agree on which tags vanish. The b, i, u, s and size
 * tags are only removed; a colour tag changes the runs after it. The default icon set is held per
 * engine and serves labels without their own.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/HtmlColour.h"
#include "engine/core/PerEngine.h"

namespace engine::ui {
namespace {
// Matches a whole name, or a name followed by '=', with or without a leading slash: "size=20" and
// "/b" pass, while "bold" does not and so stays as text.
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

std::string_view Unquoted(std::string_view value) {
    // Needs two characters, or a lone quote mark would count as its own closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// A tag's colour value, "#" form or name, quotes allowed around it.
bool ParseColour(std::string_view value, Color& out) {
    value = Unquoted(value);
    return ParseHtmlColour(value, out) || ParseColourName(value, out);
}

bool IsSpriteTag(std::string_view tag) {
    constexpr std::string_view kSprite = "sprite";
    return tag.substr(0, kSprite.size()) == kSprite &&
           (tag.size() == kSprite.size() || tag[kSprite.size()] == ' ' ||
            tag[kSprite.size()] == '=');
}

// The name=.. of a sprite tag, quotes allowed; empty when it has none.
std::string_view SpriteName(std::string_view tag) {
    const size_t at = tag.find(" name=");
    if (at == std::string_view::npos) return {};
    std::string_view value = tag.substr(at + 6);
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
        const size_t end = value.find(value.front(), 1);
        // A quoted name may hold spaces; one whose quote never closes counts as no name.
        return end == std::string_view::npos ? std::string_view{} : value.substr(1, end - 1);
    }
    return value.substr(0, value.find(' '));
}

struct DefaultIcons {
    std::shared_ptr<const SpriteAsset> asset;
};
std::shared_ptr<const SpriteAsset>& DefaultAsset() { return PerEngine<DefaultIcons>().asset; }

}  // namespace

const Sprite* SpriteAsset::Find(std::string_view name) const {
    auto it = sprites.find(name);
    // An empty sprite counts as missing, because a run with an empty icon is taken for text.
    return it == sprites.end() || it->second.empty() ? nullptr : &it->second;
}

void Text::SetDefaultSpriteAsset(std::shared_ptr<const SpriteAsset> asset) {
    DefaultAsset() = std::move(asset);
}

const std::shared_ptr<const SpriteAsset>& Text::DefaultSpriteAsset() { return DefaultAsset(); }

const SpriteAsset* Text::usedSpriteAsset() const {
    return spriteAsset ? spriteAsset.get() : DefaultAsset().get();
}

float Text::IconWidth(const Sprite& icon, float height) {
    // Also keeps the division below from zero. A 32 by 16 icon at height 20 comes out 40 wide.
    if (icon.size.x <= 0 || icon.size.y <= 0) return height;
    return height * icon.size.x / icon.size.y;
}

std::vector<Text::Run> Text::ColourRuns(const std::string& s, const SpriteAsset* icons) {
    std::vector<Run> runs;
    // Each open <color> tag: whether it could be read and its colour.
    std::vector<std::pair<bool, Color>> open;
    // The innermost readable colour wins; an unreadable one lets the colour around it through.
    auto current = [&open]() -> std::pair<bool, Color> {
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (it->first) return *it;
        return {false, Color{}};
    };
    auto add = [&runs, &current](char c) {
        const auto [coloured, color] = current();
        // A new run starts after an icon or when the colour changes, so a bold tag inside plain
        // text does not split it.
        if (runs.empty() || !runs.back().icon.empty() || runs.back().coloured != coloured ||
            (coloured && !(runs.back().color == color)))
            runs.push_back({std::string(), coloured, color, {}});
        runs.back().text += c;
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t close = s.find('>', i + 1);
            if (close != std::string::npos) {
                const std::string_view tag = std::string_view(s).substr(i + 1, close - i - 1);
                if (IsSpriteTag(tag)) {
                    if (const Sprite* icon = icons ? icons->Find(SpriteName(tag)) : nullptr) {
                        const auto [coloured, color] = current();
                        runs.push_back({std::string(), coloured, color, *icon});
                    }
                    i = close + 1;
                    continue;
                }
                if (IsKnownTag(tag)) {
                    if (tag == "/color") {
                        if (!open.empty()) open.pop_back();
                    } else if (tag.substr(0, 6) == "color=") {
                        Color c;
                        const bool ok = ParseColour(tag.substr(6), c);
                        // Unreadable colours are pushed too, so that each closing tag pops its own
                        // opening one. With an unreadable tag inside a red one, the first closing
                        // tag ends the inner tag and the text after it is still red.
                        open.emplace_back(ok, c);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown or unclosed tag only the bracket is taken as text and scanning goes on
        // right after it, so a colour tag that follows "1 < 2" is still read.
        add(s[i++]);
    }
    return runs;
}

std::string Text::StripTags(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    // No icons are passed, so sprite tags add nothing.
    for (const Run& run : ColourRuns(s)) out += run.text;
    return out;
}

std::string Text::visibleText() const { return richText ? StripTags(text) : text; }

std::vector<Text::Run> Text::visibleRuns() const {
    if (richText) return ColourRuns(text, usedSpriteAsset());
    // Empty text gives no runs, as in ColourRuns, so its preferred height is 0.
    if (text.empty()) return {};
    return {Run{text, false, Color{}, {}}};
}

namespace {
// The estimated width of each line, a character being half the font size.
std::vector<float> LineWidths(const std::vector<Text::Run>& runs, float fontSize) {
    // There is one line from the start, so the maximum in preferredWidth has an element to find.
    // At size 20, "ab", a line break and "c" give widths 20 and 10.
    std::vector<float> lines{0};
    const float lineHeight = fontSize * 1.2f;
    for (const Text::Run& run : runs) {
        if (!run.icon.empty()) lines.back() += Text::IconWidth(run.icon, lineHeight);
        // Characters, not bytes: UTF-8 continuation bytes do not count.
        for (unsigned char c : run.text) {
            if (c == '\n')
                lines.push_back(0);
            else if ((c & 0xC0) != 0x80)
                lines.back() += fontSize * 0.5f;
        }
    }
    return lines;
}
}  // namespace

float Text::preferredWidth() const {
    const std::vector<float> lines = LineWidths(visibleRuns(), static_cast<float>(fontSize));
    return *std::max_element(lines.begin(), lines.end());
}

float Text::preferredHeight() const {
    const std::vector<Run> runs = visibleRuns();
    // LineWidths would count one line even without runs. Two lines at size 20 give 2 * 20 * 1.2 =
    // 48.
    if (runs.empty()) return 0;
    return static_cast<float>(LineWidths(runs, static_cast<float>(fontSize)).size()) * fontSize *
           1.2f;
}

}  // namespace engine::ui
