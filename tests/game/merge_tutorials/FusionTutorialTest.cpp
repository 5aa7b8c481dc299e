#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/merge/shell/FlowerContainerPanel.h"
#include "game/merge/shell/UIInforGetter.h"
#include "game/merge/shell/tutorials/FusionTutorial.h"
#include "tests/game/merge_tutorials/MergeTutorialBaseFixture.h"

namespace {

using namespace merge_tutorials;
using MergeGame::FusionTutorial;

class FusionTutorialTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        inventory = engine::GameObject::Create("Inventory")
                        ->AddComponent<MergeGame::MaterialFlowerContainer>();
        inventory->_baseCapacity = 5;
        inventory->FirstTimeInit();
        left->SetValueWithoutNotify(-1);
        right->SetValueWithoutNotify(-1);
        tutorial = Tutorial<FusionTutorial>("FusionTutorial");
        tutorial->gameObject().SetActive(false);
        WireInventoryTutorial(*tutorial, needed);
        tutorial->_container = inventory;
        tutorial->_leftMat = left;
        tutorial->_rightMat = right;
        tutorial->_nodeLevel6 = graph->GetNode("Base", 6);
        tutorial->_nextPhaseSignal = nextPhase.event;
        tutorial->gameObject().SetActive(true);
    }
    void Store(const std::string& branch) { inventory->TryAdd(MakeRecord(branch, 8, {-1, -1})); }
    void Merged(const Record& made) { mergedSpawned.event->Raise(SoSystem::EventArgs{made}); }
    static std::string Picture(const Record& r) {
        auto* view = r->referenceBoardObject.get();
        return view && view->_spriteRenderer ? view->_spriteRenderer->sprite.path : "";
    }

    MergeGame::MaterialFlowerContainer* inventory = nullptr;
    std::shared_ptr<SoSystem::IntegerVariable> left = std::make_shared<SoSystem::IntegerVariable>(),
                                               right =
                                                   std::make_shared<SoSystem::IntegerVariable>();
    merge_board_test::EventLog nextPhase;
    FusionTutorial* tutorial = nullptr;
    int needed = 0;
};

TEST_F(FusionTutorialTest, ASecondFlowerOfAnotherBranchThanTheStoredOneStartsIt) {
    Merged(MakeRecord("T", 8, {0, 0}));  // nothing stored yet
    Step(3);
    EXPECT_EQ(needed, 0);
    Store("R");
    Merged(MakeRecord("R", 8, {0, 0}));  // the stored branch again
    Step(3);
    EXPECT_EQ(needed, 0);
    ExpectAskedOnTheSecondFrameOnce(
        [this] {
            Merged(MakeRecord("T", 8, {0, 0}));
        },
        [this] {
            Merged(MakeRecord("T", 8, {1, 0}));
        },
        needed);
}

TEST_F(FusionTutorialTest, ANewBudIsSteeredToABranchTheInventoryLacks) {
    struct Case {
        const char* name;
        std::vector<std::string> stored;
        std::vector<Record> board;  // the new bud is the last one
        const char* branch;
    };
    const Case cases[] = {
        {"an earlier bud of a missing branch",
         {"R"},
         {MakeRecord("T", 7, {0, 0}), MakeRecord("R", 7, {1, 0})},
         "T"},
        {"its own branch is missing", {"R"}, {MakeRecord("T", 7, {1, 0})}, "T"},
        {"stored, no earlier suitable bud: the level-6 node's first missing upgrade",
         {"R"},
         {MakeRecord("R", 7, {0, 0}), MakeRecord("R", 7, {1, 0})},
         "T"},
        {"every branch stored",
         {"R", "T"},
         {MakeRecord("T", 7, {0, 0}), MakeRecord("R", 7, {1, 0})},
         "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inventory->Init({}, 5);
        for (const auto& b : c.stored) Store(b);
        Lay(c.board);
        const Record bud = c.board.back();
        Merged(bud);
        EXPECT_EQ(bud->branchName, c.branch);
        EXPECT_EQ(Picture(bud), std::string("Sprites/Merge/") + c.branch + "7");
        EXPECT_EQ(needed, 0);
    }
}

TEST_F(FusionTutorialTest, TheDragStartsAtTheLastFlowerThatCanBreedWithAStoredOne) {
    Store("R");
    model->Init({MakeRecord("T", 8, {1, 1}), MakeRecord("R", 8, {2, 2}), MakeRecord("T", 8, {3, 3}),
                 MakeRecord("T", 9, {4, 4})},
                true);
    const Record chosen = tutorial->FindCorrectMaterial(inventory->Flowers());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->coordinate, (BoardCoordinate{3, 3}));
    model->Init({MakeRecord("R", 8, {2, 2})}, true);
    EXPECT_FALSE(tutorial->FindCorrectMaterial(inventory->Flowers()));
    tutorial->HighlightFlowerAndInstructToDrag();
    Step(2);
    EXPECT_TRUE(tutorial->TutorialHands().empty()) << "no material: no hand";
    EXPECT_TRUE(tutorial->Highlighters().empty());
}

