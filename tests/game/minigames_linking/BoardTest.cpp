/*
 * Drives the linking board through injected pointer events and direct calls, then reads its fields
 * back. A typical test lays out a board from rows of letters, the last row being y = 0, then
 * presses, moves and releases over cells; the fixture steps a frame after each, so the result can
 * be checked at once. The state under test is the list of dots, the path with its lines, the move
 * count and two level designs: the current one is counted down during play, the default one is
 * what a restart goes back to.
 */
#include <gtest/gtest.h>

#include <set>

#include "BoardFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/minigames/linking/BallGoal.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/config.h"

namespace {

using PellarinMatch3Kit::ColorTileType;

class LinkingBoardTest : public LinkingBoardFixture {};

TEST_F(LinkingBoardTest, TheBoardScaleFollowsTheLargerSideOfTheAsset) {
    board->StartGame();
    struct Case {
        int w, h;
        float scale;
    };
    // The larger side alone picks the scale: 5 gives 1.2, 6 gives 1.0, 7 gives 0.9, 8 gives 0.8
    // and 9 gives 0.6. The cases have it sometimes in the width and sometimes in the height, so a
    // scale read from one side only would fail: 5x7 by its width would come out as 1.2.
    for (const Case& c : {Case{6, 6, 1.0f}, Case{5, 7, 0.9f}, Case{9, 4, 0.6f}, Case{4, 5, 1.2f},
                          Case{8, 3, 0.8f}}) {
        std::vector<std::string> rows(static_cast<size_t>(c.h),
                                      std::string(static_cast<size_t>(c.w), 'R'));
        board->createMap(Design(Asset(rows)));
        EXPECT_FLOAT_EQ(board->m_ParentBall->localScale().x, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(board->m_ListBall.size(), static_cast<size_t>(c.w * c.h));
    }
    // Without an asset the design's own width and height size the board, 3 * 9 = 27 dots, and the
    // scale stays 1.0, where an asset with a larger side of 9 would get 0.6.
    LevelDesign plain = Design(nullptr);
    plain.width = 3;
    plain.height = 9;
    board->createMap(plain);
    EXPECT_FLOAT_EQ(board->m_ParentBall->localScale().x, 1.0f);
    EXPECT_EQ(board->m_ListBall.size(), 27u);
}

TEST_F(LinkingBoardTest, TilesAreListedFromTheTopRowAndCellsSitOnTheirGrid) {
    // Three wide, two high: the last row's first tile is cell (0, 0).
    Play({"ROG", "BPR"});
    ASSERT_EQ(board->m_ListBall.size(), 6u);
    // An id is the letter's place in "ROGBP": R 0, O 1, G 2, B 3, P 4. "BPR" is the last row and
    // so y = 0, giving 3, 4, 0.
    const int expected[2][3] = {{3, 4, 0}, {0, 1, 2}};  // [y][x]
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            DefaultBall* dot = At(x, y);
            ASSERT_NE(dot, nullptr);
            EXPECT_EQ(dot->id, expected[y][x]) << x << "," << y;
            const engine::Vec3 p = dot->transform().localPosition();
            // The grid is centred on its parent: columns stand at -1.25, 0 and 1.25, the two rows
            // at -0.725 and 0.725.
            EXPECT_FLOAT_EQ(p.x, (x - 1.0f) * 1.25f);
            EXPECT_FLOAT_EQ(p.y, (y - 0.5f) * 1.45f);
        }
    }
}

