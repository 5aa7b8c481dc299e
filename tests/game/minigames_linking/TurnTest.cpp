// The turn after a release: removal one dot after another, the fall and refill, the goals
// counted as the mini dots land, collectibles dropped in and taken off the bottom row.
#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "engine/render/Camera.h"
#include "game/minigames/linking/GamePopup.h"
#include "game/minigames/linking/LinkingPopup.h"
#include "game/minigames/linking/config.h"

namespace {

class LinkingTurnTest : public LinkingBoardFixture {
protected:
    void SetUp() override {
        LinkingBoardFixture::SetUp();
        MatchTutorialShown();
    }
    // A board of six rows with a collectible goal of two and drops at `percent`.
    static std::shared_ptr<PellarinMatch3Kit::LevelData> DropAsset(int percent) {
        using namespace PellarinMatch3Kit;
        auto asset = Asset({"GBOBG", "BGPGB", "GBOBG", "BGPGB", "GBOBG", "OPOPO"});
        asset->IsDropCollectible = true;
        asset->CollectibleDropPercent = percent;
        LevelGoalData goal;
        goal.Type = GoalType::CollectCollectibles;
        goal.Amount = 2;
        asset->Goals.push_back(goal);
        return asset;
    }
};

constexpr float kTick = 1.0f / 60;

// Colour ids of the fixture's letters.
constexpr int kRed = 0, kBlue = 3;

// Column 2 holds red at rows 1 to 3; no other three of a colour touch.
const std::vector<std::string> kColumnBoard = {
    "GBOBG",  // y 5
    "BGPGB",  // y 4
    "GBRBG",  // y 3
    "BGRGB",  // y 2
    "GBRBG",  // y 1
    "OPOPO",  // y 0
};

TEST_F(LinkingTurnTest, AColumnFallsIntoItsGapsAndNewDotsFillTheTopInCreationOrder) {
    Play(kColumnBoard);
    DefaultBall* from4 = At(2, 4);
    DefaultBall* from5 = At(2, 5);
    DefaultBall* below = At(2, 0);
    Drag({{2, 1}, {2, 2}, {2, 3}});
    // The fall has come to rest; the turn's end (and any reshuffle) is still to come.
    StepSeconds(1.25);
    EXPECT_EQ(At(2, 1), from4);
    EXPECT_EQ(At(2, 2), from5);
    EXPECT_EQ(At(2, 0), below);
    // The new dots are the last three of the list, in cell order.
    const auto& list = board->m_ListBall;
    ASSERT_GE(list.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(list[list.size() - 3 + k].get(), At(2, 3 + k));
    ExpectFullBoard(5, 6);
    // Every dot came to rest on its own cell.
    for (const auto& d : list) {
        const engine::Vec3 p = d->transform().localPosition();
        EXPECT_NEAR(p.x, (d->x - 2) * 1.25f, 1e-3);
        EXPECT_NEAR(p.y, (d->y - 2.5f) * 1.45f, 1e-3);
    }
}

TEST_F(LinkingTurnTest, GapsInTwoColumnsFallEachInItsOwnColumn) {
    Play(kColumnBoard);
    std::map<std::pair<int, int>, DefaultBall*> cells;
    for (const auto& d : board->m_ListBall) cells[{d->x, d->y}] = d.get();
    auto before = [&cells](int x, int y) { return cells[{x, y}]; };
    board->ForceRemoveADotPlusStart(At(1, 0), 0, 0);
    board->ForceRemoveADotPlusStart(At(3, 2), 0, 0);
    board->ForceRemoveDotsPlusComplete(0.2f);
    StepSeconds(1.0);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(At(1, y), before(1, y + 1)) << "column 1, row " << y;
    EXPECT_EQ(At(3, 0), before(3, 0));
    EXPECT_EQ(At(3, 1), before(3, 1));
    for (int y = 2; y < 5; ++y) EXPECT_EQ(At(3, y), before(3, y + 1)) << "column 3, row " << y;
    for (int x : {0, 2, 4})
        for (int y = 0; y < 6; ++y) EXPECT_EQ(At(x, y), before(x, y));
    EXPECT_NE(At(1, 5), nullptr);
    EXPECT_NE(At(3, 5), nullptr);
    ExpectFullBoard(5, 6);
}

// The timeline of a path of n dots released at 0.
struct Timeline {
    double fall = -1, rest = -1, end = -1, lastLanding = -1;
    std::vector<double> breaks;
};

class LinkingTimelineTest : public LinkingTurnTest {
protected:
    Timeline Run(const std::vector<std::pair<int, int>>& path) {
        Timeline t;
        std::vector<DefaultBall*> dots;
        for (auto [x, y] : path) dots.push_back(At(x, y));
        t.breaks.assign(dots.size(), -1);
        board->onGoalsMet = [this] { ended = true; };
        board->onOutOfMoves = [this] { ended = true; };
        const size_t full = board->m_ListBall.size();
        int redSeen = board->m_CurrentLevelDesign.typeBall[0].count;
        Down(path[0].first, path[0].second);
        for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i].first, path[i].second);
        engine::InputInjector::PointerUp();
        movesAtRelease = -1;
        bool wasBusy = false;
        Watch(2.5, [&](double s) {
            if (movesAtRelease < 0) movesAtRelease = board->moveCount;
            for (size_t i = 0; i < dots.size(); ++i)
                if (t.breaks[i] < 0 && dots[i]->transform().localScale().x < 0.89f) t.breaks[i] = s;
            if (t.fall < 0 && s > 0.2 && board->m_ListBall.size() == full) t.fall = s;
            if (board->isAction) wasBusy = true;
            if (t.rest < 0 && wasBusy && !board->isAction) t.rest = s;
            const int red = board->m_CurrentLevelDesign.typeBall[0].count;
            if (red != redSeen) redSeen = red, t.lastLanding = s;
            if (t.end < 0 && ended) t.end = s;
        });
        return t;
    }
    bool ended = false;
    int movesAtRelease = -1;
};

