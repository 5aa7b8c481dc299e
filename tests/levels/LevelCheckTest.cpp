// The level checker's players and its run of a real level: the reference player's choices on
// holders where one tap is right, and whole levels played through the game (one won, one that
// no player could win in its time).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "LevelPlayer.h"
#include "LevelReport.h"
#include "LevelRun.h"

namespace {

using Candidate = LevelPlayer::Candidate;

TEST(LevelPlayerTest, ReferenceChoices) {
    struct Case {
        const char* what;
        std::vector<Candidate> reach;
        std::vector<std::string> held;
        int capacity;
        int expected;
    };
    const std::vector<Case> cases = {
        {"completes the pair in the holder", {{"a"}, {"b"}, {"b"}, {"c"}}, {"c", "c"}, 7, 3},
        {"builds on the kind held rather than a new one", {{"a"}, {"a"}, {"b"}}, {"b"}, 7, 2},
        {"a whole triple in reach before a lone tile", {{"x"}, {"a"}, {"a"}, {"a"}}, {}, 7, 1},
        {"never fills the holder while a match is in reach",
         {{"d"}, {"e"}, {"f"}},
         {"a", "a", "b", "b", "c", "c", "f", "f"},
         9,
         2},
        // Every visible kind lacks its third: turn over the covered tile while there is room.
        {"turns over a covered tile", {{"a"}, {""}, {"b"}}, {"a"}, 7, 1},
        // A linked pair that completes a held pair and brings a second of another held kind.
        {"a linked pair that completes", {{"q"}, {"a", "b", true}}, {"a", "a", "b"}, 7, 1},
        // Every way fills the holder within three taps: the pair at once, the lone tile a tap
        // later, and that tap may uncover a third.
        {"fills the holder as late as it can",
         {{"x", "y", true}, {"f"}},
         {"a", "b", "c", "d", "e"},
         7,
         1},
    };
    for (const Case& c : cases) {
        LevelPlayer player(LevelPlayer::Style::Reference, 1);
        EXPECT_EQ(player.Choose(c.reach, c.held, c.capacity), c.expected) << c.what;
    }
}

TEST(LevelPlayerTest, SlotsAfterCountsTriplesOutAndCoveredTilesIn) {
    EXPECT_EQ(LevelPlayer::SlotsAfter({"a"}, {"a", "a", "b"}), 1);
    EXPECT_EQ(LevelPlayer::SlotsAfter({"a", "b", true}, {"b", "b"}), 1);
    EXPECT_EQ(LevelPlayer::SlotsAfter({""}, {"a"}), 2);
}

TEST(LevelPlayerTest, RandomPlayerPicksInReachAndNothingFromNothing) {
    LevelPlayer player(LevelPlayer::Style::Random, 3);
    EXPECT_EQ(player.Choose({}, {}, 7), -1);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 60; ++i)
        ++seen[static_cast<size_t>(player.Choose({{"a"}, {"b"}, {"c"}}, {}, 7))];
    for (int n : seen) EXPECT_GT(n, 0);
}

// The reference player's rule written plainly, as a yardstick for the player's quicker search:
// every candidate a move of its own, and the holder and the reach counted again at every step.
struct PlainRule {
    std::vector<Candidate> reach;
    std::vector<bool> used;
    std::map<std::string, int> held;  // modulo 3
    int covered = 0;
    int capacity = 7;

