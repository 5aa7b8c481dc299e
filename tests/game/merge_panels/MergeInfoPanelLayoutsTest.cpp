#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/merge/core/ui/UIController.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/BranchInfoPanel.h"
#include "game/merge/shell/ItemInfoPanel.h"
#include "game/merge/shell/MergeInfoPanelLayouts.h"
#include "game/merge/shell/OutOfEngergyPanel.h"
#include "game/merge/shell/SeedGenerationUI.h"
#include "support/merge/CustomerFixtures.h"
#include "tests/game/merge_panels/InfoPanelsFixture.h"

namespace {

using MergeGame::MergeInfoPanelLayouts;
using Status = MergeGame::UIPanel::PanelStatus;

class MergeInfoPanelLayoutsTest : public merge_panels::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        root->AddComponent<engine::ui::GraphicRaycaster>();
        controller = engine::GameObject::Create("UI")->AddComponent<MergeGame::UIController>();
        controller->_showInitUIFromStart = false;
        objects = std::make_shared<MergeGame::Board::BoardObjectPresenceList>();
        objects->Init({merge_support::Object("Base", 1, 2, 3)}, true);
        cell = std::make_shared<MergeGame::Board::BoardCoordinateVariable>();
        cell->SetValueWithoutNotify({2, 3});
    }
    MergeGame::UIPanel* Open(engine::Component& panel) {
        auto* stack = panel.GetComponent<MergeGame::UIPanel>();
        stack->Init(controller);
        stack->Open();
        StepSeconds(0.5);
        return stack;
    }

    MergeGame::UIController* controller = nullptr;
    std::shared_ptr<MergeGame::Board::BoardObjectPresenceList> objects;
    std::shared_ptr<MergeGame::Board::BoardCoordinateVariable> cell;
};

TEST_F(MergeInfoPanelLayoutsTest, TheEnergyPanelSetsItselfUpAsItOpensAndItsButtonsWork) {
    auto* energy = MergeInfoPanelLayouts::BuildOutOfEngergyPanel(root->transform());
    Recorder gemChange, gained;
    energy->_userGem = Int(30);
    energy->_dailyEnergyPurchaseCount = Int(0);
    energy->_energyGemCost = Int(10);
    energy->_energyExtraGemCost = Int(5);
    energy->_enegyGemCostCap = Int(30);
    energy->_engergyGemGain = Int(100);
    energy->_energyAdGain = Int(0);
    energy->_energyPerYorlanLevel = Int(5);
    energy->_freeEnergyClaimCount = Int(0);
    energy->_onRequestedChangeGem = gemChange.event;
    energy->_onRequestedChangedEnergy = gained.event;
    auto* stack = Open(*energy);
    ASSERT_EQ(stack->Status(), Status::Opened);
    EXPECT_EQ(energy->_gemCost->text, "10");
    EXPECT_FALSE(engine::GameObject::Find("Canvas/OutOfEngergyPanel/Window/WatchAd"))
        << "no energy for a video: hidden";
    EXPECT_TRUE(engine::GameObject::Find("Canvas/OutOfEngergyPanel/Window/PlayLevel"));
    ASSERT_TRUE(Click("Canvas/OutOfEngergyPanel/Window/BuyByGem"));
    EXPECT_EQ(gemChange.Ints(), (std::vector<int>{-10}));
    EXPECT_EQ(gained.Ints(), (std::vector<int>{100}));
    ASSERT_TRUE(Click("Canvas/OutOfEngergyPanel/Window/CloseButton"));
    StepSeconds(0.4);
    EXPECT_EQ(stack->Status(), Status::Closed);
}

TEST_F(MergeInfoPanelLayoutsTest, TheInfoBarSellsAndBringsBackThroughItsButtons) {
    auto* info = MergeInfoPanelLayouts::BuildItemInfoPanel(root->transform());
    Recorder sold, undone;
    info->_upgradeGraph = SmallGraph();
    info->_objectPresences = objects;
    info->_selectedCell = cell;
    info->_onRequestSellSelectedObject = sold.event;
    info->_onRequestUndoSoldObject = undone.event;
    info->SetUp();
    Step(2);
    EXPECT_EQ(info->_itemNameText->text, "SEED 1");
    ASSERT_TRUE(Click("Canvas/ItemInfoPanel/TrashButton"));
    EXPECT_EQ(sold.raises.size(), 1u);
    ASSERT_TRUE(Click("Canvas/ItemInfoPanel/UndoButton"));
    EXPECT_EQ(undone.raises.size(), 1u);
    EXPECT_FALSE(info->_undoButton->activeSelf());
}

TEST_F(MergeInfoPanelLayoutsTest, TheBranchViewListsTheLineAsItOpens) {
    auto* branch = MergeInfoPanelLayouts::BuildBranchInfoPanel(root->transform());
    branch->_upgradeGraph = SmallGraph();
    branch->_boardObjects = objects;
    branch->_selectedCell = cell;
    Open(*branch);
    EXPECT_EQ(branch->_inspectingItemLevelText->text, "Level 2");
    EXPECT_EQ(branch->ItemCount(), 3);
    ASSERT_TRUE(branch->Item(2));
    EXPECT_EQ(branch->Item(2)->transform().parent(), branch->_itemContainer.get());
    EXPECT_FALSE(
        static_cast<MergeGame::BranchInfoListItem*>(branch->Item(2))->_arrowImage->activeSelf())
        << "the last entry has no arrow";
}

TEST_F(MergeInfoPanelLayoutsTest, TheSeedGeneratorShowsItsBoostAndItsBoostButton) {
    auto* seed = MergeInfoPanelLayouts::BuildSeedGenerator(root->transform());
    auto boost = Int(2);
    seed->_currentBoostLevel = boost;
    seed->gameObject().SetActive(false);
    seed->gameObject().SetActive(true);
    EXPECT_TRUE(engine::GameObject::Find("Canvas/SeedGenerator/ActiveBoostIcon"));
    EXPECT_EQ(seed->_boostLevelText->text, "2");
    EXPECT_FALSE(engine::GameObject::Find("Canvas/BoostButton"));
}

}  // namespace
