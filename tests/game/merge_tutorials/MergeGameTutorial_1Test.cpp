#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/merge/core/toolkit/CommonExtensions.h"
#include "game/merge/shell/CustomerItem.h"
#include "game/merge/shell/CustomerPanel.h"
#include "game/merge/shell/UIInforGetter.h"
#include "game/merge/shell/tutorials/MergeGameTutorial_1.h"
#include "game/merge/shell/tutorials/TutorialPhaseLists.h"
#include "tests/game/merge_tutorials/MergeTutorialBaseFixture.h"

namespace {

using namespace merge_tutorials;
using MergeGame::MergeGameTutorial_1;
using MergeGame::TutorialHand;

class MergeGameTutorial_1Test : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        graph->GetNode("Base", 1)->aliasName = "Sprout";
        graph->GetNode("Base", 2)->aliasName = "Shoot";
        seedGenerator = UiButton("SeedGenerator", {540, 400}, {200, 100});
        MergeGame::UIInforGetter::Instance()->_seedGenerator = &seedGenerator->gameObject();
        hinter = engine::GameObject::Create("Hinter")
                     ->AddComponent<MergeGame::Board::BoardObjectMergeHinter>();
        hinter->_boardPresences = model;
        hinter->_upgradeGraph = graph;
        tutorial = Tutorial<MergeGameTutorial_1>("MergeGameTutorial_1");
        tutorial->_boards = boards;
        tutorial->_userBoardLevel = level;
        tutorial->_boardObjects = model;
        tutorial->_tutorialBlocker = overlay.blocker;
        tutorial->_hinter = hinter;
        tutorial->_boardInput = &interaction->gameObject();
        tutorial->_tutorialNextPhaseSignal = boardFull.event;
        tutorial->_hideHandEvent = hide;
    }
    engine::Vec3 OnCanvas(engine::Vec3 world) {
        return MergeGame::CommonExtensions::FromWorldToCanvasPosition(*overlay.canvas, world,
                                                                      camera);
    }
    // n plain records in board order from cell (0, 0), row by row.
    std::vector<Record> Filled(int n) {
        std::vector<Record> out;
        for (int i = 0; i < n; ++i) out.push_back(MakeRecord("Base", 0, {i % 7, i / 7}));
        return out;
    }

    engine::ui::Button* seedGenerator = nullptr;
    MergeGame::Board::BoardObjectMergeHinter* hinter = nullptr;
    MergeGameTutorial_1* tutorial = nullptr;
    merge_board_test::EventLog boardFull;
    std::shared_ptr<SoSystem::GameEvent> hide = std::make_shared<SoSystem::GameEvent>();
};

TEST_F(MergeGameTutorial_1Test, TheBucketIsHighlightedATenthLargerWithItsTextAndAPointingHand) {
    tutorial->HighlightSeedGenerator();
    EXPECT_TRUE(BlockerOn());
    ASSERT_EQ(tutorial->Highlighters().size(), 1u);
    const auto& area = *tutorial->Highlighters()[0];
    EXPECT_NEAR(Size(area).x, 220, 1e-3f);
    EXPECT_NEAR(Size(area).y, 110, 1e-3f);
    EXPECT_EQ(area.transform().position(), seedGenerator->transform().position());
    ASSERT_EQ(tutorial->TextBoxes().size(), 1u);
    const auto& text = *tutorial->TextBoxes()[0];
    EXPECT_EQ(Content(text), "Look, there's a filled bucket!\n Tap it to get what's inside!");
    EXPECT_EQ(Anchored(text), (engine::Vec2{0, -256}));
    EXPECT_EQ(Size(text), (engine::Vec2{550, 160}));
    EXPECT_TRUE(text.gameObject().activeSelf());
    ASSERT_EQ(tutorial->TutorialHands().size(), 1u);
    const TutorialHand& hand = *tutorial->TutorialHands()[0];
    const engine::Vec3 at = seedGenerator->transform().position();
    EXPECT_NEAR(hand.Point1().x, at.x + 0.1f, 1e-3f);
    EXPECT_NEAR(hand.Point2().x, at.x + 0.3f, 1e-3f);
    EXPECT_EQ(hand.AnimationMoveType(), TutorialHand::MoveType::PingPong);
    EXPECT_TRUE(hand.IsMoving());

    int taps = 0;
    seedGenerator->onClick.AddListener([&taps] { ++taps; });
    Tap({540, 400});
    EXPECT_EQ(taps, 1) << "the area passes the tap to the bucket";
    tutorial->CleanUp();
    EXPECT_TRUE(tutorial->Highlighters().empty());
    EXPECT_TRUE(tutorial->TutorialHands().empty());
    EXPECT_TRUE(tutorial->TextBoxes().empty());
}

