/*
 * Converts between UTF-16 code units and UTF-8 text so that any unit value survives the round
 * trip. Encode writes units through Put, escaping those that cannot stand alone; Decode reads
 * characters through Next and undoes the escapes. Both keep the position of a unit, which is what
 * identifies the game.
 */
#include "game/minigames/host/MiniGameLevelText.h"

#include <cstdint>

namespace MiniGames {

namespace {

constexpr char32_t kEscape = 0xFFFF;
constexpr char32_t kEscapeBase = 0x1000;  // + (unit - 0xD800); 0x1800 stands for 0xFFFF

// Writes one character in one to four UTF-8 bytes. Level 300 (0x12C) becomes C4 AC.
void Put(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character at i (advancing i), or U+FFFD for a byte that starts no valid UTF-8 sequence
// (overlong forms and surrogates included), which then takes one byte.
char32_t Next(std::string_view s, size_t& i) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t lead = b(i);
    int len = 0;
    char32_t c = 0, min = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4, c = lead & 0x07, min = 0x10000;
    }
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const uint8_t cont = b(i + static_cast<size_t>(k));
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    // min catches overlong forms: C0 AF decodes to 0x2F, below 0x80, so C0 yields U+FFFD and AF is
    // then read on its own and yields another.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(len);
    return c;
}

}  // namespace

std::string MiniGameLevelText::Encode(const std::u16string& units) {
    std::string out;
    out.reserve(units.size());
    for (char16_t u : units) {
        // Unit 0xDC00 becomes U+FFFF U+1400, and 0xFFFF becomes U+FFFF U+1800. Escaping 0xFFFF as
        // well keeps a plain unit from being taken for an escape, so units 0x1000 to 0x1800 can be
        // written as they are.
        if ((u >= 0xD800 && u <= 0xDFFF) || u == 0xFFFF) {
            Put(out, kEscape);
            Put(out, u == 0xFFFF ? kEscapeBase + 0x800 : kEscapeBase + (u - 0xD800));
        } else {
            Put(out, u);
        }
    }
    return out;
}

std::u16string MiniGameLevelText::Decode(std::string_view text) {
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = Next(text, i);
        if (c == kEscape && i < text.size()) {
            // Looks ahead with j and moves i only when a valid name follows. Otherwise the escape
            // is kept as a plain 0xFFFF and the next character is read again in its own right.
            size_t j = i;
            const char32_t named = Next(text, j);
            if (named >= kEscapeBase && named <= kEscapeBase + 0x800) {
                out += named == kEscapeBase + 0x800 ? char16_t(0xFFFF)
                                                    : char16_t(0xD800 + (named - kEscapeBase));
                i = j;
                continue;
            }
        }
        // U+1F600 gives v = 0xF600 and so the units D83D and DE00.
        if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace MiniGames
