#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/merge/core/toolkit/CommonExtensions.h"
#include "game/merge/shell/tutorials/FlowerContainerTutorial.h"
#include "game/merge/shell/tutorials/TutorialPhaseLists.h"
#include "tests/game/merge_tutorials/MergeTutorialBaseFixture.h"

namespace {

using namespace merge_tutorials;
using MergeGame::FlowerContainerTutorial;
using MergeGame::TutorialHand;

class FlowerContainerTutorialTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        container->SetValue({5, -2, 0});
        openButton = UiButton("OpenContainerButton", {100, 200}, {150, 150});
        tutorial = Tutorial<FlowerContainerTutorial>("FlowerContainerTutorial");
        tutorial->gameObject().SetActive(false);
        WireInventoryTutorial(*tutorial, needed);
        tutorial->_openContainerButton = openButton;
        tutorial->_hideHandEvent = hide;
    }
    void Merged(const Record& made) { mergedSpawned.event->Raise(SoSystem::EventArgs{made}); }
    engine::Vec3 OnCanvas(engine::Vec3 world) {
        return MergeGame::CommonExtensions::FromWorldToCanvasPosition(*overlay.canvas, world,
                                                                      camera);
    }

    std::shared_ptr<SoSystem::GameEvent> hide = std::make_shared<SoSystem::GameEvent>();
    engine::ui::Button* openButton = nullptr;
    FlowerContainerTutorial* tutorial = nullptr;
    int needed = 0;
};

TEST_F(FlowerContainerTutorialTest, OnlyAMergeIntoAFlowerAsksForTheTutorialTwoFramesLater) {
    tutorial->gameObject().SetActive(true);
    mergedSpawned.event->Raise(std::nullopt);  // no argument: ignored, still listening
    Merged(MakeRecord("R", 7, {0, 0}));
    Step(3);
    EXPECT_EQ(needed, 0);
    EXPECT_EQ(mergedSpawned.event->SubscriberCount(), 2);  // the log and the tutorial

    ExpectAskedOnTheSecondFrameOnce(
        [this] {
            Merged(MakeRecord("R", 9, {0, 0}));
        },  // a level the hand will not look for
        [this] {
            Merged(MakeRecord("R", 8, {0, 0}));
        },
        needed);
}

TEST_F(FlowerContainerTutorialTest, ARecordedTutorialNeitherListensNorStarts) {
    record->Add(4);
    tutorial->gameObject().SetActive(true);
    EXPECT_EQ(mergedSpawned.event->SubscriberCount(), 1);

    record->Remove(4);
    tutorial->gameObject().SetActive(false);
    tutorial->gameObject().SetActive(true);  // listening again
    record->Add(4);
    Merged(MakeRecord("R", 8, {0, 0}));
    Step(3);
    EXPECT_EQ(needed, 0);
    EXPECT_EQ(mergedSpawned.event->SubscriberCount(), 1) << "the event stopped it listening";
}

