#pragma once
// UTF-8 as the engine takes it from outside (typed text): a sequence is valid when it is the
// shortest form of a code point up to U+10FFFF that is not a surrogate.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

// The length in bytes of the valid sequence starting at text[at], or 0 when none starts there.
size_t SequenceAt(std::string_view text, size_t at);
bool Valid(std::string_view text);
// The valid sequences of text in order; every byte that starts none is dropped.
std::string DropInvalid(std::string_view text);
// What DropInvalid keeps, without the control characters (below U+0020, and U+007F): text as
// a player may type it.
std::string Printable(std::string_view text);
// Code points of a valid text.
size_t CodePoints(std::string_view valid);
// The first `count` code points of a valid text.
std::string_view FirstCodePoints(std::string_view valid, size_t count);
// The longest start of a valid text that ends on a whole code point and has at most maxBytes.
std::string_view FirstBytes(std::string_view valid, size_t maxBytes);
// Takes the last code point off a valid text; false when it was empty.
bool PopBack(std::string& valid);

}  // namespace engine::Utf8
