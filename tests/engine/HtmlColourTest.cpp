/*
 * Checks the two text-to-colour parsers against each other: each name's result is compared with
 * what the hex parser gives for the expected code. Refusals are tested too, where the result must
 * be false and the caller's colour unchanged.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/HtmlColour.h"

namespace {

using engine::Color;

TEST(HtmlColourTest, ColourNamesGiveTheirOpaqueColourInAnyCase) {
    struct Case {
        std::string_view name;
        const char* hex;
    };
    const Case cases[] = {
        {"black", "#000000"},  {"blue", "#0000ff"},      {"green", "#008000"},
        {"red", "#ff0000"},    {"white", "#ffffff"},     {"yellow", "#ffff00"},
        {"orange", "#ffa500"}, {"purple", "#800080"},    {"cyan", "#00ffff"},
        {"aqua", "#00ffff"},   {"magenta", "#ff00ff"},   {"fuchsia", "#ff00ff"},
        {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"darkblue", "#0000a0"},
        {"brown", "#a52a2a"},  {"lime", "#00ff00"},      {"maroon", "#800000"},
        {"navy", "#000080"},   {"olive", "#808000"},     {"silver", "#c0c0c0"},
        {"teal", "#008080"},   {"Yellow", "#ffff00"},    {"DARKBLUE", "#0000a0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Alpha starts at 0 and the rest at grey, so a parser that skipped a channel would show up
        // in the checks below.
        Color want, got{0.5f, 0.5f, 0.5f, 0};
        ASSERT_TRUE(engine::ParseHtmlColour(c.hex, want));
        ASSERT_TRUE(engine::ParseColourName(c.name, got));
        EXPECT_NEAR(got.r, want.r, 1e-6f);
        EXPECT_NEAR(got.g, want.g, 1e-6f);
        EXPECT_NEAR(got.b, want.b, 1e-6f);
        EXPECT_EQ(got.a, 1.0f);
    }
}

TEST(HtmlColourTest, AnythingButAWholeNameIsRefusedAndLeavesTheColour) {
    const std::string_view refused[] = {"", "yel", "yellowish", " red", "red ", "#ff0000", "re d"};
    for (std::string_view name : refused) {
        SCOPED_TRACE(std::string(name));
        // Values that differ from a fresh colour, so clearing or partly filling it on failure
        // would be noticed.
        Color c{0.25f, 0.5f, 0.75f, 0.5f};
        EXPECT_FALSE(engine::ParseColourName(name, c));
        EXPECT_EQ(c, (Color{0.25f, 0.5f, 0.75f, 0.5f}));
    }
}

}  // namespace
