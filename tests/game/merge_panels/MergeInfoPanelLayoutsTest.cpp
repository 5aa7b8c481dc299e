#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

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

    // The corners of a UI object on the screen: left, bottom, right, top.
    struct Box {
        float l, b, r, t;
    };
    static Box BoxOf(const engine::GameObject& go) {
        engine::Vec3 c[4];
        go.rectTransform()->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
    // "Base" 0 to 6 one certain step at a time, then a choice of two branches of six levels
    // each: the longest line the board's graph has (13 places).
    static std::shared_ptr<MergeGame::Board::BoardObjectUpgradeGraph> LongGraph() {
        auto graph = std::make_shared<MergeGame::Board::BoardObjectUpgradeGraph>();
        auto add = [&graph](const std::string& branch, int level) {
            auto* node = graph->AddNode(branch, level);
            node->aliasName = branch;
            node->sprite.path = "Sprites/Merge/Objects/" + branch + "_" + std::to_string(level);
            return node;
        };
        MergeGame::Board::BoardObjectUpgradeNode* base = nullptr;
        for (int level = 0; level <= 6; ++level) {
            auto* node = add("Base", level);
            if (base) graph->Connect(base, node, 1);
            base = node;
        }
        for (const char* branch : {"Rose", "Tulip"}) {
            MergeGame::Board::BoardObjectUpgradeNode* previous = base;
            for (int level = 7; level <= 12; ++level) {
                auto* node = add(branch, level);
                graph->Connect(previous, node, previous == base ? 0.5f : 1);
                previous = node;
            }
        }
        graph->OnEnable();
        return graph;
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

// Before the first selection the bar offers nothing to press: no sell button, no warning over
// the info button, which cannot be pressed; a selected object then brings the sell button.
TEST_F(MergeInfoPanelLayoutsTest, TheInfoBarOffersNothingBeforeAnObjectIsSelected) {
    cell->SetValueWithoutNotify(MergeGame::Board::BoardCoordinate::InvalidCoordinate());
    auto* info = MergeInfoPanelLayouts::BuildItemInfoPanel(root->transform());
    info->gameObject().SetActive(false);  // wired as the scene wires it, then shown
    info->_upgradeGraph = SmallGraph();
    info->_objectPresences = objects;
    info->_selectedCell = cell;
    info->gameObject().SetActive(true);
    Step(3);
    EXPECT_FALSE(engine::GameObject::Find("Canvas/ItemInfoPanel/TrashButton")) << "nothing to sell";
    EXPECT_FALSE(engine::GameObject::Find("Canvas/ItemInfoPanel/WarningIcon"));
    EXPECT_FALSE(info->_infoButton->IsInteractable());
    cell->SetValue({2, 3});
    Step(2);
    EXPECT_TRUE(engine::GameObject::Find("Canvas/ItemInfoPanel/TrashButton"));
    EXPECT_TRUE(info->_infoButton->IsInteractable());
}

// The longest line: every place shows its node's picture (the scene hands the graph to the
// panel only), lies inside the window and clear of the others.
TEST_F(MergeInfoPanelLayoutsTest, TheBranchViewShowsEachPlaceOfTheLongestLineApart) {
    auto* branch = MergeInfoPanelLayouts::BuildBranchInfoPanel(root->transform());
    branch->_upgradeGraph = LongGraph();
    branch->_boardObjects = objects;
    branch->_selectedCell = cell;
    Open(*branch);
    ASSERT_EQ(branch->ItemCount(), 13);
    const Box window = BoxOf(*engine::GameObject::Find("Canvas/BranchInfoPanel/Window"));
    std::vector<Box> places;
    for (int i = 0; i < branch->ItemCount(); ++i) {
        SCOPED_TRACE(i);
        auto* item = static_cast<MergeGame::BranchInfoListItem*>(branch->Item(i));
        if (i < 7) {
            EXPECT_EQ(item->_itemImage->sprite.path,
                      "Sprites/Merge/Objects/Base_" + std::to_string(i));
        }
        // What the place draws: its picture, or the question mark of a place after a choice.
        const Box box = BoxOf(i < 7 ? item->_itemImage->gameObject() : *item->_uncertainItemText);
        EXPECT_TRUE(box.l >= window.l && box.r <= window.r && box.b >= window.b &&
                    box.t <= window.t)
            << "a place leaves the window";
        for (const Box& other : places)
            EXPECT_FALSE(std::min(box.r, other.r) > std::max(box.l, other.l) &&
                         std::min(box.t, other.t) > std::max(box.b, other.b))
                << "two places overlap";
        places.push_back(box);
    }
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
