// The idle hint (the longest path pulses after 5 idle seconds), the test for a board with no
// path of three, and the reshuffle.
#include <gtest/gtest.h>

#include <set>

#include "BoardFixture.h"
#include "engine/render/Camera.h"

namespace {

class LinkingHintTest : public LinkingBoardFixture {
protected:
    void SetUp() override {
        LinkingBoardFixture::SetUp();
        MatchTutorialShown();
    }
    std::set<std::pair<int, int>> Hinted() const {
        std::set<std::pair<int, int>> out;
        for (const auto& d : board->m_listHint) out.insert({d->x, d->y});
        return out;
    }
};

using Cells = std::set<std::pair<int, int>>;

TEST_F(LinkingHintTest, TheLongestPathOfTheBoardIsShown) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Cells hint;
    } cases[] = {
        // Rows from the top; y 0 is the last row.
        {"an L of four", {"RGBG", "RBOB", "RRGP"}, {{0, 2}, {0, 1}, {0, 0}, {1, 0}}},
        {"a triangle of three", {"RGB", "RRG", "GBP"}, {{0, 2}, {0, 1}, {1, 1}}},
        // Two groups of three in a line: the one whose first dot comes first in the list.
        {"equal lengths", {"BBBG", "GOGP", "RRRP"}, {{0, 2}, {1, 2}, {2, 2}}},
        {"the largest group has two dots", {"RRGB", "GBOB", "OPGP"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.rows);
        board->resetTimer();
        StepSeconds(4.9);
        EXPECT_TRUE(board->m_listHint.empty());
        StepSeconds(0.2);
        EXPECT_EQ(Hinted(), c.hint);
        if (!c.hint.empty()) {
            EXPECT_LT(board->CountDownToHint, 0);
            EXPECT_TRUE(Logged("The longest path is: "));
            // The hinted dots pulse.
            StepSeconds(0.5);
            EXPECT_GT(board->m_listHint[0]->transform().localScale().x, 0.92f);
        }
    }
}

TEST_F(LinkingHintTest, ATapHidesTheHintAndItReturnsFiveSecondsAfterTheNextReset) {
    Play({"RGBG", "RBOB", "RRGP"});
    board->resetTimer();
    StepSeconds(5.1);
    ASSERT_EQ(board->m_listHint.size(), 4u);
    DefaultBall* pulsing = board->m_listHint[0].get();
    Down(3, 0);
    EXPECT_TRUE(board->m_listHint.empty());
    Up();
    StepSeconds(0.3);
    EXPECT_NEAR(pulsing->transform().localScale().x, pulsing->scaleFactor, 1e-3);
    // The release of a lone dot resets the countdown.
    StepSeconds(4.6);
    EXPECT_TRUE(board->m_listHint.empty());
    StepSeconds(0.2);
    EXPECT_EQ(board->m_listHint.size(), 4u);
}

TEST_F(LinkingHintTest, NoHintWhileTheBoardIsBusy) {
    Play({"RGBG", "RBOB", "RRGP"});
    board->resetTimer();
    board->isAction = true;
    StepSeconds(6);
    EXPECT_TRUE(board->m_listHint.empty());
    EXPECT_GT(board->CountDownToHint, 4.9f);
    board->isAction = false;
    StepSeconds(5.1);
    EXPECT_EQ(board->m_listHint.size(), 4u);
}

TEST_F(LinkingHintTest, ALargeGroupOfOneColourStopsAtTheSearchBudget) {
    // 3 x 3 of one colour: the search ends below the budget with a path through all nine.
    Play({"RRR", "RRR", "RRR"});
    board->hint();
    EXPECT_LT(board->hintSearchSteps, PellarinManager::kHintSearchBudget);
    EXPECT_EQ(board->m_listHint.size(), 9u);
    // 6 x 6 of one colour has far too many paths: the longest found within the budget shows.
    Play(std::vector<std::string>(6, "RRRRRR"));
    board->hint();
    EXPECT_EQ(board->hintSearchSteps, PellarinManager::kHintSearchBudget);
    EXPECT_TRUE(Logged("the hint search stopped"));
    ASSERT_GE(board->m_listHint.size(), 3u);
    // What is shown is a path: distinct cells, each next to the one before.
    Cells seen;
    for (size_t i = 0; i < board->m_listHint.size(); ++i) {
        const DefaultBall& d = *board->m_listHint[i];
        EXPECT_TRUE(seen.insert({d.x, d.y}).second);
        if (i > 0) {
            EXPECT_TRUE(PellarinManager::IsNeighbour(*board->m_listHint[i - 1], d));
        }
    }
}