TEST_F(MergeGameTutorial_1Test, TheBoardFullSignalIsRaisedOnceAtTheFirstTestAfterItFills) {
    struct Case {
        const char* name;
        bool fullAtOnce;
    };
    for (const Case c : {Case{"fills later", false}, Case{"full in the same frame", true}}) {
        SCOPED_TRACE(c.name);
        boardFull.raised.clear();
        tutorial->CleanUp();
        model->Init(Filled(c.fullAtOnce ? 63 : 40), true);
        tutorial->HighlightSeedGeneratorUntilFullBoard();
        ASSERT_FALSE(tutorial->TextBoxes().empty());
        EXPECT_EQ(Content(*tutorial->TextBoxes()[0]),
                  "Tap the bucket repeatedly to generate more items!");
        EXPECT_TRUE(boardFull.raised.empty()) << "tested from the next frame";
        Step();
        if (!c.fullAtOnce) {
            EXPECT_TRUE(boardFull.raised.empty());
            model->Init(Filled(63), true);
            Step();
        }
        EXPECT_EQ(boardFull.raised.size(), 1u);
        Step(5);
        EXPECT_EQ(boardFull.raised.size(), 1u);
    }
}

TEST_F(MergeGameTutorial_1Test, TheMergeAreaSpansTheCellsOfThePairAndTheTextNamesTheFirst) {
    struct Case {
        const char* name;
        BoardCoordinate a, b;
        engine::Vec2 cells;
        engine::Vec3 centre;
    };
    const Case cases[] = {
        {"diagonal neighbours", {1, 1}, {2, 2}, {2, 2}, {1.5f, 1.5f, 0}},
        {"one column, two cells apart", {3, 1}, {3, 3}, {1, 3}, {3, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial->CleanUp();
        Lay({MakeRecord("Base", 2, {6, 8}), MakeRecord("Base", 1, c.a),
             MakeRecord("Base", 1, c.b)});
        tutorial->HighlightShowHandAndInstruction();
        Step();
        ASSERT_EQ(tutorial->Highlighters().size(), 1u);
        const auto& area = *tutorial->Highlighters()[0];
        EXPECT_NEAR(Size(area).x, c.cells.x * PerWorldUnit(), 1e-2f);
        EXPECT_NEAR(Size(area).y, c.cells.y * PerWorldUnit(), 1e-2f);
        EXPECT_NEAR(area.transform().position().x, OnCanvas(c.centre).x, 0.5f);
        EXPECT_NEAR(area.transform().position().y, OnCanvas(c.centre).y, 0.5f);
        ASSERT_EQ(tutorial->TutorialHands().size(), 1u);
        EXPECT_EQ(tutorial->TutorialHands()[0]->AnimationMoveType(), TutorialHand::MoveType::Wrap);
        ASSERT_EQ(tutorial->TextBoxes().size(), 1u);
        EXPECT_EQ(Content(*tutorial->TextBoxes()[0]), "Merge those Sprouts");
        EXPECT_EQ(Anchored(*tutorial->TextBoxes()[0]), (engine::Vec2{0, -350}));
    }
}

TEST_F(MergeGameTutorial_1Test, WithoutAPairForSixFramesNothingIsShown) {
    Lay({MakeRecord("Base", 1, {0, 0}), MakeRecord("Base", 2, {1, 0})});
    tutorial->HighlightShowHandAndInstruction();
    Step(6);
    Lay({MakeRecord("Base", 1, {0, 0}), MakeRecord("Base", 1, {1, 0})});  // too late
    Step(4);
    EXPECT_TRUE(tutorial->Highlighters().empty());
    EXPECT_TRUE(tutorial->TutorialHands().empty());
    EXPECT_TRUE(tutorial->TextBoxes().empty());
    EXPECT_TRUE(BlockerOn()) << "the blocker stays open";
    tutorial->RefreshHandAndHighlighter();  // no hand kept: nothing to refresh
    Step(3);
    EXPECT_TRUE(tutorial->Highlighters().empty());
}

TEST_F(MergeGameTutorial_1Test, TheTradeStepPointsAtTheFirstStandardObject) {
    model->Init({MakeRecord("Blocker", 0, {0, 0}, BoardObjectType::LevelBlocker),
                 MakeRecord("Base", 2, {4, 5}), MakeRecord("Base", 1, {1, 1})},
                true);
    tutorial->HighlightClaimable();
    EXPECT_TRUE(BlockerOn());
    ASSERT_EQ(tutorial->Highlighters().size(), 1u);
    const auto& area = *tutorial->Highlighters()[0];
    EXPECT_NEAR(Size(area).x, 1.1f * PerWorldUnit(), 1e-2f);
    EXPECT_NEAR(area.transform().position().x, OnCanvas({4, 5, 0}).x, 0.5f);
    ASSERT_EQ(tutorial->TutorialHands().size(), 1u);
    EXPECT_NEAR(tutorial->TutorialHands()[0]->Point1().y, OnCanvas({4, 5, 0}).y, 0.5f);
    ASSERT_EQ(tutorial->TextBoxes().size(), 1u);
    // No view for the record here: its branch stands for the name.
    EXPECT_EQ(Content(*tutorial->TextBoxes()[0]), "Trade Bases for coin and remove bush");
}

TEST_F(MergeGameTutorial_1Test, WithNothingToPointAtTheCustomerAndTradeStepsCloseTheBlocker) {
    model->Init({MakeRecord("Blocker", 0, {0, 0}, BoardObjectType::LevelBlocker)}, true);
    tutorial->HighlightClaimable();
    StepSeconds(0.4);
    EXPECT_FALSE(BlockerOn());
    EXPECT_TRUE(tutorial->Highlighters().empty());
    EXPECT_TRUE(tutorial->TextBoxes().empty());

    tutorial->HighlightCustomer();  // the scene has no customer cards
    Step();
    EXPECT_TRUE(BlockerOn());
    StepSeconds(0.9);
    EXPECT_FALSE(BlockerOn());
    EXPECT_TRUE(tutorial->Highlighters().empty());
    EXPECT_TRUE(tutorial->TutorialHands().empty());
}

// The first card asks for what the board does not hold: it shows no claim button to point at.
TEST_F(MergeGameTutorial_1Test, ACardWithoutItsOrderOnTheBoardIsNothingToPointAt) {
    auto assets = PanelAssets(nullptr);
    model->Init({MakeRecord("Base", 1, {0, 0})}, true);
    assets->customers->Init({merge_support::Customer(3, {{"Base", 4, 1}})});
    auto* panel = MergeGame::MergeShellPanelLayouts::BuildCustomerPanel(ui->transform(), assets);
    MergeGame::UIInforGetter::Instance()->_customerPanel = panel;
    panel->GetComponent<MergeGame::UIPanel>()->Init(controller);
    panel->OpenCustomerPanelIfNeeded();
    StepSeconds(0.5);
    ASSERT_EQ(panel->ManagedCustomers().size(), 1u);
    ASSERT_FALSE(panel->ManagedCustomers()[0]->ClaimButton()->gameObject().activeInHierarchy());

    tutorial->HighlightCustomer();
    StepSeconds(1);
    EXPECT_FALSE(BlockerOn());
    EXPECT_TRUE(tutorial->Highlighters().empty());
    EXPECT_TRUE(tutorial->TutorialHands().empty());
}

TEST_F(MergeGameTutorial_1Test, TheCustomerStepPointsAtTheFirstCardsClaimButton) {
    auto assets = PanelAssets(nullptr);
    const auto customer = merge_support::Customer(3, {{"Base", 1, 1}});
    const auto sprout = MakeRecord("Base", 1, {0, 0});
    model->Init({sprout}, true);
    assets->customers->Init({customer});
    assets->fullMatchObjects->Add(sprout, customer);
    int served = 0;
    assets->onServedCustomer->Subcribe(
        SoSystem::GameEvent::Action(this, "served", [&served](const auto&) { ++served; }));
    auto* panel = MergeGame::MergeShellPanelLayouts::BuildCustomerPanel(ui->transform(), assets);
    MergeGame::UIInforGetter::Instance()->_customerPanel = panel;
    panel->GetComponent<MergeGame::UIPanel>()->Init(controller);
    panel->OpenCustomerPanelIfNeeded();
    StepSeconds(0.5);
    ASSERT_EQ(panel->ManagedCustomers().size(), 1u);
    const MergeGame::CustomerItem& card = *panel->ManagedCustomers()[0];
    const engine::ui::Button& claim = *card.ClaimButton();

    tutorial->HighlightCustomer();
    EXPECT_TRUE(BlockerOn());
    StepSeconds(0.4);
    EXPECT_TRUE(tutorial->Highlighters().empty()) << "after half a second";
    StepSeconds(0.2);
    ASSERT_EQ(tutorial->Highlighters().size(), 1u);
    const auto& area = *tutorial->Highlighters()[0];
    EXPECT_EQ(Size(area), MergeGame::MergeTutorialBase::RectSize(card.gameObject()))
        << "the card's own size";
    EXPECT_EQ(area.transform().position(), card.transform().position());
    ASSERT_EQ(tutorial->TutorialHands().size(), 1u);
    const engine::Vec3 at = claim.transform().position();
    EXPECT_NEAR(tutorial->TutorialHands()[0]->Point1().x, at.x + 0.1f, 1e-3f);
    EXPECT_NEAR(tutorial->TutorialHands()[0]->Point1().y, at.y + 0.05f, 1e-3f);
    EXPECT_TRUE(tutorial->TextBoxes().empty());
    Tap(ScreenOf(claim));
    EXPECT_EQ(served, 1) << "the claim button is reached through the area";
}

TEST_F(MergeGameTutorial_1Test, TheModeOpeningStartsItUntilItIsRecorded) {
    auto* executor = Executor();
    merge_board_test::EventLog opened, mergedPair, served, sold;
    MergeGame::TutorialPhaseLists::MergeAndMission(
        *executor, *tutorial,
        {opened.event, seedGenerator, mergedPair.event, served.event, sold.event});
    ASSERT_EQ(executor->_phases.size(), 5u);
    record->Add(1);
    opened.event->Raise();
    Step();
    EXPECT_TRUE(started.raised.empty());
    record->Remove(1);
    opened.event->Raise();
    Step();
    ASSERT_EQ(started.raised.size(), 1u);
    EXPECT_EQ(started.Arg<std::string>(0, 0), "mission");
    EXPECT_EQ(subStep->Value(), 1);
    EXPECT_EQ(tutorial->TextBoxes().size(), 1u);
    Tap({540, 400});  // the bucket
    StepSeconds(0.6);
    EXPECT_EQ(subStep->Value(), 2);
}

}  // namespace
