// The level checker's players and its run of a real level: the reference player's choices on
// holders where one tap is right, and whole levels played through the game (one won, one that
// no player could win in its time).
#include <gtest/gtest.h>

#include <fstream>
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

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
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

}  // namespace
