#include "game/social/services/ProfanityFilter.h"

#include <algorithm>
#include <array>

#include "engine/core/PerEngine.h"
#include "game/core/so/AssetFieldReader.h"
#include "game/social/services/SocialCommon.h"
#include "game/social/services/SocialServicesSettings.h"

namespace {
struct Held {
    std::shared_ptr<ProfanityFilter> filter;
};

// The text as matching sees it: one byte per kept character (ASCII, lower case; every other
// character a non-word byte), with where each came from in the original.
struct Folded {
    std::string text;
    std::vector<size_t> from;  // start of the original character, per folded byte
    std::vector<size_t> to;    // its end
};

// The code point at s[at] and its length in bytes; an invalid byte is one character of its own.
char32_t Decode(const std::string& s, size_t at, size_t& length) {
    const auto b = static_cast<unsigned char>(s[at]);
    length = 1;
    if (b < 0x80) return b;
    const int extra = b >= 0xC2 && b < 0xE0   ? 1
                      : b >= 0xE0 && b < 0xF0 ? 2
                      : b >= 0xF0 && b < 0xF5 ? 3
                                              : 0;
    if (extra == 0 || at + extra >= s.size()) return 0xFFFD;
    char32_t cp = b & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(s[at + i]);
        if ((c & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (c & 0x3F);
    }
    length = static_cast<size_t>(extra) + 1;
    return cp;
}

bool ZeroWidth(char32_t cp) {
    return (cp >= 0x200B && cp <= 0x200F) || cp == 0x2060 || cp == 0xFEFF || cp == 0x00AD ||
           cp == 0x180E || (cp >= 0x2061 && cp <= 0x2064);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

Folded Fold(const std::string& s) {
    Folded out;
    out.text.reserve(s.size());
    for (size_t at = 0; at < s.size();) {
        size_t length = 1;
        char32_t cp = Decode(s, at, length);
        // Fullwidth forms of the printable ASCII characters.
        if (cp >= 0xFF01 && cp <= 0xFF5E) cp = cp - 0xFF01 + 0x21;
        if (!ZeroWidth(cp)) {
            // Outside ASCII a character is one non-word byte, as a word boundary sees it.
            out.text.push_back(cp < 0x80 ? Lower(static_cast<char>(cp)) : '\x7F');
            out.from.push_back(at);
            out.to.push_back(at + length);
        }
        at += length;
    }
    return out;
}

bool IsWord(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool Boundary(const std::string& s, size_t at) {
    const bool before = at > 0 && IsWord(s[at - 1]);
    const bool after = at < s.size() && IsWord(s[at]);
    return before != after;
}

// The input cut to the cap at a character boundary.
std::string Capped(const std::string& s) {
    if (s.size() <= ProfanityFilter::kMaxInputBytes) return s;
    size_t end = ProfanityFilter::kMaxInputBytes;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

// The matches in the folded text as [begin, end) byte ranges of the original: at each boundary
// the first entry (in list order) that matches as a whole word wins, as the alternatives of one
// expression would.
std::vector<std::pair<size_t, size_t>> Matches(const std::vector<std::string>& words,
                                               const std::string& input) {
    std::vector<std::string> entries;
    std::array<std::vector<size_t>, 256> byFirst;
    for (const auto& word : words) {
        std::string folded = Fold(word).text;
        if (folded.empty()) continue;  // an empty entry would match nothing but boundaries
        byFirst[static_cast<unsigned char>(folded[0])].push_back(entries.size());
        entries.push_back(std::move(folded));
    }
    std::vector<std::pair<size_t, size_t>> found;
    const Folded text = Fold(input);
    const std::string& t = text.text;
    for (size_t at = 0; at < t.size();) {
        size_t matched = 0;
        if (Boundary(t, at))
            for (size_t e : byFirst[static_cast<unsigned char>(t[at])]) {
                const std::string& entry = entries[e];
                if (t.compare(at, entry.size(), entry) == 0 && Boundary(t, at + entry.size())) {
                    matched = entry.size();
                    break;
                }
            }
        if (matched == 0) {
            ++at;
            continue;
        }
        found.emplace_back(text.from[at], text.to[at + matched - 1]);
        at += matched;
    }
    return found;
}
}  // namespace

ProfanityFilter* ProfanityFilter::I() {
    auto& held = engine::PerEngine<Held>().filter;
    if (!held)
        held = EditorAssets::LoadSetting<ProfanityFilter>("SocialServices", "ProfanityFilter");
    return held.get();
}

std::string ProfanityFilter::Pattern() const {
    if (ProfanityWords.empty()) return "*";
    std::string alternatives;
    for (const auto& word : ProfanityWords)
        alternatives += (alternatives.empty() ? "" : "|") + word;
    return "\\b(" + alternatives + ")\\b";
}

std::vector<std::string> ProfanityFilter::GetWords(const std::string& inputString) const {
    std::vector<std::string> found;
    if (ProfanityWords.empty()) return found;
    const std::string input = Capped(inputString);
    for (const auto& [begin, end] : Matches(ProfanityWords, input))
        found.push_back(input.substr(begin, end - begin));
    return found;
}

std::string ProfanityFilter::ReplaceAll(const std::string& inputString) const {
    const std::string input = Capped(inputString);
    const std::vector<std::string> words = GetWords(input);
    if (words.empty()) return input;
    // Each distinct found text once, in the order found, indexed by its first byte: at each
    // place the first found text that occurs there exactly is replaced.
    std::vector<std::string> distinct;
    std::array<std::vector<size_t>, 256> byFirst;
    for (const auto& w : words) {
        if (w.empty() || std::find(distinct.begin(), distinct.end(), w) != distinct.end()) continue;
        byFirst[static_cast<unsigned char>(w[0])].push_back(distinct.size());
        distinct.push_back(w);
    }
    std::string out;
    out.reserve(input.size());
    for (size_t at = 0; at < input.size();) {
        const std::string* hit = nullptr;
        for (size_t d : byFirst[static_cast<unsigned char>(input[at])])
            if (input.compare(at, distinct[d].size(), distinct[d]) == 0) {
                hit = &distinct[d];
                break;
            }
        if (!hit) {
            out.push_back(input[at++]);
            continue;
        }
        // One replacement character per character of the found text.
        for (size_t end = at + hit->size(); at < end;) {
            size_t length = 1;
            Decode(input, at, length);
            out.push_back(ReplaceValue);
            at = std::min(at + length, end);
        }
    }
    return out;
}

void ProfanityFilter::ReadFields(const engine::JsonNode& fields) {
    std::string replace;
    if (SoSystem::AssetFieldReader::ReadMember(fields, "ReplaceValue", replace) && !replace.empty())
        ReplaceValue = replace[0];
    SoSystem::AssetFieldReader::ReadMember(fields, "ProfanityWords", ProfanityWords);
}
