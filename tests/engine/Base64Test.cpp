#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Base64.h"

namespace {

using namespace engine;
using Bytes = std::vector<uint8_t>;

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const struct {
        Bytes bytes;
        const char* text;
    } cases[] = {
        // RFC 4648, section 10.
        {B(""), ""},
        {B("f"), "Zg=="},
        {B("fo"), "Zm8="},
        {B("foo"), "Zm9v"},
        {B("foob"), "Zm9vYg=="},
        {B("fooba"), "Zm9vYmE="},
        {B("foobar"), "Zm9vYmFy"},
        // The last two letters of the alphabet, and bytes with the high bit set.
        {{0xfb, 0xff, 0xbf}, "+/+/"},
        {{0xff}, "/w=="},
        {{0xfb, 0xef}, "++8="},
        {{0x00, 0x00, 0x00}, "AAAA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes);
        EXPECT_EQ(Base64::Decode(c.text, Base64::Spaces::Skip), c.bytes);
    }
}

TEST(Base64Test, EveryByteValueAtEveryPlaceOfATripletRoundTrips) {
    for (size_t length = 1; length <= 3; ++length) {
        for (int v = 0; v < 256; ++v) {
            Bytes bytes(length, 0x5a);
            bytes[static_cast<size_t>(v) % length] = static_cast<uint8_t>(v);
            const std::string text = Base64::Encode(bytes);
            ASSERT_EQ(text.size(), 4u) << v;
            ASSERT_EQ(Base64::Decode(text), bytes) << text;
        }
    }
}

TEST(Base64Test, RefusesTextThatIsNotStrictBase64) {
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"Zg", "length not a multiple of four"},
        {"Zm9vY", "length not a multiple of four"},
        {"Zg=", "padding cut short"},
        {"Zm9-", "URL-safe letter"},
        {"Zm9_", "URL-safe letter"},
        {"Zm$v", "outside the alphabet"},
        {std::string("Zm\0v", 4), "a zero byte"},
        {"Zm\xc3\xa9", "a non-ASCII letter"},
        {"=m9v", "padding first"},
        {"Z===", "padding in the second place"},
        {"Zm=v", "a letter after padding"},
        {"Zg==Zm9v", "padding before the last quartet"},
        {"Zm9v\n", "a line break (not skipped)"},
        {"Zm9v Zm9v", "a space (not skipped)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Decode(c.text), std::nullopt) << c.why << ": " << c.text;
    }
}

TEST(Base64Test, SkippingSpacesDropsOnlyWhiteSpaceAndStaysStrictOtherwise) {
    const struct {
        const char* text;
        std::optional<Bytes> bytes;
    } cases[] = {
        {"Zm9v\nYmFy\n", B("foobar")}, {" Zm9v\tYm\r\nFy ", B("foobar")},
        {"Zm8\n=", B("fo")},           {"  ", B("")},
        {"Zm9 v=", std::nullopt},      // five letters once the space goes
        {"Zm9v\vYmFy", std::nullopt},  // a vertical tab is not white space here
        {"Zg= =Zm9v", std::nullopt},   // padding still only at the end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Decode(c.text, Base64::Spaces::Skip), c.bytes) << c.text;
    }
}

}  // namespace
