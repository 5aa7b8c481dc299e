#pragma once
// The cloud text form of the merge save: standard Base64 (alphabet A-Z a-z 0-9 + /) with "="
// padding and no line breaks. Decoding is strict: a length that is not a multiple of four, a
// character outside the alphabet or padding anywhere but at the end refuses the whole text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MergeGame {

class MergeBase64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace MergeGame
