#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>

#include "engine/core/Random.h"

using engine::Random;

namespace {

// Reference outputs of xoshiro256** seeded by SplitMix64, computed independently of this code.
TEST(RandomTest, SeedGivesTheReferenceSequence) {
    Random r(42);
    EXPECT_EQ(r.NextU64(), 0x15780b2e0c2ec716ULL);
    EXPECT_EQ(r.NextU64(), 0x6104d9866d113a7eULL);
    EXPECT_EQ(r.NextU64(), 0xae17533239e499a1ULL);
    EXPECT_EQ(r.NextU64(), 0xecb8ad4703b360a1ULL);
}

TEST(RandomTest, RangeGivesTheReferenceSequence) {
    Random r(42);
    std::vector<int> got;
    for (int i = 0; i < 10; ++i) got.push_back(r.Range(0, 100));
    EXPECT_EQ(got, (std::vector<int>{8, 37, 68, 92, 99, 76, 71, 85, 76, 58}));
}

TEST(RandomTest, ShuffleGivesTheReferencePermutation) {
    Random r(7);
    std::vector<int> v(10);
    std::iota(v.begin(), v.end(), 0);
    r.Shuffle(v);
    EXPECT_EQ(v, (std::vector<int>{7, 3, 8, 9, 1, 4, 6, 0, 2, 5}));
}

TEST(RandomTest, ReseedingReplaysAndSeedsDiffer) {
    Random a(123), b(124);
    std::vector<uint64_t> first, again, other;
    for (int i = 0; i < 8; ++i) first.push_back(a.NextU64());
    a.Seed(123);
    for (int i = 0; i < 8; ++i) again.push_back(a.NextU64());
    for (int i = 0; i < 8; ++i) other.push_back(b.NextU64());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

struct IntRangeCase {
    int min, max;
    int expectLow, expectHigh;  // inclusive bounds of every result
};

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, StaysInBounds) {
    const auto c = GetParam();
    Random r(99);
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(c.min, c.max);
        ASSERT_GE(v, c.expectLow);
        ASSERT_LE(v, c.expectHigh);
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomIntRange,
                         ::testing::Values(IntRangeCase{0, 1, 0, 0}, IntRangeCase{5, 5, 5, 5},
                                           IntRangeCase{5, 3, 5, 5},  // max <= min gives min
                                           IntRangeCase{-3, 3, -3, 2}, IntRangeCase{0, 2, 0, 1},
                                           IntRangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
                                           IntRangeCase{INT_MAX - 1, INT_MAX, INT_MAX - 1,
                                                        INT_MAX - 1}));

TEST(RandomTest, IntRangeIsUniform) {
    Random r(2024);
    std::map<int, int> counts;
    const int n = 60000;
    for (int i = 0; i < n; ++i) counts[r.Range(0, 6)]++;
    ASSERT_EQ(counts.size(), 6u);
    double chi = 0;
    for (auto& [k, c] : counts) chi += (c - n / 6.0) * (c - n / 6.0) / (n / 6.0);
    EXPECT_LT(chi, 20.5);  // 5 degrees of freedom, p = 0.001
}

TEST(RandomTest, ValueIsInClosedUnitInterval) {
    Random r(5);
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

struct FloatRangeCase {
    float min, max;
};

class RandomFloatRange : public ::testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRange, StaysInClosedBounds) {
    const auto c = GetParam();
    Random r(11);
    const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    for (int i = 0; i < 5000; ++i) {
        float v = r.Range(c.min, c.max);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomFloatRange,
                         ::testing::Values(FloatRangeCase{0, 1}, FloatRangeCase{-5, 5},
                                           FloatRangeCase{2, 2}, FloatRangeCase{3, -3},
                                           FloatRangeCase{-1e-8f, 1}, FloatRangeCase{0.1f, 0.3f}));

TEST(RandomTest, ShuffleFollowsTheDocumentedSwaps) {
    std::vector<std::string> items{"a", "b", "c", "d", "e", "f"};
    std::vector<std::string> expected = items;
    Random replay(31);
    for (int i = 0; i + 1 < static_cast<int>(expected.size()); ++i)
        std::swap(expected[i], expected[replay.Range(i, static_cast<int>(expected.size()))]);
    Random r(31);
    r.Shuffle(items);
    EXPECT_EQ(items, expected);
}

TEST(RandomTest, ShuffleOfTinyListsIsSafe) {
    Random r(1);
    std::vector<int> none, one{4};
    r.Shuffle(none);
    r.Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{4});
}

TEST(RandomTest, ShuffleReachesEveryPermutationEvenly) {
    Random r(77);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v{1, 2, 3};
        r.Shuffle(v);
        seen[v]++;
    }
    ASSERT_EQ(seen.size(), 6u);
    for (auto& [perm, count] : seen) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(RandomTest, SharedIsOneReseedableSource) {
    EXPECT_EQ(&Random::Shared(), &Random::Shared());
    Random::Shared().Seed(42);
    EXPECT_EQ(Random::Shared().NextU64(), 0x15780b2e0c2ec716ULL);
}

}  // namespace

// Scripted mode: the queued values come back from the three draws in order, the generator's own
// sequence is untouched by them, and every way a script can go wrong is counted.
TEST(RandomScriptTest, QueuedValuesComeBackInOrderAndLeaveTheSequenceAlone) {
    Random plain(5), scripted(5);
    scripted.Script({0.25, 1.99, 3, 8.0});
    EXPECT_FLOAT_EQ(scripted.Value(), 0.25f);
    EXPECT_FLOAT_EQ(scripted.Range(0.0f, 8.0f), 1.99f);
    EXPECT_EQ(scripted.Range(0, 4), 3);
    EXPECT_FLOAT_EQ(scripted.Range(8.0f, 0.0f), 8.0f);  // either order of the ends
    EXPECT_EQ(scripted.ScriptLeft(), 0u);
    EXPECT_EQ(scripted.Misses(), 0);
    EXPECT_EQ(scripted.NextU64(), plain.NextU64());
    scripted.EndScript();
    EXPECT_FALSE(scripted.Scripted());
    EXPECT_EQ(scripted.Range(0, 100), plain.Range(0, 100));
}

TEST(RandomScriptTest, AnEmptyQueueOrAValueOutOfRangeIsAMissAndDrawsAsUsual) {
    struct Case {
        const char* name;
        std::vector<double> script;
        int misses;
        size_t left;
    };
    const Case cases[] = {
        {"queue empty", {}, 1, 0},
        {"int above the exclusive end", {4}, 1, 1},
        {"int below the start", {-1}, 1, 1},
        {"fits", {2}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random r(9);
        r.Script(c.script);
        const int v = r.Range(0, 4);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 4);
        EXPECT_EQ(r.Misses(), c.misses);
        EXPECT_EQ(r.ScriptLeft(), c.left);
    }
    Random r(9);
    r.Script({1.5, 9.0});
    EXPECT_LE(r.Value(), 1.0f);  // 1.5 is outside [0, 1]: a miss
    EXPECT_EQ(r.Misses(), 1);
    EXPECT_FLOAT_EQ(r.Range(0.0f, 8.0f), 1.5f);  // it fits here and is taken
    EXPECT_EQ(r.ScriptLeft(), 1u);
    r.Script({});
    EXPECT_EQ(r.Misses(), 0);  // a new script starts its count afresh
}