TEST_F(LinkingTimelineTest, APathOfNDotsFollowsItsTimeline) {
    // Goals met at the fall end the turn at 0.9 + 0.05 n; else at 1.35 + 0.05 n.
    struct Case {
        const char* name;
        int redGoal;
        int blueGoal;
        int moves;
        double end;
    } cases[] = {
        {"met before the mini dots land", 0, 0, 5, 0.9},
        {"met only when they land, last move", 3, 0, 1, 1.35},
        {"not met, last move", 3, 5, 1, 1.35},
    };
    const double n = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(kColumnBoard, c.moves);
        Goals({{kRed, c.redGoal}, {kBlue, c.blueGoal}});
        ended = false;
        const Timeline t = Run({{2, 1}, {2, 2}, {2, 3}});
        EXPECT_EQ(movesAtRelease, c.moves - 1);
        for (size_t i = 0; i < t.breaks.size(); ++i)
            EXPECT_NEAR(t.breaks[i], 0.1 + 0.05 * i, 2.5 * kTick) << "dot " << i;
        EXPECT_NEAR(t.fall, 0.3 + 0.05 * n, 2.5 * kTick);
        EXPECT_NEAR(t.rest, 0.7 + 0.05 * n, 2.5 * kTick);
        EXPECT_NEAR(t.end, c.end + 0.05 * n, 2.5 * kTick);
        if (c.redGoal > 0) {
            EXPECT_GT(t.lastLanding, 0.9);
            EXPECT_LT(t.lastLanding, t.end);
            EXPECT_EQ(board->m_CurrentLevelDesign.typeBall[0].count, 0);
        }
        board->onGoalsMet = nullptr;
        board->onOutOfMoves = nullptr;
    }
}

// The scene's own end of a level: a last move's path ends the turn, then the win popup comes
// (1.5 s after the win) or the continue offer does. Each case on a fresh scene.
struct LastMove {
    const char* name;
    int blueGoal;
    LinkingPopup opens, stays;
};

class LinkingLastMoveTest : public LinkingTurnTest, public testing::WithParamInterface<LastMove> {
protected:
    bool IsOpen(LinkingPopup type) const {
        GamePopup* popup = screen->_listPopup[static_cast<size_t>(type)].get();
        return popup && popup->gameObject().activeInHierarchy();
    }
};

TEST_P(LinkingLastMoveTest, OpensTheWinPopupOrTheContinueOffer) {
    const LastMove& c = GetParam();
    Play(kColumnBoard, 1);
    Goals({{kRed, 3}, {kBlue, c.blueGoal}});
    Drag({{2, 1}, {2, 2}, {2, 3}});
    StepSeconds(1.4);  // the turn ends at 1.5 s, once the last mini dot has landed
    EXPECT_FALSE(IsOpen(c.opens));
    StepSeconds(1.8);
    EXPECT_TRUE(board->isGameOver);
    EXPECT_TRUE(IsOpen(c.opens));
    EXPECT_FALSE(IsOpen(c.stays));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LinkingLastMoveTest,
    testing::Values(LastMove{"GoalsMet", 0, LinkingPopup::WinNoPiggy, LinkingPopup::Continue},
                    LastMove{"GoalsLeft", 5, LinkingPopup::Continue, LinkingPopup::WinNoPiggy}),
    [](const testing::TestParamInfo<LastMove>& info) { return std::string(info.param.name); });

