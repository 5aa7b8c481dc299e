/*
 * Checks texts and documents against encoding and size limits, and brings team names to the form
 * in which they are kept. The two Check functions return a refusal text, or nothing when the input
 * passes, while TeamName returns the accepted name itself, so an empty result means opposite
 * things. TeamName validates the bytes before decoding them, since CodePoints does no checks of
 * its own.
 */
#include "sdk/cloudstore/TextRules.h"

#include <cstdint>
#include <vector>

#include "engine/core/Text.h"
#include "sdk/cloud/RecordLimits.h"

namespace sdk::backend {
namespace {

// The code points of valid UTF-8 text.
std::vector<uint32_t> CodePoints(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for a length of 2, 3 or
        // 4. For the bytes C3 A9, 0xC3 gives 3, then (3 << 6) | 0x29 is 0xE9.
        uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

bool Space(uint32_t cp) {
    return cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

bool Control(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

bool BidiFormat(uint32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

size_t Utf8Length(uint32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }

}  // namespace

std::optional<std::string> CheckTextField(const nlohmann::json& fields, const char* key,
                                          size_t maxBytes) {
    auto it = fields.find(key);
    if (it == fields.end()) return std::nullopt;
    if (!it->is_string()) return std::string(key) + " must be a text";
    const auto& text = it->get_ref<const std::string&>();
    if (!record::ValidUtf8(text)) return std::string(key) + " is not valid UTF-8";
    if (text.size() > maxBytes)
        return std::string(key) + " is longer than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
}

std::optional<std::string> CheckDocument(const nlohmann::json& doc, size_t maxBytes) {
    // Depth comes first because to_cbor below recurses once per level of nesting.
    if (!record::DepthWithin(doc)) return "the document is nested too deeply";
    if (!record::TextsValid(doc)) return "a text of the document is not valid UTF-8";
    if (nlohmann::json::to_cbor(doc).size() > maxBytes)
        return "the document is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
}

std::optional<std::string> TeamName(std::string_view raw) {
    if (!record::ValidUtf8(raw)) return std::nullopt;
    const std::vector<uint32_t> cps = CodePoints(raw);
    size_t from = 0, to = cps.size();
    while (from < to && Space(cps[from])) ++from;
    while (to > from && Space(cps[to - 1])) --to;
    if (from == to) return std::nullopt;
    // Both count raw bytes while i counts code points. The loop begins at 0 to add up the trimmed
    // prefix but checks only from the first kept character, so a leading tab is trimmed and an
    // inner one refused. For " Ab " start is 1, bytes ends at 3 and the name is the two bytes
    // between.
    size_t start = 0, bytes = 0;
    for (size_t i = 0; i < to; ++i) {
        if (i == from) start = bytes;
        if (i >= from && (Control(cps[i]) || BidiFormat(cps[i]))) return std::nullopt;
        bytes += Utf8Length(cps[i]);
    }
    std::string name(raw.substr(start, bytes - start));
    if (name.size() > kMaxTeamNameBytes) return std::nullopt;
    return name;
}

bool SameTeamName(std::string_view a, std::string_view b) {
    return engine::Text::EqualsIgnoreCase(a, b);
}

}  // namespace sdk::backend
