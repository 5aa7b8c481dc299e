// Where the lessons' hands start and how long the first lesson looks for a pair to show.
#include <gtest/gtest.h>

#include <memory>

#include "game/merge/core/toolkit/CommonExtensions.h"
#include "game/merge/shell/UIInforGetter.h"
#include "game/merge/shell/tutorials/FusionTutorial.h"
#include "game/merge/shell/tutorials/MergeGameTutorial_1.h"
#include "tests/game/merge_tutorials/MergeTutorialBaseFixture.h"

namespace {

using namespace merge_tutorials;

class LessonHandsTest : public TutorialSceneFixture {
protected:
    engine::Vec3 OnCanvas(engine::Vec3 world) {
        return MergeGame::CommonExtensions::FromWorldToCanvasPosition(*overlay.canvas, world,
                                                                      camera);
    }
    MergeGame::MergeGameTutorial_1* FirstLesson() {
        auto* hinter = engine::GameObject::Create("Hinter")
                           ->AddComponent<MergeGame::Board::BoardObjectMergeHinter>();
        hinter->_boardPresences = model;
        hinter->_upgradeGraph = graph;
        auto* t = Tutorial<MergeGame::MergeGameTutorial_1>("MergeGameTutorial_1");
        t->_boards = boards;
        t->_userBoardLevel = level;
        t->_boardObjects = model;
        t->_tutorialBlocker = overlay.blocker;
        t->_hinter = hinter;
        t->_boardInput = &interaction->gameObject();
        return t;
    }
};

// The pair is looked for on each of the six frames after the request: one that turns up in time
// for the last look is shown; the text is asked for once, on the first, and stays away.
TEST_F(LessonHandsTest, APairThatTurnsUpForTheSixthLookIsShown) {
    auto* lesson = FirstLesson();
    Lay({MakeRecord("Base", 1, {0, 0}), MakeRecord("Base", 2, {1, 0})});
    lesson->HighlightShowHandAndInstruction();
    Step(5);
    EXPECT_TRUE(lesson->TutorialHands().empty());
    Lay({MakeRecord("Base", 1, {0, 0}), MakeRecord("Base", 1, {1, 1})});
    Step();
    ASSERT_EQ(lesson->TutorialHands().size(), 1u);
    ASSERT_EQ(lesson->Highlighters().size(), 1u);
    EXPECT_NEAR(Size(*lesson->Highlighters()[0]).x, 2 * PerWorldUnit(), 1e-2f);
    EXPECT_NEAR(Size(*lesson->Highlighters()[0]).y, 2 * PerWorldUnit(), 1e-2f);
    EXPECT_NEAR(lesson->Highlighters()[0]->transform().position().x, OnCanvas({0.5f, 0, 0}).x,
                0.5f);
    EXPECT_TRUE(lesson->TextBoxes().empty());
}

// With a rose stored, two tulips could breed with it: the drag starts at the later one in board
// order and ends at the inventory's drop point.
TEST_F(LessonHandsTest, TheBreedingLessonsDragStartsAtTheLaterOfTwoFittingFlowers) {
    auto* inventory =
        engine::GameObject::Create("Inventory")->AddComponent<MergeGame::MaterialFlowerContainer>();
    inventory->_baseCapacity = 5;
    inventory->FirstTimeInit();
    inventory->TryAdd(MakeRecord("R", 8, {-1, -1}));
    container->SetValue({5, -2, 0});
    auto* lesson = Tutorial<MergeGame::FusionTutorial>("FusionTutorial");
    lesson->gameObject().SetActive(false);
    int asked = 0;
    WireInventoryTutorial(*lesson, asked);
    lesson->_container = inventory;
    lesson->gameObject().SetActive(true);
    model->Init({MakeRecord("T", 8, {1, 1}), MakeRecord("R", 8, {2, 2}), MakeRecord("T", 8, {3, 4}),
                 MakeRecord("R", 8, {0, 6})},
                true);

    lesson->HighlightFlowerAndInstructToDrag();
    Step();
    ASSERT_EQ(lesson->TutorialHands().size(), 1u);
    const MergeGame::TutorialHand& hand = *lesson->TutorialHands()[0];
    EXPECT_NEAR(hand.Point1().x, OnCanvas({3, 4, 0}).x, 0.5f);
    EXPECT_NEAR(hand.Point1().y, OnCanvas({3, 4, 0}).y, 0.5f);
    EXPECT_NEAR(hand.Point2().x, OnCanvas({5, -2, 0}).x, 0.5f);
    EXPECT_NEAR(hand.Point2().y, OnCanvas({5, -2, 0}).y, 0.5f);
    ASSERT_EQ(lesson->Highlighters().size(), 1u);
    const auto& area = *lesson->Highlighters()[0];
    // From (3, 4) to (5, -2): centred at (4, 1), 3 by 7 world units.
    EXPECT_NEAR(area.transform().position().x, OnCanvas({4, 1, 0}).x, 0.5f);
    EXPECT_NEAR(area.transform().position().y, OnCanvas({4, 1, 0}).y, 0.5f);
    EXPECT_NEAR(Size(area).x, 3 * PerWorldUnit(), 1e-2f);
    EXPECT_NEAR(Size(area).y, 7 * PerWorldUnit(), 1e-2f);
}

}  // namespace
