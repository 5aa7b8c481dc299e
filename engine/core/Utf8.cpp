/*
 * Recognises, filters and cuts UTF-8 text. SequenceAt is the only decoder: the checking and
 * filtering functions walk the text by the length it returns. The counting and cutting functions
 * skip that check and only tell continuation bytes (10xxxxxx) from the rest, so they need text
 * that is already valid, such as DropInvalid returns.
 */
#include "engine/core/Utf8.h"

namespace engine::Utf8 {

size_t SequenceAt(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    char32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;  // a continuation byte, an overlong two-byte lead or past U+10FFFF
    }
    // Must come before the loop, which reads length - 1 bytes past the lead.
    if (text.size() - at < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // The lead alone can't rule these out: E0 80 80 decodes to 0, ED A0 80 to the surrogate
    // 0xD800.
    if (length == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) return 0;
    if (length == 4 && (point < 0x10000 || point > 0x10FFFF)) return 0;
    return length;
}

bool Valid(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t n = SequenceAt(text, at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

std::string DropInvalid(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t n = SequenceAt(text, at);
        if (n == 0) {
            // Moving one byte, not a whole sequence, keeps what follows a broken one: in E2 82 41
            // only the 41 survives.
            ++at;
            continue;
        }
        out.append(text.substr(at, n));
        at += n;
    }
    return out;
}

std::string Printable(std::string_view text) {
    std::string out = DropInvalid(text);
    // Erasing single bytes can't split a character, because every byte of a longer sequence is
    // 0x80 or above.
    std::erase_if(out, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    return out;
}

size_t CodePoints(std::string_view valid) {
    size_t count = 0;
    for (unsigned char c : valid)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string_view FirstCodePoints(std::string_view valid, size_t count) {
    size_t at = 0;
    for (size_t seen = 0; at < valid.size(); ++at) {
        if ((static_cast<unsigned char>(valid[at]) & 0xC0) == 0x80) continue;
        // Stops at the lead byte of code point count + 1, so the last one kept has all its bytes.
        if (seen++ == count) break;
    }
    return valid.substr(0, at);
}

std::string_view FirstBytes(std::string_view valid, size_t maxBytes) {
    if (valid.size() <= maxBytes) return valid;
    size_t at = maxBytes;
    // Back to the start of the code point the cut falls in.
    while (at > 0 && (static_cast<unsigned char>(valid[at]) & 0xC0) == 0x80) --at;
    return valid.substr(0, at);
}

bool PopBack(std::string& valid) {
    if (valid.empty()) return false;
    size_t at = valid.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(valid[at]) & 0xC0) == 0x80) --at;
    valid.erase(at);
    return true;
}

}  // namespace engine::Utf8
