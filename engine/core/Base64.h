#pragma once
// Standard Base64 (RFC 4648: alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks), the form
// every cloud text of the game uses. Decoding is strict: a length that is not a multiple of four
// (after any skipped white space), a character outside the alphabet, or padding anywhere but the
// last one or two places refuses the whole text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Base64 {

std::string Encode(std::span<const uint8_t> bytes);

// Skip drops spaces, tabs and line breaks before decoding (text wrapped or pasted by hand);
// Refuse counts them as characters outside the alphabet.
enum class Spaces { Refuse, Skip };
std::optional<std::vector<uint8_t>> Decode(std::string_view text, Spaces spaces = Spaces::Refuse);

}  // namespace engine::Base64