    int Slots() const {
        int n = covered;
        for (const auto& [k, c] : held) n += c;
        return n;
    }
    int Add(const std::string& k) {
        if (k.empty()) return ++covered, 0;
        if (++held[k] < 3) return 0;
        held[k] = 0;
        return 1;
    }
    bool PlainLeft(const std::string& k) const {
        for (size_t i = 0; i < reach.size(); ++i)
            if (!used[i] && !reach[i].linked && reach[i].kind == k) return true;
        return false;
    }
    long Value(int made) const {
        long pairs = 0, ready = 0;
        for (const auto& [k, c] : held)
            if (c == 2) ++pairs, ready += PlainLeft(k);
        const long crowd = std::max(0, Slots() - (capacity - 3));
        return made * 1000L - Slots() * 10L - crowd * crowd * 40L + pairs * 5 + ready * 4;
    }
    static constexpr long kLost = -1000000L;
    // The worth of tapping candidate `i` and then playing `depth` taps more at best.
    long Tap(size_t i, int depth) {
        const auto keepHeld = held;
        const int keepCovered = covered;
        int made = Add(reach[i].kind);
        if (reach[i].linked) made += Add(reach[i].partnerKind);
        used[i] = true;
        long v = Slots() >= capacity ? kLost * (depth + 1) : Value(made) + Best(depth);
        used[i] = false;
        held = keepHeld;
        covered = keepCovered;
        return v;
    }
    long Best(int depth) {
        if (depth == 0) return 0;
        long best = 0;
        bool any = false;
        for (size_t i = 0; i < reach.size(); ++i)
            if (!used[i]) {
                const long v = Tap(i, depth - 1);
                best = any ? std::max(best, v) : v;
                any = true;
            }
        return best;
    }
    int Choose(const std::vector<std::string>& inHolder) {
        if (reach.empty()) return -1;
        used.assign(reach.size(), false);
        for (const auto& k : inHolder) Add(k);
        std::map<std::string, int> have = held;
        int firstCovered = -1;
        for (size_t i = 0; i < reach.size(); ++i)
            if (!reach[i].linked && reach[i].kind.empty())
                firstCovered = firstCovered < 0 ? static_cast<int>(i) : firstCovered;
            else if (!reach[i].linked)
                ++have[reach[i].kind];
        bool tripleInSight = false;
        for (const auto& [k, c] : have) tripleInSight |= c >= 3;
        if (!tripleInSight && firstCovered >= 0 && Slots() + 3 <= capacity) return firstCovered;
        int best = -1;
        long bestValue = 0;
        for (size_t i = 0; i < reach.size(); ++i) {
            int same = 1;
            if (!reach[i].linked && !reach[i].kind.empty()) {
                same = 0;
                for (const Candidate& c : reach) same += !c.linked && c.kind == reach[i].kind;
            }
            const long v = Tap(i, 2) * 16 + std::min(same, 15);
            if (best < 0 || v > bestValue) best = static_cast<int>(i), bestValue = v;
        }
        return best;
    }
};