TEST_F(LinkingBoardTest, RandomColourTilesOfOneKindShareTheirColourOnABoard) {
    board->StartGame();
    std::set<int> redKind;
    bool blueKindDiffered = false;
    // The colours are random, so one board proves little; thirty give both red-kind colours, and a
    // difference among the blue tiles, ample chance to turn up.
    for (int round = 0; round < 30; ++round) {
        // Red's kind is in AvailableColors; blue's is not, so its tiles draw on their own.
        board->createMap(Design(Asset({"rrbbbb"}, {ColorTileType::Red, ColorTileType::Green})));
        EXPECT_EQ(At(0, 0)->id, At(1, 0)->id);
        // Only the two AvailableColors may come out, Red as 0 and Green as 2.
        EXPECT_TRUE(At(0, 0)->id == 0 || At(0, 0)->id == 2);
        redKind.insert(At(0, 0)->id);
        // Cells 2 to 5 are the blue kind; one of them differing from cell 2 shows that they do not
        // share a draw.
        for (int x = 3; x < 6; ++x)
            if (At(x, 0)->id != At(2, 0)->id) blueKindDiffered = true;
    }
    EXPECT_EQ(redKind.size(), 2u);  // the map is drawn again for each board
    EXPECT_TRUE(blueKindDiffered);
}

TEST_F(LinkingBoardTest, GoalsComeFromTheLevelsCountsAndStayForARestart) {
    // An all-dots goal with one colour kind: no colour goal.
    board->StartGame();
    // The all-dots goal gets a single card whose id is -1, which no colour has, and adds nothing
    // to typeBall.
    board->SetUpGoalsFromHome(LevelDesign(1, 80, 80, 20, LevelDesign::Difficult::Normal));
    board->initLevel(board->m_DefaultLevelDesign);
    EXPECT_TRUE(board->m_DefaultLevelDesign.typeBall.empty());
    ASSERT_EQ(screen->ballGoals.size(), 1u);
    EXPECT_EQ(screen->ballGoals[0]->Data.id, -1);
    Step();
    EXPECT_EQ(screen->ballGoals[0]->_goalTxt->text, "80");

    // Fixed counts: three goals of 14 in three different colours.
    auto fixed = std::make_shared<std::vector<int>>(std::vector<int>{14, 14, 14});
    // 42 is the total of the three counts, 3 * 14; the 15 is the move count that the restart has
    // to bring back.
    board->SetUpGoalsFromHome(LevelDesign(3, 42, 0, fixed, 0, 15, LevelDesign::Difficult::Normal));
    board->initLevel(board->m_DefaultLevelDesign);
    // This is a copy, so the checks after the restart compare with the goals as first drawn, not
    // with whatever the design holds by then.
    const auto goals = board->m_DefaultLevelDesign.typeBall;
    ASSERT_EQ(goals.size(), 3u);
    std::set<int> colours;
    for (const auto& g : goals) {
        EXPECT_EQ(g.count, 14);
        EXPECT_GE(g.id, 0);
        EXPECT_LE(g.id, 4);
        colours.insert(g.id);
    }
    EXPECT_EQ(colours.size(), 3u);
    EXPECT_EQ(screen->ballGoals.size(), 3u);

    // A restart keeps those goals and builds a new board.
    std::vector<int> idsBefore;
    for (const auto& d : board->m_ListBall) idsBefore.push_back(d->id);
    // Both the live goal and the moves are spoiled first. A restart that kept the current design
    // would show 3 instead of 14, and one that kept the moves would show 0 instead of 15.
    board->m_CurrentLevelDesign.typeBall[0].count = 3;  // counted down during the try
    board->moveCount = 0;
    board->restartGame();
    EXPECT_EQ(board->m_DefaultLevelDesign.typeBall, goals);
    EXPECT_EQ(board->m_CurrentLevelDesign.typeBall, goals);
    EXPECT_EQ(board->moveCount, 15);
    EXPECT_EQ(screen->ballGoals.size(), 3u);
    std::vector<int> idsAfter;
    for (const auto& d : board->m_ListBall) idsAfter.push_back(d->id);
    EXPECT_EQ(board->m_ListBall.size(), 36u);
    EXPECT_NE(idsBefore, idsAfter);  // new colours (36 dots: equal only by a 5^-36 chance)
}

