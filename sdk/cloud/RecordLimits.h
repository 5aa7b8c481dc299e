#pragma once
// The limits of every record of the embedded cloud database, and the reader that keeps a stored
// record within them. A record comes from another device as often as from this one (a
// teammate's message, a player's profile), so nothing it holds may decide how deep the
// decoder, the encoder or any later walk over the value goes: a record is measured by an
// iterative walk before it is decoded, and refused whole when it is nested deeper than the
// engine's JSON depth limit or larger than kMaxRecordBytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

namespace sdk::record {

// The same limit as outside JSON text: no data of the game comes near it.
inline constexpr size_t kMaxDepth = engine::kMaxJsonDepth;
// A document of the cloud database is at most 1 MiB; the server's records keep to it too.
inline constexpr size_t kMaxRecordBytes = 1024 * 1024;

// True when the CBOR item in data is complete, is the whole input, opens no array or map (or
// tag) deeper than maxDepth and is at most maxBytes long; else false with the reason in *why.
// One pass, no recursion, no allocation beyond a counter per open level.
bool CborWithin(const uint8_t* data, size_t size, size_t maxDepth = kMaxDepth,
                size_t maxBytes = kMaxRecordBytes, std::string* why = nullptr);

// The record's value, or none (with the reason in *why) when the bytes are outside the limits
// or are not a CBOR value the database wrote.
std::optional<nlohmann::json> Decode(const uint8_t* data, size_t size, std::string* why = nullptr);

// True when no array or object of the value lies deeper than maxDepth. Iterative.
bool DepthWithin(const nlohmann::json& value, size_t maxDepth = kMaxDepth);
template <class Json>
bool DepthWithinAny(const Json& value, size_t maxDepth = kMaxDepth);

// True when every text and every key in the value is valid UTF-8. Iterative; the value must be
// within the depth limit.
bool TextsValid(const nlohmann::json& value);

// Whether text is valid UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool ValidUtf8(std::string_view text);

template <class Json>
bool DepthWithinAny(const Json& value, size_t maxDepth) {
    std::vector<std::pair<const Json*, size_t>> open{{&value, 0}};
    while (!open.empty()) {
        auto [at, depth] = open.back();
        open.pop_back();
        if (!at->is_structured()) continue;
        if (depth + 1 > maxDepth) return false;
        for (const auto& child : *at)
            if (child.is_structured()) open.emplace_back(&child, depth + 1);
    }
    return true;
}

inline bool DepthWithin(const nlohmann::json& value, size_t maxDepth) {
    return DepthWithinAny(value, maxDepth);
}

}  // namespace sdk::record
