/*
 * Tests the level record and the random choices made from it, without a board. LevelDesign holds a
 * level's limits and the goals still open; LogicLevelManager splits dot totals, draws colours and
 * maps high level numbers back onto earlier ones; RandomWithProb and RandomFairly pick the colour
 * of a dot. The pickers draw from one shared random source, which the tests seed for repeatable
 * runs or script with exact values. The last test saves a record and reads the file back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "game/minigames/linking/LevelDesign.h"
#include "game/minigames/linking/LogicLevelManager.h"
#include "game/minigames/linking/RandomFairly.h"
#include "game/minigames/linking/RandomWithProb.h"
#include "support/EngineFixture.h"

namespace {

using Difficult = LevelDesign::Difficult;

// Adds a builder for records of which only the goals and the dropping percent matter.
class LevelDesignTest : public testing_support::EngineFixture {
protected:
    // Takes the list by value and moves it in, so a row of a test table can be passed without
    // being changed.
    static LevelDesign WithGoals(std::vector<TypeBallCount> goals, int percent) {
        LevelDesign d;
        d.typeBall = std::move(goals);
        d.droppingPercent = percent;
        return d;
    }
};

// In printMe each goal is followed by a dash, and the dropping percent comes last. The long
// constructor takes that percent before the moves, so 0, 15 prints as 15 moves and 0 percent.
// printMe2 writes the level text and leaves the letter out for Normal, which is how the parser
// reads a missing one.
TEST_F(LevelDesignTest, PrintFormsGiveTheLogLineAndTheLevelText) {
    const LevelDesign goals(3, 30, 0, std::make_shared<std::vector<int>>(std::vector<int>{10, 20}),
                            0, 15, Difficult::Normal);
    EXPECT_EQ(goals.printMe(), "3|30|0|15|Normal|10-20-|0");
    EXPECT_EQ(LevelDesign(4, 42, 80, 15, Difficult::SuperHard).printMe(),
              "4|42|80|15|SuperHard||0");
    EXPECT_EQ(LevelDesign(4, 42, 80, 15, Difficult::SuperHard).printMe2(), "4,42,80,15,s");
    EXPECT_EQ(LevelDesign(4, 42, 80, 15, Difficult::UltraHard).printMe2(), "4,42,80,15,u");
    EXPECT_EQ(LevelDesign(4, 42, 80, 15, Difficult::Normal).printMe2(), "4,42,80,15");
}

// The open goals are a list held by value, while the fixed goals sit behind a shared pointer, so
// copying a record separates the first and shares the second.
TEST_F(LevelDesignTest, ACopyCountsItsGoalsDownAloneButSharesTheFixedGoals) {
    LevelDesign source(3, 28, 0, std::make_shared<std::vector<int>>(std::vector<int>{14, 14}), 40,
                       15, Difficult::Normal);
    source.SetupTypeBall({{1, 14}, {3, 14}});
    source.ballPackId = 2;
    LevelDesign copy(source);
    // The argument is a position in the list, not a dot id. Two calls take entry 0 from 14 to 12,
    // and a position past the end changes nothing.
    copy.AddTypeBall(0);
    copy.AddTypeBall(0);
    copy.AddTypeBall(7);  // no such entry
    EXPECT_EQ(copy.typeBall[0].count, 12);
    EXPECT_EQ(source.typeBall[0].count, 14);
    EXPECT_EQ(copy.ballPackId, 2);
    copy.trueGoal->push_back(5);
    EXPECT_EQ(source.trueGoal->size(), 3u);

    // setLevelDesign takes the level's description and keeps the record's own goals and size.
    LevelDesign other(5, 60, 10, 22, Difficult::UltraHard);
    other.width = 9;
    copy.setLevelDesign(other);
    EXPECT_EQ(copy.totalTypeDots, 5);
    EXPECT_EQ(copy.moveCount, 22);
    EXPECT_EQ(copy.trueGoal, nullptr);
    EXPECT_EQ(copy.width, 6);
    EXPECT_EQ(copy.typeBall.size(), 2u);
}

TEST_F(LevelDesignTest, OpenGoalsAreThoseWithACountLeft) {
    // Entries at 0 or below are finished, so the counts 3 and 1 are the two open ones.
    LevelDesign d = WithGoals({{0, 3}, {1, 0}, {2, 1}, {11, -1}}, 0);
    EXPECT_EQ(d.CountCurrentGoalNumber(), 2);
}

TEST_F(LevelDesignTest, RandomDotSharesTheTotalWithTheMinimumForEveryPart) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        // A fixed seed per round makes a failure repeatable, and fifty seeds vary the split.
        engine::Random::Shared().Seed(seed);
        const auto parts = LogicLevelManager::randomDot(42, 3, 6);
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), 42);
        for (int p : parts) EXPECT_GE(p, 6);
    }
    EXPECT_EQ(LogicLevelManager::randomDot(30, 1, 6), std::vector<int>{30});
    // A total too small for the minimum draws from no inverted range and gives no part below 0.
    EXPECT_EQ(LogicLevelManager::randomDot(10, 3, 6), (std::vector<int>{6, 4, 0}));
}

TEST_F(LevelDesignTest, RandomBallDrawsDistinctValues) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Shared().Seed(seed);
        auto all = LogicLevelManager::randomBall(5, 5);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));
        const auto three = LogicLevelManager::randomBall(5, 3);
        EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    }
    // More values than there are: all of them, never an endless redraw.
    EXPECT_EQ(LogicLevelManager::randomBall(5, 7).size(), 5u);
    // The scripted second 3 repeats a value already drawn, so it is thrown away and the 1 is taken
    // instead.
    engine::Random::Shared().Script({3, 3, 1});
    EXPECT_EQ(LogicLevelManager::randomBall(5, 2), (std::vector<int>{3, 1}));
}

// Levels up to 120 map to themselves. Those from 121 to 200 cycle through 101 to 120, so 139 gives
// 101 + 18 = 119. From 201 on the cycle is 121 to 130: for 1000, 799 % 10 = 9 gives 130.
TEST_F(LevelDesignTest, LoopingLevelNumbers) {
    const std::pair<int, int> cases[] = {{1, 1},     {120, 120}, {121, 101}, {139, 119},
                                         {140, 120}, {200, 120}, {201, 121}, {210, 130},
                                         {211, 121}, {1000, 130}};
    for (auto [level, mapped] : cases)
        EXPECT_EQ(LogicLevelManager::logicLoadLevel(level), mapped) << level;
    EXPECT_EQ(LogicLevelManager::getLevel200Desgin(250), 170);
}

TEST_F(LevelDesignTest, GoalColoursShareTheDroppingPercent) {
    const LevelDesign d = WithGoals({{1, 5}, {3, 2}}, 60);
    const auto w = RandomWithProb::Weights(d, 5);
    // The two goal colours get 60 / 2 = 30 each, and the remaining 40 is split over the three
    // other colours.
    const float rest = 40.0f / 3.0f;
    const std::vector<float> expected = {rest, 30, rest, 30, rest};
    ASSERT_EQ(w.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(w[i], expected[i], 1e-4) << i;

    // The running sums are 13.33, 43.33, 56.67, 86.67, 100: the first at or above the roll wins.
    RandomWithProb pick;
    // The rolls sit on both sides of each boundary: 13 is still under 13.33 and picks colour 0,
    // while 14 picks colour 1.
    struct Case {
        int roll, index;
    } rolls[] = {{1, 0}, {13, 0}, {14, 1}, {43, 1}, {44, 2}, {56, 2}, {57, 3}, {100, 4}};
    for (const Case& c : rolls) {
        engine::Random::Shared().Script({static_cast<double>(c.roll)});
        EXPECT_EQ(pick.RandomIndex(d, 5), c.index) << c.roll;
    }
    EXPECT_EQ(engine::Random::Shared().Misses(), 0);
}

TEST_F(LevelDesignTest, WeightsOfFinishedGoalsEveryColourOpenAndGoalsWithoutColour) {
    // The percent is divided by the number of goal entries, finished ones and collectibles
    // included. With one of two goals done, the open one keeps 60 / 2 = 30 and the other four
    // share 70, which is 17.5 each. With no open colour goal the weights are even, and with every
    // colour open each gets 60 / 5 = 12.
    struct Case {
        const char* name;
        std::vector<TypeBallCount> goals;
        int percent;
        std::vector<float> weights;
    } cases[] = {
        // A finished goal still divides the share: the other colours gain.
        {"one goal done", {{1, 0}, {3, 2}}, 60, {17.5f, 17.5f, 17.5f, 30, 17.5f}},
        {"all goals done", {{1, 0}, {3, 0}}, 60, {20, 20, 20, 20, 20}},
        {"no goal entries", {}, 60, {20, 20, 20, 20, 20}},
        {"every colour open", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, 60, {12, 12, 12, 12, 12}},
        // A collectible has no colour slot: it weighs nothing and is no open goal.
        {"a collectible goal", {{1, 5}, {10, 3}}, 60, {17.5f, 30, 17.5f, 17.5f, 17.5f}},
        {"only a collectible", {{10, 3}}, 60, {20, 20, 20, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = RandomWithProb::Weights(WithGoals(c.goals, c.percent), 5);
        ASSERT_EQ(w.size(), c.weights.size());
        for (size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], c.weights[i], 1e-4) << i;
    }
    RandomWithProb pick;
    // Refers to the "every colour open" row by its position, so a row inserted before it would
    // change this check.
    const LevelDesign allOpen = WithGoals(cases[3].goals, 60);
    engine::Random::Shared().Script({80});
    // The weights add up to 60, so no running sum reaches 80 and the last colour is returned.
    // Without any colours the result is -1.
    EXPECT_EQ(pick.RandomIndex(allOpen, 5), 4);  // above the table's total of 60
    EXPECT_EQ(pick.RandomIndex(allOpen, 0), -1);
}

TEST_F(LevelDesignTest, FairPickerCoversEveryColour) {
    // An empty record is enough, as this picker needs no goals. With even odds, 200 draws miss a
    // given colour with a chance of 0.8 to the power 200, so the test can do without a seed.
    RandomFairly fair;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int c = fair.RandomIndex(LevelDesign{}, 5);
        ASSERT_GE(c, 0);
        ASSERT_LT(c, 5);
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 5u);
}

// The number given to SaveToFile becomes the file name, and the difficulty is stored as its enum
// number, so reordering that enum would change the meaning of saved files.
TEST_F(LevelDesignTest, TheAuthoringToolWritesTheRecordAsJson) {
    LevelDesign d(4, 42, 80, std::make_shared<std::vector<int>>(std::vector<int>{14, 14, 14}), 20,
                  15, Difficult::UltraHard);
    d.SetupTypeBall({{2, 14}});
    ASSERT_TRUE(d.SaveToFile(12));
    const auto text = engine::Files::ReadText("_Game/GameData/LevelData/12.txt");
    ASSERT_TRUE(text.has_value());
    const auto json = engine::ParseUntrusted(*text);
    ASSERT_TRUE(json.is_object());
    // The fallback 0 differs from the expected value, so a missing field fails the comparison.
    EXPECT_EQ(json.value("moveCount", 0), 15);
    EXPECT_EQ(json.value("difficult", 0), 2);
    EXPECT_EQ(json["trueGoal"], nlohmann::json::parse("[14,14,14]"));
    EXPECT_EQ(json["typeBall"][0].value("count", 0), 14);
}

}  // namespace
