#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf8.h"

namespace {

using namespace engine;

TEST(Utf8Test, KeepsOnlyShortestFormsOfRealCodePoints) {
    const struct {
        std::string text;
        bool valid;
        std::string kept;
    } cases[] = {
        {"plain", true, "plain"},
        {"\xC3\xA9t\xC3\xA9", true, "\xC3\xA9t\xC3\xA9"},  // été
        {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},    // an emoji
        {"a\xC0\xAF"
         "b",
         false, "ab"},                    // overlong "/"
        {"\xE0\x80\xAF", false, ""},      // overlong, three bytes
        {"\xED\xA0\x80x", false, "x"},    // a surrogate
        {"\xF4\x90\x80\x80", false, ""},  // past U+10FFFF
        {"\xE2\x82", false, ""},          // cut short
        {"\x80\xBF ok", false, " ok"},    // stray continuations
        {std::string("a\0b", 3), true, std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        EXPECT_EQ(Utf8::Valid(c.text), c.valid);
        EXPECT_EQ(Utf8::DropInvalid(c.text), c.kept);
        EXPECT_TRUE(Utf8::Valid(Utf8::DropInvalid(c.text)));
    }
}

TEST(Utf8Test, CountsCutsAndTakesOffWholeCodePoints) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z";  // a, é, an emoji, z
    EXPECT_EQ(Utf8::CodePoints(text), 4u);
    EXPECT_EQ(Utf8::FirstCodePoints(text, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf8::FirstCodePoints(text, 3), "a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::FirstCodePoints(text, 9), text);
    EXPECT_EQ(Utf8::FirstCodePoints(text, 0), "");
    // A byte cap never cuts a code point in two: 3 to 6 bytes keep "aé", not part of the emoji.
    EXPECT_EQ(Utf8::FirstBytes(text, 2), "a");
    for (size_t bytes : {3u, 4u, 5u, 6u}) EXPECT_EQ(Utf8::FirstBytes(text, bytes), "a\xC3\xA9");
    EXPECT_EQ(Utf8::FirstBytes(text, 7), "a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::FirstBytes(text, 8), text);
    EXPECT_EQ(Utf8::FirstBytes(text, 0), "");
    std::string edited = text;
    ASSERT_TRUE(Utf8::PopBack(edited));
    ASSERT_TRUE(Utf8::PopBack(edited));
    EXPECT_EQ(edited, "a\xC3\xA9");
    ASSERT_TRUE(Utf8::PopBack(edited));
    ASSERT_TRUE(Utf8::PopBack(edited));
    EXPECT_FALSE(Utf8::PopBack(edited));
    EXPECT_EQ(edited, "");
}

}  // namespace