TEST_F(FusionTutorialTest, ItsWaitsRaiseTheSignalOnceEachWhenTheirConditionHolds) {
    Store("R");
    model->Init({MakeRecord("T", 8, {3, 3})}, true);
    tutorial->HighlightFlowerAndInstructToDrag();
    Step(2);
    ASSERT_EQ(tutorial->TutorialHands().size(), 1u);
    ASSERT_EQ(tutorial->TextBoxes().size(), 1u);
    EXPECT_EQ(Content(*tutorial->TextBoxes()[0]), FusionTutorial::kDragText);
    tutorial->CleanUp();  // the wait goes on
    Step(5);
    EXPECT_TRUE(nextPhase.raised.empty());
    Store("T");
    Step(3);
    EXPECT_EQ(nextPhase.raised.size(), 1u);

    tutorial->HighlightFlowers();
    left->SetValue(0);
    StepSeconds(0.6);
    ASSERT_EQ(tutorial->TextBoxes().size(), 1u);
    EXPECT_EQ(Content(*tutorial->TextBoxes()[0]), "Select the flowers");
    EXPECT_EQ(nextPhase.raised.size(), 1u);
    right->SetValue(1);
    Step(2);
    EXPECT_EQ(nextPhase.raised.size(), 2u);
    Step(10);
    EXPECT_EQ(nextPhase.raised.size(), 2u);
}

}  // namespace

namespace {

TEST_F(FusionTutorialTest, ThePickAndBreedStepsHighlightTheInventorysButtons) {
    Store("R");
    Store("R");
    Store("T");
    auto assets = PanelAssets(inventory);
    assets->selectedLeft = left;
    assets->selectedRight = right;
    auto* panel =
        MergeGame::MergeShellPanelLayouts::BuildFlowerContainerPanel(ui->transform(), assets);
    MergeGame::UIInforGetter::Instance()->_flowerContainerPanel = panel;
    OpenPanel(*panel);
    engine::Transform* rose = panel->GetFlowerItemButtonTransform("R");
    engine::Transform* tulip = panel->GetFlowerItemButtonTransform("T");
    ASSERT_TRUE(rose && tulip);

    tutorial->HighlightFlowers();
    StepSeconds(0.6);
    ASSERT_EQ(tutorial->Highlighters().size(), 2u);
    EXPECT_EQ(tutorial->Highlighters()[0]->transform().position(), rose->position());
    EXPECT_EQ(tutorial->Highlighters()[1]->transform().position(), tulip->position());
    const engine::Vec2 slot = MergeGame::MergeTutorialBase::RectSize(rose->gameObject());
    EXPECT_NEAR(Size(*tutorial->Highlighters()[0]).x, slot.x * 1.1f, 1e-3f);
    Tap(ScreenOf(*rose));
    Tap(ScreenOf(*tulip));
    EXPECT_EQ(left->Value(), 0) << "picked through the areas";
    EXPECT_EQ(right->Value(), 2);
    Step(2);
    EXPECT_EQ(nextPhase.raised.size(), 1u);

    tutorial->CleanUp();
    tutorial->HighlightBreedButton();
    ASSERT_EQ(tutorial->Highlighters().size(), 1u);
    EXPECT_EQ(tutorial->Highlighters()[0]->transform().position(),
              panel->GetFusionButtonTransform()->position());
    EXPECT_TRUE(tutorial->TutorialHands().empty());
    EXPECT_TRUE(tutorial->TextBoxes().empty());
}

}  // namespace