// The count is held at zero: -1 from 0 leaves 0, so the next +5 gives 5 and not 4. The label
// follows each later change.
TEST_F(LinkingBoardTest, MovesNeverGoBelowZero) {
    board->StartGame();
    board->moveCount = 0;
    board->AddMoveCount(-1);
    EXPECT_EQ(board->moveCount, 0);
    board->AddMoveCount(5);
    EXPECT_EQ(board->moveCount, 5);
    EXPECT_EQ(screen->_moveCountTxt->text, "5");
    board->AddMoveCount(-1);
    EXPECT_EQ(screen->_moveCountTxt->text, "4");
}

TEST_F(LinkingBoardTest, ANarrowScreenWidensTheCameraAndTheLevelStartsFromTheSave) {
    engine::Screen::SetSize(1000, 2000);  // aspect 0.5
    Pellarin::CurrentUserData().currentLevel = 3;
    board->StartGame();
    // On a screen narrower than 9:16 the size grows by the ratio of the aspects, which keeps the
    // visible width: 7.5 * 0.5625 / 0.5 = 8.4375.
    EXPECT_FLOAT_EQ(board->MainCamera()->orthographicSize, 8.4375f);
    EXPECT_EQ(screen->levelText->text, "Level 3");
    EXPECT_EQ(board->rayCastMask.value, 1u << PellarinManager::kDragableLayer);
    EXPECT_FALSE(board->m_ListBall.empty());
    // 9:16 keeps the scene's own size.
    engine::Screen::SetSize(1080, 1920);
    board->isInit = false;
    // Put back by hand, because a start that leaves the camera alone would otherwise still find
    // the 8.4375 of the narrow screen.
    board->MainCamera()->orthographicSize = 7.5f;
    board->StartGame();
    EXPECT_FLOAT_EQ(board->MainCamera()->orthographicSize, 7.5f);
}

// ---- the path ---------------------------------------------------------------------------------

TEST_F(LinkingBoardTest, APathGrowsThroughNeighboursOfItsColourOnly) {
    Play({"RGRR",    // y = 2
          "GRGG",    // y = 1
          "RORR"});  // y = 0
    // The press fixes the path's colour: m_CurrentID becomes the id of the dot under it, here 0
    // for red.
    Down(0, 0);
    EXPECT_EQ(board->mouseState, PellarinManager::MouseState::DRAG);
    EXPECT_EQ(board->m_CurrentID, 0);
    MoveTo(1, 1);  // diagonal, red
    MoveTo(1, 0);  // orange: nothing
    MoveTo(3, 1);  // two cells away: nothing
    MoveTo(2, 2);  // diagonal from (1, 1), red: the path goes on from its last dot
    const std::vector<std::pair<int, int>> path{{0, 0}, {1, 1}, {2, 2}};
    EXPECT_EQ(Path(), path);
    // Lines join neighbouring dots of the path, so three dots have two of them, and m_Count stands
    // at 2 as well, one less than the number of dots.
    EXPECT_EQ(board->m_Count, 2);
    EXPECT_EQ(board->m_ListLine.size(), 2u);
    // Red at (3, 0) is two rows below (2, 2): not a neighbour.
    MoveTo(3, 0);
    EXPECT_EQ(Path(), path);
}

TEST_F(LinkingBoardTest, StraightGapsAreNotBridgedByADotOfAnotherColour) {
    Play({"RGR"});
    Down(0, 0);
    // The dot at (2, 0) has the right colour but is two cells away; the one at (1, 0) is near
    // enough but green. A dot must pass both tests to join, so the path keeps its single dot.
    MoveTo(2, 0);
    EXPECT_EQ(Path().size(), 1u);
    MoveTo(1, 0);
    EXPECT_EQ(Path().size(), 1u);
}

