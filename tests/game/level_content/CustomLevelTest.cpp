// Per-level counts, times and extra-object shares from the custom-level JSON.
#include <gtest/gtest.h>

#include "LevelContentFixture.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/JsonConfigLevelManager.h"
#include "support/level/RemoteConfigProbe.h"

namespace {
using level_content_test::LevelContentFixture;
using J = JsonConfigLevelManager;
using Shares = ExtraObjectShares;
constexpr auto Hidden = ExtraObjectType::HiddenObject;
constexpr auto Linked = ExtraObjectType::LinkedObject;

class CustomLevelTest : public LevelContentFixture {
protected:
    static void Remote(const std::string& text) {
        testing_support::RemoteConfigProbe::Values().customLevel = text;
    }
};

// L counts from 0; the JSON speaks of L + 1.
TEST_F(CustomLevelTest, CountsAndTimesPerLevel) {
    Remote(R"({"level": {"count": [40], "time": [300],
        "hard": {"count": [60, 66], "time": [500]},
        "from50": {"count": [50, 55], "time": [400]},
        "%7": {"count": "70|77", "time": [700]},
        "from45": {"count": [45]},
        "to30": {"count": [30], "time": [200]},
        "from20": {"count": [20], "time": [100]},
        "5": {"count": [5], "time": [5]},
        "xfrom41": {"count": [1], "time": [1]},
        "level42to44": {"count": [1], "time": [1]}
    }})");
    struct Case {
        int v;  // the level as the player counts it
        int count;
        float time;
    };
    const Case cases[] = {
        {1, 6, 10000},                 // the tutorial board, whatever the text says
        {2, 30, 200},                  // to30 comes before from20 in the text
        {5, 30, 200},                  // to30 answers before "5"
        {7, 70, 700},                  // %7 at index 7 / 7 - 1 = 0
        {14, 77, 700}, {10, 60, 500},  // hard: index v / 10 - 1
        {20, 66, 500}, {30, 60, 500}, {31, 20, 100}, {35, 70, 700},  // %7 at index 35 / 7 - 1 = 4
        {42, 77, 700}, {41, 20, 100},                                // xfrom41 never matches
        {43, 20, 100},                                               // level42to44 never matches
        {46, 20, 100},                                               // from45 lacks a time: dropped
        {50, 60, 500},  // hard comes first: index 4 of two counts
        {51, 55, 400}, {52, 50, 400}, {53, 55, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(J::GetObjectCountByLevel(c.v - 1), c.count);
        EXPECT_FLOAT_EQ(J::GetTimeByLevel(c.v - 1), c.time);
    }
}

TEST_F(CustomLevelTest, ATileCountBeyondWhatABoardHoldsIsRefused) {
    Remote(R"({"level": {"count": [40], "time": [300],
        "from5": {"count": [100000], "time": [100]},
        "from3": {"count": [2147483647, 33], "time": [50]}
    }})");
    EXPECT_EQ(J::GetObjectCountByLevel(1), 40);
    EXPECT_EQ(J::GetObjectCountByLevel(3), 33) << "from5 has no count left; from3 keeps its own";
    EXPECT_EQ(J::GetObjectCountByLevel(7), 33);
    EXPECT_TRUE(Logged("a count of 100000 tiles is refused"));
}

TEST_F(CustomLevelTest, RootAndFromChildCycle) {
    Remote(
        R"({"level": {"count": [40], "time": [300], "from50": {"count": [50, 55], "time": [400]}}})");
    for (int v = 2; v < 50; ++v) {
        ASSERT_EQ(J::GetObjectCountByLevel(v - 1), 40) << v;
        ASSERT_FLOAT_EQ(J::GetTimeByLevel(v - 1), 300) << v;
    }
    EXPECT_EQ(J::GetObjectCountByLevel(49), 50);
    EXPECT_EQ(J::GetObjectCountByLevel(50), 55);
    EXPECT_EQ(J::GetObjectCountByLevel(51), 50);
    EXPECT_FLOAT_EQ(J::GetTimeByLevel(51), 400);
}

TEST_F(CustomLevelTest, RootListsIndexByTheLevelAndNumbersRoundHalfToEven) {
    Remote(
        R"({"level": {"count": [30, 36, 42], "time": "48.5/49.5;0.5", "odd": {"count": [7, 9], "time": [1]}}})");
    // Root: index v mod 3. Even levels only, since odd levels go to the child.
    EXPECT_EQ(J::GetObjectCountByLevel(1), 42);  // v = 2
    EXPECT_EQ(J::GetObjectCountByLevel(3), 36);  // v = 4
    EXPECT_EQ(J::GetObjectCountByLevel(5), 30);  // v = 6
    // v = 2 takes [48, 50, 0][2], which is no time: the built-in text answers.
    EXPECT_FLOAT_EQ(J::GetTimeByLevel(1), J::GetTimeDefaultByLevel(1));
    EXPECT_FLOAT_EQ(J::GetTimeByLevel(5), 48);  // v = 6 -> index 0: 48.5 -> 48
    EXPECT_FLOAT_EQ(J::GetTimeByLevel(3), 50);  // v = 4 -> index 1: 49.5 -> 50
    // odd: a at 1, b at 3, a at 5 (level 1 itself is the tutorial).
    EXPECT_EQ(J::GetObjectCountByLevel(2), 9);  // v = 3
    EXPECT_EQ(J::GetObjectCountByLevel(4), 7);  // v = 5
}