// Random positions: half with covered tiles, linked pairs (some of the same two kinds, either
// way round) and holders near full; half plain boards where several kinds stand alike (as
// many held, as many in reach), which the search may take as one.
TEST(LevelPlayerTest, ReferenceChoosesAsThePlainRuleOnRandomPositions) {
    std::mt19937 random(11);
    const char* const kinds[] = {"", "a", "b", "c", "d", "e", "f", "g", "h"};
    int covered = 0, linked = 0, filling = 0;
    for (int round = 0; round < 4000; ++round) {
        const bool plainBoard = round % 2 == 1;
        auto kind = [&] {
            return std::string(kinds[std::uniform_int_distribution<int>(
                plainBoard ? 1 : 0, plainBoard ? 8 : 5)(random)]);
        };
        PlainRule rule;
        const int inReach = std::uniform_int_distribution<int>(0, plainBoard ? 14 : 10)(random);
        for (int i = 0; i < inReach; ++i) {
            const bool pair = !plainBoard && std::uniform_int_distribution<int>(0, 4)(random) == 0;
            rule.reach.push_back(pair ? Candidate{kind(), kind(), true} : Candidate{kind()});
        }
        std::vector<std::string> held(
            static_cast<size_t>(std::uniform_int_distribution<int>(0, 6)(random)));
        for (auto& k : held) k = kind();
        LevelPlayer player(LevelPlayer::Style::Reference, 1);
        const int expected = rule.Choose(held);
        ASSERT_EQ(player.Choose(rule.reach, held, rule.capacity), expected) << "round " << round;
        if (expected >= 0) {
            const Candidate& c = rule.reach[static_cast<size_t>(expected)];
            covered += c.kind.empty();
            linked += c.linked;
            filling += LevelPlayer::SlotsAfter(c, held) >= 5;
        }
    }
    // The positions reached the cases the search treats apart.
    EXPECT_GT(covered, 50);
    EXPECT_GT(linked, 50);
    EXPECT_GT(filling, 50);
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Which levels fail a run: any lost seed by default; with retries, only a level lost at every
// seed it was played at. The random player's losses never fail a run.
TEST(LevelReportTest, LostLevelsAtSomeOrEverySeed) {
    LevelReport report;
    const struct {
        const char* name;
        LevelPlayer::Style style;
        std::vector<bool> wins;  // by seed, from 1
    } kLevels[] = {
        {"won", LevelPlayer::Style::Reference, {true, true}},
        {"won later", LevelPlayer::Style::Reference, {false, true}},
        {"lost", LevelPlayer::Style::Reference, {false, false, false}},
        {"random lost", LevelPlayer::Style::Random, {false}},
    };
    for (const auto& level : kLevels)
        for (size_t seed = 0; seed < level.wins.size(); ++seed) {
            LevelJob job;
            job.name = level.name;
            job.group = "table";
            job.style = level.style;
            job.seed = seed + 1;
            LevelOutcome o;
            o.won = level.wins[seed];
            o.result = o.won ? "won" : "holder full";
            report.Add({job, o});
        }
    EXPECT_EQ(report.LostLevels(), (std::vector<std::string>{"won later", "lost"}));
    EXPECT_EQ(report.LostLevels(true), std::vector<std::string>{"lost"});
    const std::string summary = report.Summary(1, 1);
    EXPECT_NE(summary.find("reference player: 1 of 3 levels won at every seed, 2 lost at some "
                           "seed, 1 at every seed"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("won later: seed 1 holder full\n"), std::string::npos) << summary;
}

// Whole levels in the real game, as the checker plays them.
TEST(LevelRunTest, WinsAShippedLevelAndLosesAnImpossibleOne) {
    LevelJob job;
    job.name = "4";
    job.group = "table";
    job.level = 4;
    const LevelOutcome won = LevelRun::Play(job);
    EXPECT_TRUE(won.won) << won.result;
    EXPECT_EQ(won.result, "won");
    EXPECT_EQ(won.tiles, 36);  // 12 triples
    EXPECT_EQ(won.taps, won.tiles);
    EXPECT_GT(won.timeUsed, 0);
    EXPECT_LT(won.timeUsed, won.timeLimit);
    EXPECT_GE(won.holderPeak, 1);
    EXPECT_LE(won.holderPeak, 7);

    // 180 tiles in five seconds: the clock runs out whatever the player does.
    job.name = "impossible_level.json:40";
    job.group = "file";
    job.level = 40;
    job.levelText = Read(TESSERA_LEVELS_TEST_DIR "/impossible_level.json");
    ASSERT_FALSE(job.levelText.empty());
    const LevelOutcome lost = LevelRun::Play(job);
    EXPECT_FALSE(lost.won);
    EXPECT_EQ(lost.result, "time up");
    EXPECT_EQ(lost.tiles, 180);
    EXPECT_FLOAT_EQ(lost.timeLimit, 5);

    LevelReport report;
    report.Add({job, lost});
    job.name = "4";
    report.Add({job, won});
    EXPECT_EQ(report.LostLevels(), std::vector<std::string>{"impossible_level.json:40"});
    EXPECT_NE(report.Summary(1, 1).find("impossible_level.json:40: seed 1 time up"),
              std::string::npos);
}

// On a linked level the player's taps send pairs while tiles are still flying, so the tiles
// taken can outnumber the slots for a moment; the holder itself never holds more than its 7.
TEST(LevelRunTest, HolderPeakCountsTheSlotsOnALinkedLevel) {
    LevelJob job;
    job.name = "112";
    job.group = "loop";
    job.level = 112;
    const LevelOutcome o = LevelRun::Play(job);
    EXPECT_TRUE(o.won) << o.result;
    EXPECT_GE(o.holderPeak, 3);
    EXPECT_LE(o.holderPeak, 7);
}

// A special week's game is played on its own board from the week's map (the seventh game of
// the Xmas week: 26 triples in 190 s, not the main level's), after the wins before it; a game
// past the week's map does not start.
TEST(LevelRunTest, PlaysASpecialWeeksGameFromItsMap) {
    LevelJob job;
    job.name = "xmas:7";
    job.group = "week";
    job.week = "xmas";
    job.level = 7;
    const LevelOutcome o = LevelRun::Play(job);
    EXPECT_TRUE(o.won) << o.result;
    EXPECT_EQ(o.tiles, 78);
    EXPECT_FLOAT_EQ(o.timeLimit, 190);

    job.name = "xmas:22";
    job.level = LevelRun::kWeekGames + 1;
    EXPECT_EQ(LevelRun::Play(job).result, "no start");
}

}  // namespace