TEST_F(LinkingHintTest, ABoardIsStuckWhenNoGroupHasThreeConnectedDots) {
    struct Case {
        std::vector<std::string> rows;
        bool stuck;
    } cases[] = {
        {{"RRGB", "GBOB", "OPGP"}, true},
        {{"RGB", "RRG", "GBP"}, false},
        {{"RGR", "GRG"}, false},  // diagonals join
    };
    for (const Case& c : cases) {
        Play(c.rows);
        EXPECT_EQ(board->CheckNoAvailableMove(), c.stuck) << c.rows[0];
    }
    // An unconnected dot starts no group.
    Play({"RRR", "GBG"});
    for (int x = 0; x < 3; ++x) At(x, 1)->isConnected = false;
    EXPECT_TRUE(board->CheckNoAvailableMove());
}

TEST_F(LinkingHintTest, AStuckBoardIsReshuffledAtTheTurnEndWithTheTopRowMadeMatchable) {
    using namespace PellarinMatch3Kit;
    auto asset = Asset({"RGBO", "BcOR", "OPRG"});
    // The middle piece is a cake: it comes back as a donut.
    asset->Tiles[5].collectibleType = CollectibleType::Cake;
    PlayAsset(asset);
    ASSERT_TRUE(board->CheckNoAvailableMove());
    const int donut = 10 + static_cast<int>(CollectibleType::Donut);
    ASSERT_NE(At(1, 1)->id, donut);
    std::vector<DefaultBall*> old;
    for (const auto& d : board->m_ListBall) old.push_back(d.get());
    board->CheckGameEnd();
    StepSeconds(0.45);
    for (DefaultBall* d : old) EXPECT_LT(d->transform().localScale().x, 0.1f);
    StepSeconds(0.1);
    ASSERT_EQ(board->m_ListBall.size(), old.size());
    for (size_t i = 0; i < old.size(); ++i) EXPECT_NE(board->m_ListBall[i].get(), old[i]);
    EXPECT_EQ(At(1, 1)->id, donut);
    EXPECT_EQ(At(1, 1)->tileType, TileType::Collectible);
    // The top-left dot is still first in the list: the rest of the top row takes its colour.
    const int top = At(0, 2)->id;
    for (int x = 1; x < 4; ++x) EXPECT_EQ(At(x, 2)->id, top) << x;
    EXPECT_FALSE(board->CheckNoAvailableMove());
    StepSeconds(0.3);
    for (const auto& d : board->m_ListBall)
        EXPECT_NEAR(d->transform().localScale().x, d->scaleFactor, 1e-3);
    ExpectFullBoard(4, 3);
}

TEST_F(LinkingHintTest, MatchableRunsTryRightThenDiagonalsAndDown) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::pair<int, int>> unconnected;
        Cells recoloured;  // cells that take the colour of the run's first dot
    } cases[] = {
        {"right", {"RGB", "OPO", "GBG"}, {}, {{1, 2}, {2, 2}}},
        // Top row cut after one dot: down-right from the top-left.
        {"down-right", {"RGB", "OPO", "GBG"}, {{2, 2}}, {{1, 1}, {2, 0}}},
        {"down", {"RGB", "OPO", "GBG"}, {{1, 2}, {1, 1}}, {{0, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.rows);
        for (auto [x, y] : c.unconnected) At(x, y)->isConnected = false;
        const int colour = At(0, 2)->id;
        std::map<std::pair<int, int>, int> before;
        for (const auto& d : board->m_ListBall) before[{d->x, d->y}] = d->id;
        board->Set3DotsMatchable();
        for (const auto& d : board->m_ListBall) {
            const bool run = c.recoloured.count({d->x, d->y}) > 0;
            const int was = before[{d->x, d->y}];
            EXPECT_EQ(d->id, run ? colour : was) << d->x << ", " << d->y;
        }
    }
}

}  // namespace