TEST_F(LinkingTurnTest, EveryRemovedDotCountsForEachOfItsGoalsWhenItsMiniDotLands) {
    Play({"RRRRR", "GBGBG"});
    Goals({{kRed, 2}, {kBlue, 4}}, 10);
    Drag({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    StepSeconds(0.8);
    // Nothing has landed yet: the counts are tested at the removal, lowered on arrival.
    EXPECT_EQ(board->m_CurrentLevelDesign.typeBall[0].count, 2);
    StepSeconds(1.5);
    EXPECT_EQ(board->m_CurrentLevelDesign.typeBall[0].count, -3);
    EXPECT_EQ(board->m_CurrentLevelDesign.typeBall[1].count, 4);
    EXPECT_EQ(board->m_CurrentLevelDesign.allBallNeed, 5);
    EXPECT_EQ(screen->getBallGoal(-1) != nullptr, true);
    EXPECT_FALSE(board->CheckBallsDone());
    Goals({{kRed, -3}}, 0);
    EXPECT_TRUE(board->CheckBallsDone());
}

TEST_F(LinkingTurnTest, AGoalWithoutItsCardIsNotCountedDown) {
    Play({"RRR", "GBG"});
    Goals({}, 0);
    board->m_CurrentLevelDesign.typeBall = {{kRed, 3}};  // no card on the screen
    Drag({{0, 1}, {1, 1}, {2, 1}});
    StepSeconds(2);
    EXPECT_EQ(board->m_CurrentLevelDesign.typeBall[0].count, 3);
}

int Collectibles(const PellarinManager& board) {
    int n = 0;
    for (const auto& d : board.m_ListBall)
        if (d->tileType == PellarinMatch3Kit::TileType::Collectible) ++n;
    return n;
}

TEST_F(LinkingTurnTest, EachRefillDropsOneCollectibleUntilTheGoalAmountIsPlaced) {
    for (int percent : {100, 0}) {
        SCOPED_TRACE(percent);
        PlayAsset(DropAsset(percent));
        ASSERT_EQ(board->goalCollectibleQuantity, 2);
        // No end check between the refills.
        board->isGameOver = true;
        const int expected[] = {1, 2, 2};
        for (int refill = 0; refill < 3; ++refill) {
            // Three dots of the middle rows, never a collectible.
            int taken = 0;
            for (int y = 3; y >= 1 && taken < 3; --y)
                for (int x = 0; x < 5 && taken < 3; ++x)
                    if (DefaultBall* d = At(x, y);
                        d->tileType != PellarinMatch3Kit::TileType::Collectible) {
                        board->ForceRemoveADotPlusStart(d, 0, 0);
                        ++taken;
                    }
            board->ForceRemoveDotsPlusComplete(0.2f);
            StepSeconds(1.6);
            EXPECT_EQ(Collectibles(*board), percent == 100 ? expected[refill] : 0);
            EXPECT_EQ(board->spawnedCollectibleQuantity, percent == 100 ? expected[refill] : 0);
            ExpectFullBoard(5, 6);
        }
    }
}

TEST_F(LinkingTurnTest, ACollectibleOnTheBottomRowLeavesAndTheEndCheckWaitsForIt) {
    using namespace PellarinMatch3Kit;
    auto asset = Asset({"GBG", "BcB", "RRR"});
    LevelGoalData goal;
    goal.Type = GoalType::CollectCollectibles;
    goal.Amount = 1;
    asset->Goals.push_back(goal);
    PlayAsset(asset);
    DefaultBall* piece = At(1, 1);
    ASSERT_EQ(piece->tileType, TileType::Collectible);
    const int id = piece->id;
    Goals({{id, 1}});
    double ended = -1, left = -1;
    board->onGoalsMet = [&] { ended = 0; };
    Drag({{0, 0}, {1, 0}, {2, 0}});
    // Released at 0 (n = 3): the check of the bottom row runs at 0.85, the piece goes 0.1 s
    // later and its own fall ends the turn.
    Watch(3, [&](double s) {
        const bool onBoard = std::any_of(board->m_ListBall.begin(), board->m_ListBall.end(),
                                         [piece](const auto& d) { return d.get() == piece; });
        if (left < 0 && !onBoard && s > 0.5) left = s;
        if (ended == 0) ended = s;
    });
    EXPECT_NEAR(left, 0.95, 3 * kTick);
    // Its fall is computed at 0.95 + 0.25 and the goal is met when it lands: 1.2 + 1.05.
    EXPECT_NEAR(ended, 2.25, 3 * kTick);
    EXPECT_EQ(board->m_CurrentLevelDesign.typeBall[0].count, 0);
    EXPECT_FALSE(board->isAction);
    ExpectFullBoard(3, 3);
}

TEST_F(LinkingTurnTest, TheTurnEndPutsTheBoosterDownAndRestartsTheHintCountdown) {
    Play(kColumnBoard);
    config::FirstTutBooster = true;
    Drag({{2, 1}, {2, 2}, {2, 3}});
    board->m_BoosterState = PellarinManager::BoosterState::Fan;
    StepSeconds(1.6);
    EXPECT_EQ(board->m_BoosterState, PellarinManager::BoosterState::None);
    EXPECT_FALSE(config::FirstTutBooster);
    EXPECT_GT(board->CountDownToHint, 4.5f);
}

}  // namespace