TEST_F(FlowerContainerTutorialTest, TheDragGoesFromTheFirstLevelEightFlowerToTheInventory) {
    tutorial->gameObject().SetActive(true);
    model->Init(
        {MakeRecord("R", 9, {0, 0}), MakeRecord("T", 8, {2, 3}), MakeRecord("R", 8, {4, 4})}, true);
    tutorial->HighlightFlowerAndInstructToDrag();
    EXPECT_TRUE(BlockerOn());
    ASSERT_EQ(tutorial->TextBoxes().size(), 1u);
    EXPECT_EQ(Content(*tutorial->TextBoxes()[0]), FlowerContainerTutorial::kDragText);
    EXPECT_EQ(Anchored(*tutorial->TextBoxes()[0]), (engine::Vec2{0, -550}));
    EXPECT_EQ(Size(*tutorial->TextBoxes()[0]), (engine::Vec2{550, 256}));
    EXPECT_TRUE(tutorial->TutorialHands().empty()) << "the hand comes a frame later";
    Step();
    ASSERT_EQ(tutorial->Highlighters().size(), 1u);
    ASSERT_EQ(tutorial->TutorialHands().size(), 1u);
    const auto& area = *tutorial->Highlighters()[0];
    const float unit = PerWorldUnit();
    // From (2, 3) to (5, -2): centred at (3.5, 0.5), 4 by 6 world units.
    const engine::Vec3 centre = OnCanvas({3.5f, 0.5f, 0});
    EXPECT_NEAR(area.transform().position().x, centre.x, 0.5f);
    EXPECT_NEAR(area.transform().position().y, centre.y, 0.5f);
    EXPECT_NEAR(Size(area).x, 4 * unit, 1e-2f);
    EXPECT_NEAR(Size(area).y, 6 * unit, 1e-2f);
    const TutorialHand& hand = *tutorial->TutorialHands()[0];
    EXPECT_NEAR(hand.Point1().x, OnCanvas({2, 3, 0}).x, 0.5f);
    EXPECT_NEAR(hand.Point2().y, OnCanvas({5, -2, 0}).y, 0.5f);
    EXPECT_EQ(hand.AnimationMoveType(), TutorialHand::MoveType::Wrap);
    EXPECT_TRUE(hand.IsMoving());
    hide->Raise();
    EXPECT_FALSE(hand._handImage->enabled()) << "hidden by the hide event";

    tutorial->RefreshHandAndHighlighter();  // dismissed, then shown again a frame later
    EXPECT_TRUE(tutorial->TutorialHands().empty());
    Step();
    EXPECT_EQ(tutorial->TutorialHands().size(), 1u);
}

TEST_F(FlowerContainerTutorialTest, WithoutALevelEightObjectNoHandOrAreaShows) {
    tutorial->gameObject().SetActive(true);
    model->Init({MakeRecord("R", 9, {0, 0}), MakeRecord("T", 7, {2, 3})}, true);
    tutorial->HighlightFlowerAndInstructToDrag();
    Step(3);
    EXPECT_TRUE(tutorial->TutorialHands().empty());
    EXPECT_TRUE(tutorial->Highlighters().empty());
    EXPECT_EQ(tutorial->TextBoxes().size(), 1u);
    tutorial->RefreshHandAndHighlighter();  // no hand: nothing to refresh
    Step(2);
    EXPECT_TRUE(tutorial->TutorialHands().empty());
}

TEST_F(FlowerContainerTutorialTest, ThePhasesRunFromTheDragToTheInventoryAndItsInstruction) {
    auto* executor = Executor();
    auto* close = UiButton("CloseContainer", {1000, 1800}, {100, 100});
    MergeGame::TutorialPhaseLists::FlowerContainer(*executor, *tutorial,
                                                   {toContainer.event, close});
    tutorial->gameObject().SetActive(true);
    model->Init({MakeRecord("T", 8, {2, 3})}, true);
    Merged(MakeRecord("T", 8, {2, 3}));
    Step(3);
    EXPECT_EQ(mainStep->Value(), 4);
    EXPECT_EQ(tutorial->TextBoxes().size(), 1u);
    toContainer.event->Raise(SoSystem::EventArgs{model->GetBoardObjectPresenceAt({2, 3})});
    StepSeconds(0.6);
    ASSERT_EQ(tutorial->TextBoxes().size(), 1u);
    EXPECT_EQ(Content(*tutorial->TextBoxes()[0]), FlowerContainerTutorial::kOpenText);
    EXPECT_EQ(Anchored(*tutorial->TextBoxes()[0]), (engine::Vec2{0, -519}));
    Tap({100, 200});  // through the area to the open button
    StepSeconds(0.6);
    ASSERT_EQ(tutorial->TextBoxes().size(), 1u);
    EXPECT_EQ(Content(*tutorial->TextBoxes()[0]), FlowerContainerTutorial::kInstructionText);
    EXPECT_EQ(Size(*tutorial->TextBoxes()[0]), (engine::Vec2{980, 256}));
    StepSeconds(0.4);
    EXPECT_FALSE(BlockerOn()) << "the instruction leaves the inventory to be used";
    Tap({1000, 1800});
    StepSeconds(0.6);
    EXPECT_TRUE(record->Contain(4));
    EXPECT_TRUE(tutorial->TextBoxes().empty());
}

}  // namespace
