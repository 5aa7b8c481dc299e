#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/utils/QorvexLibs/Utilities.h"
#include "support/EngineFixture.h"

using QorvexLibs::Utilities;

namespace {

class UtilitiesTest : public testing_support::EngineFixture {};

TEST_F(UtilitiesTest, IntToLettersCountsLikeSpreadsheetColumns) {
    struct Case {
        int value;
        std::string letters;
    };
    const std::vector<Case> cases = {
        {1, "A"},     {26, "Z"},
        {27, "AA"},   {52, "AZ"},
        {53, "BA"},   {702, "ZZ"},
        {703, "AAA"}, {0, ""},
        {-5, ""},     {2147483647, "FXSHRXW"},  // the largest int does not overflow on the way
    };
    for (const auto& c : cases) EXPECT_EQ(Utilities::IntToLetters(c.value), c.letters) << c.value;
}

TEST_F(UtilitiesTest, MyEscapeURLGivesPercent20ForSpacesAndEscapesPlus) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"a b+c", "a%20b%2Bc"},
        {"Tile-Match_1.0*", "Tile-Match_1.0*"},
        {"x=1&y=é", "x%3D1%26y%3D%C3%A9"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utilities::MyEscapeURL(c.in), c.out) << c.in;
}

using Grid = std::vector<std::vector<int>>;

TEST_F(UtilitiesTest, GetRotatedMatrixTurnsAndLogsEachRow) {
    const int a = 1, b = 2, c = 3, d = 4, e = 5, f = 6;
    const Grid grid = {{a, b, c}, {d, e, f}};
    struct Case {
        int rotate;
        Grid expected;
    };
    const std::vector<Case> cases = {
        {0, grid},
        {1, {{f, e, d}, {c, b, a}}},
        {2, {{c, f}, {b, e}, {a, d}}},
        {3, {{d, a}, {e, b}, {f, c}}},
        {7, grid},
    };
    for (const auto& cs : cases)
        EXPECT_EQ(Utilities::GetRotatedMatrix(cs.rotate, grid), cs.expected) << cs.rotate;

    ClearLog();
    Utilities::GetRotatedMatrix(0, {{1, 0}, {0, 1}});
    EXPECT_TRUE(LogLines().empty()) << "rotation 0 logs nothing";
    Utilities::GetRotatedMatrix(3, {{1, 0, 2}, {1, 1, 0}});
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"11", "10", "00"}));

    EXPECT_EQ(Utilities::GetRotatedMatrix(3, {{1, 2}, {3}}), (Grid{{1, 2}, {3}}));
    EXPECT_EQ(Utilities::GetRotatedMatrix(1, Grid{}), Grid{});
}

TEST_F(UtilitiesTest, RotateMatrixWorksOnAnyElementType) {
    const std::vector<std::vector<std::string>> grid = {{"a", "b", "c"}, {"d", "e", "f"}};
    using S = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Utilities::RotateMatrix(grid, true), (S{{"d", "a"}, {"e", "b"}, {"f", "c"}}));
    EXPECT_EQ(Utilities::RotateMatrix(grid, false), (S{{"c", "f"}, {"b", "e"}, {"a", "d"}}));
    // Four quarter turns give the grid back.
    auto g = grid;
    for (int i = 0; i < 4; ++i) g = Utilities::RotateMatrixClockwise(g);
    EXPECT_EQ(g, grid);
}

TEST_F(UtilitiesTest, ColourConversions) {
    const engine::Color inv = Utilities::InvertColor({0.25f, 0.5f, 1, 0.3f});
    EXPECT_EQ(inv, (engine::Color{0.75f, 0.5f, 0, 0.3f}));

    EXPECT_EQ(Utilities::tempColor, engine::Color::White());
    const engine::Color grey = Utilities::ConvertToGrayScale({1, 0.5f, 0, 0.4f});
    const float lum = 0.299f + 0.587f * 0.5f;
    EXPECT_FLOAT_EQ(grey.r, lum);
    EXPECT_FLOAT_EQ(grey.g, lum);
    EXPECT_FLOAT_EQ(grey.b, lum);
    EXPECT_FLOAT_EQ(grey.a, 0.4f);
    EXPECT_EQ(Utilities::tempColor, grey);

    engine::Random::Shared().Seed(kSeed);
    const engine::Color r1 = Utilities::CreateRandomColor();
    engine::Random::Shared().Seed(kSeed);
    const engine::Color r2 = Utilities::CreateRandomColor();
    EXPECT_EQ(r1, r2) << "drawn from the shared source";
    EXPECT_FLOAT_EQ(r1.a, 1);
    for (float ch : {r1.r, r1.g, r1.b}) {
        EXPECT_GE(ch, 0);
        EXPECT_LE(ch, 1);
    }
}

TEST_F(UtilitiesTest, TempColourIsWhiteAgainForANewEngine) {
    Utilities::ConvertToGrayScale({0, 0, 0, 1});
    Restart();
    EXPECT_EQ(Utilities::tempColor, engine::Color::White());
}

// Tweens on a target and by id: stop pauses them where they are, play restarts them from their
// start, their delay included; tweens of other targets and ids go on.
TEST_F(UtilitiesTest, StopPausesAndPlayRestartsOnlyTheNamedTweens) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    engine::Transform& ta = a->transform();
    engine::Transform& tb = b->transform();
    engine::Tweens::LocalMoveX(ta, 10, 1).Delay(0.5f);
    engine::Tweens::LocalMoveX(tb, 10, 1).Delay(0.5f).Id("pulse");
    StepSeconds(1.0);  // half way: x is about 5 on both
    const float ax = ta.localPosition().x, bx = tb.localPosition().x;
    ASSERT_GT(ax, 2);
    ASSERT_LT(ax, 8);

    Utilities::StopAnimation(&ta);
    Utilities::StopAnimation(std::string("pulse"));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ta.localPosition().x, ax) << "paused on its target";
    EXPECT_FLOAT_EQ(tb.localPosition().x, bx) << "paused by its id";

    Utilities::PlayAnimation(&ta);
    Step();
    EXPECT_FLOAT_EQ(ta.localPosition().x, 0) << "back at its start, waiting out its delay";
    EXPECT_FLOAT_EQ(tb.localPosition().x, bx) << "another id stays paused";
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(ta.localPosition().x, 0) << "still in the delay";
    StepSeconds(1.3);
    EXPECT_FLOAT_EQ(ta.localPosition().x, 10);

    Utilities::PlayAnimation(std::string("pulse"));
    StepSeconds(1.7);
    EXPECT_FLOAT_EQ(tb.localPosition().x, 10);
    // Neither a missing target nor an unknown id is a fault.
    Utilities::StopAnimation(static_cast<const engine::Component*>(nullptr));
    Utilities::PlayAnimation(std::string("none"));
}

}  // namespace