TEST_F(CustomLevelTest, ConditionKeys) {
    struct Case {
        const char* key;
        int v;
        bool matches;
        int index;
    };
    const Case cases[] = {
        {"odd", 3, true, 1},     {"odd", 4, false, 1},      {"even", 4, true, 1},
        {"even", 1, false, 0},   {"hard", 30, true, 2},     {"hard", 31, false, 2},
        {"5", 5, true, 0},       {"5", 10, false, 0},       {" +5 ", 5, true, 0},
        {"%5", 15, true, 2},     {"%5", 3, false, 0},       {"%-1", 7, true, 0},
        {"%0", 7, false, 0},     {"from20", 25, true, 5},   {"From20", 19, false, 0},
        {"FROM20", 20, true, 0}, {"to30", 30, true, 29},    {"To30", 31, false, 30},
        {"level", 9, true, 9},   {"fromxx", 30, false, 29}, {"whatever", 4, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " v=" << c.v);
        auto cond = CustomLevelCondition_Creator::CreateFrom(c.key);
        EXPECT_EQ(cond->IsCorrectCondition(c.v), c.matches);
        EXPECT_EQ(cond->GetIndexByLevel(c.v), c.index);
    }
}

TEST_F(CustomLevelTest, ExtraObjectShares) {
    struct Case {
        const char* text;
        std::vector<Shares> lists;
    };
    const Case cases[] = {
        {R"([["Linked-50", "Hidden-20", "Linked-10"], ["Hidden-30"]])",
         {{{Hidden, 20}, {Linked, 40}}, {{Hidden, 30}}}},
        {R"("[[Linked-50, Hidden-20, Linked-10]]")", {{{Hidden, 20}, {Linked, 40}}}},
        {R"([["hidden-150", "Ghost-10", "Linked", "Linked-0", "Linked-x", "1-5"]])",
         {{{Hidden, 100}}}},
        {R"([[]])", {{}}},
        {R"([])", {{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CustomExtraObject::ParseShares(nlohmann::json::parse(c.text).dump()), c.lists);
    }
}

TEST_F(CustomLevelTest, ExtraObjectsPerLevelAndTheRemoteTreeWinsEvenWhenEmpty) {
    Remote(R"({"extraObject": {
        "from30": {"extraObjectPercent": [["Linked-10"], ["Hidden-5"]]},
        "from10": {"extraObjectPercent": [[]]},
        "from5": {"nothing": 1}
    }})");
    EXPECT_TRUE(J::GetExtraObjectTypeByLevel(0).empty());
    EXPECT_EQ(J::GetExtraObjectTypeByLevel(29), (Shares{{Linked, 10}}));  // v = 30, index 0
    EXPECT_EQ(J::GetExtraObjectTypeByLevel(30), (Shares{{Hidden, 5}}));
    // Matched by from10's empty list, or by nothing at all: no extras, and no fall-back.
    EXPECT_TRUE(J::GetExtraObjectTypeByLevel(14).empty());
    EXPECT_TRUE(J::GetExtraObjectTypeByLevel(6).empty());
    EXPECT_FALSE(J::GetExtraObjectTypeDefaultByLevel(150).empty());
    EXPECT_TRUE(J::GetExtraObjectTypeByLevel(2).empty());
    // Counts and times come from the built-in text, since the remote one has no "level".
    EXPECT_FALSE(J::CustomLevelData);
    EXPECT_EQ(J::GetObjectCountByLevel(20), J::GetObjectCountDefalutByLevel(20));
    EXPECT_FLOAT_EQ(J::GetTimeByLevel(20), J::GetTimeDefaultByLevel(20));
}

TEST_F(CustomLevelTest, BadOrLateRemoteTextFallsBack) {
    Remote("{not json");
    EXPECT_EQ(J::GetObjectCountByLevel(20), J::GetObjectCountDefalutByLevel(20));
    EXPECT_TRUE(Logged("CustomLevel is not a JSON object"));
    // Read once per run: a value arriving later is not seen.
    Remote(R"({"level": {"count": [99], "time": [99]}})");
    EXPECT_NE(J::GetObjectCountByLevel(20), 99);
}

TEST_F(CustomLevelTest, ConstantsWhenNoTextAnswers) {
    Remote(R"({"level": {"count": [0], "time": [0]}})");
    J::DefaultDataLoaded = true;  // as if the built-in text were absent
    EXPECT_EQ(J::GetObjectCountByLevel(5), 48);
    EXPECT_FLOAT_EQ(J::GetTimeByLevel(5), 600);
    EXPECT_TRUE(J::GetExtraObjectTypeByLevel(5).empty());
}

TEST_F(CustomLevelTest, MergeAndSortOrdersHiddenLinkedThenOthers) {
    Shares in{{static_cast<ExtraObjectType>(5), 30},
              {Linked, 30},
              {Linked, 30},
              {Hidden, 1},
              {Hidden, -1}};
    EXPECT_EQ(CustomExtraObject::MergeAndSort(in),
              (Shares{{Linked, 40}, {static_cast<ExtraObjectType>(5), 30}}));
}

}  // namespace