TEST_F(LinkingBoardTest, GoingBackOntoTheSecondToLastDotTakesTheLastOneOff) {
    Play({"RRRR"});
    Down(0, 0);
    MoveTo(1, 0);
    MoveTo(2, 0);
    MoveTo(3, 0);
    ASSERT_EQ(Path().size(), 4u);
    // Taken before the step back, since m_ListLine drops the line then. The pool keeps the object,
    // so the pointer can still be asked whether it is active.
    engine::GameObject* lastLine = board->m_ListLine.back().get();
    MoveTo(2, 0);
    const std::vector<std::pair<int, int>> three{{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(Path(), three);
    EXPECT_EQ(board->m_ListLine.size(), 2u);
    EXPECT_FALSE(lastLine->activeSelf());  // back in the pool
    MoveTo(0, 0);                          // the first dot of a longer path: nothing
    EXPECT_EQ(Path(), three);
    MoveTo(1, 0);
    EXPECT_EQ(Path().size(), 2u);
}

TEST_F(LinkingBoardTest, LinesTurnToTheirStep) {
    struct Case {
        int dx, dy;
        float angle;
    };
    // The raw values are compared, not angles modulo 360: down is -90 and down-right -45, but
    // down-left is 225 and not -135. A change to an equal angle in another form would fail here.
    for (const Case& c : {Case{0, 1, 90}, Case{0, -1, -90}, Case{1, 0, 0}, Case{-1, 0, 180},
                          Case{1, 1, 45}, Case{-1, 1, 135}, Case{-1, -1, 225}, Case{1, -1, -45}})
        EXPECT_FLOAT_EQ(PellarinManager::StepAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
    Play({"RR", "RR"});
    Down(0, 0);
    // A diagonal step, so that the turn is visible on the line object itself: one up and one right
    // gives 45 degrees.
    MoveTo(1, 1);
    ASSERT_EQ(board->m_ListLine.size(), 1u);
    engine::Transform& line = board->m_ListLine[0]->transform();
    EXPECT_NEAR(line.localEulerAngles().z, 45, 1e-3);
    EXPECT_FLOAT_EQ(line.localScale().x, 1.4f);
    EXPECT_FLOAT_EQ(line.localScale().y, 0.3f);
}

TEST_F(LinkingBoardTest, TheFreeLineShowsOnlyAwayFromTheLastDotAndStaysShort) {
    Play({"RGGG"});
    Down(0, 0);
    engine::GameObject* free = board->lineNotDot.get();
    ASSERT_NE(free, nullptr);
    const engine::Vec2 at = ScreenOf(0, 0);
    // The distances below are in board units while the pointer works in pixels; the view's world
    // scale converts between them.
    const float pixelsPerUnit = board->m_GameUIManager->boardView->lossyScale().x;
    // 0.3 units from the dot is still too close, and the free line stays hidden. At 0.8 it shows
    // with that same length, so the limit lies between the two.
    engine::InputInjector::PointerMove({at.x + 0.3f * pixelsPerUnit, at.y});
    Step();
    EXPECT_FALSE(free->activeSelf());
    engine::InputInjector::PointerMove({at.x + 0.8f * pixelsPerUnit, at.y});
    Step();
    EXPECT_TRUE(free->activeSelf());
    EXPECT_NEAR(free->transform().localScale().x, 0.8f, 1e-3);
    // Three units straight up: the line turns to 90 degrees, but its length is cut to 1.0.
    engine::InputInjector::PointerMove({at.x, at.y + 3 * pixelsPerUnit});
    Step();
    EXPECT_FLOAT_EQ(free->transform().localScale().x, 1.0f);
    EXPECT_NEAR(free->transform().localEulerAngles().z, 90, 1e-2);
}

TEST_F(LinkingBoardTest, AReleaseSpendsAMoveOnlyForThreeDotsOrMore) {
    Play({"RRRG"}, 10);
    Down(0, 0);
    MoveTo(1, 0);
    Up();
    EXPECT_EQ(board->moveCount, 10);
    EXPECT_EQ(board->mouseState, PellarinManager::MouseState::NONE);
    EXPECT_TRUE(board->m_ListLine.empty());
    // A removal would start 0.1 s after the release, so 0.3 s is long enough for a wrong one to
    // show.
    StepSeconds(0.3);
    EXPECT_EQ(At(0, 0)->id, 0);  // nothing removed

    // Keeps the object itself, so that the check at 0.05 s can tell the old dot from a new one of
    // the same colour.
    DefaultBall* first = At(0, 0);
    Down(0, 0);
    MoveTo(1, 0);
    MoveTo(2, 0);
    Up();
    EXPECT_EQ(board->moveCount, 9);
    EXPECT_EQ(screen->_moveCountTxt->text, "9");
    // The removal starts 0.1 s after the release.
    StepSeconds(0.05);
    EXPECT_EQ(At(0, 0), first);
    StepSeconds(0.1);
    // The path's dots have left the board; the rest of the turn is the removal's.
    EXPECT_TRUE(board->isAction);
    // Four dots less the path's three leaves the green one; the refill has not come yet.
    EXPECT_EQ(board->m_ListBall.size(), 1u);
    EXPECT_EQ(board->moveCount, 9);
}

TEST_F(LinkingBoardTest, NoPathStartsUnderAPopupOrAfterTheLevelEnded) {
    Play({"RRR"});
    // Each condition is set alone and undone before the next press. Were one left on, it would
    // block the later presses by itself and their checks would prove nothing.
    config::IsPopup = true;
    Down(0, 0);
    EXPECT_EQ(board->mouseState, PellarinManager::MouseState::NONE);
    Up();
    config::IsPopup = false;
    board->isGameOver = true;
    Down(0, 0);
    EXPECT_EQ(board->mouseState, PellarinManager::MouseState::NONE);
    Up();
    board->isGameOver = false;
    At(0, 0)->isClickable = false;
    Down(0, 0);
    EXPECT_EQ(board->mouseState, PellarinManager::MouseState::NONE);
    Up();
    // Out of moves a path starts but cannot grow, and its release spends nothing.
    At(0, 0)->isClickable = true;
    board->moveCount = 0;
    Down(0, 0);
    MoveTo(1, 0);
    MoveTo(2, 0);
    EXPECT_EQ(Path().size(), 1u);
    Up();
    EXPECT_EQ(board->moveCount, 0);
}

TEST_F(LinkingBoardTest, APressBesideTheBoardPutsTheBoosterDownUnlessATutorialRuns) {
    Play({"RRR"});
    // Near a corner of the 1080x1920 screen, where no dot stands.
    const engine::Vec2 beside{40, 40};
    board->m_BoosterState = PellarinManager::BoosterState::Hammer;
    config::FirstTutBooster = true;
    // While the tutorial runs, the same press must leave both the chosen booster and
    // FirstTutBooster as they are; once it is over, it clears both.
    config::Tutorial = true;
    engine::InputInjector::PointerDown(beside);
    Step();
    Up();
    EXPECT_EQ(board->m_BoosterState, PellarinManager::BoosterState::Hammer);
    EXPECT_TRUE(config::FirstTutBooster);
    config::Tutorial = false;
    engine::InputInjector::PointerDown(beside);
    Step();
    Up();
    EXPECT_EQ(board->m_BoosterState, PellarinManager::BoosterState::None);
    EXPECT_FALSE(config::FirstTutBooster);
    // With a booster chosen a dot goes to the booster, not to a path.
    board->m_BoosterState = PellarinManager::BoosterState::Broom;
    Down(1, 0);
    EXPECT_EQ(board->mouseState, PellarinManager::MouseState::NONE);
}

TEST_F(LinkingBoardTest, NeighboursAreTheEightSurroundingCells) {
    DefaultBall a, b;
    a.x = 2, a.y = 2;
    int neighbours = 0;
    for (int x = 0; x <= 4; ++x)
        for (int y = 0; y <= 4; ++y) {
            // Of the 25 cells tried, the centre is left out, so the test says nothing about a dot
            // compared with itself. The ring two cells out must give no neighbours.
            b.x = x, b.y = y;
            if ((x != 2 || y != 2) && PellarinManager::IsNeighbour(a, b)) ++neighbours;
        }
    EXPECT_EQ(neighbours, 8);
}

}  // namespace
