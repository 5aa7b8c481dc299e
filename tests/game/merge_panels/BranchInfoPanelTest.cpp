#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/shell/BranchInfoPanel.h"
#include "support/merge/CustomerFixtures.h"
#include "tests/game/merge_panels/InfoPanelsFixture.h"

namespace {

using MergeGame::BranchInfoItemData;
using MergeGame::BranchInfoListItem;
using MergeGame::BranchInfoPanel;

class BranchInfoPanelTest : public merge_panels::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        // Base 0 -> Base 1 -> a choice of Fern 2 -> Fern 3 or Moss 2 -> Moss 3.
        graph = std::make_shared<MergeGame::Board::BoardObjectUpgradeGraph>();
        auto* b0 = Named(graph->AddNode("Base", 0));
        auto* b1 = Named(graph->AddNode("Base", 1));
        auto* f2 = Named(graph->AddNode("Fern", 2));
        auto* f3 = Named(graph->AddNode("Fern", 3));
        auto* m2 = Named(graph->AddNode("Moss", 2));
        auto* m3 = Named(graph->AddNode("Moss", 3));
        graph->Connect(b0, b1, 1);
        graph->Connect(b1, f2, 0.5f);
        graph->Connect(b1, m2, 0.5f);
        graph->Connect(f2, f3, 1);
        graph->Connect(m2, m3, 1);
        graph->OnEnable();

        objects = std::make_shared<MergeGame::Board::BoardObjectPresenceList>();
        objects->Init(
            {merge_support::Object("Base", 1, 0, 0), merge_support::Object("Fern", 3, 1, 0)}, true);
        cell = std::make_shared<MergeGame::Board::BoardCoordinateVariable>();

        auto* go = Node("BranchInfoPanel");
        panel = go->AddComponent<BranchInfoPanel>();
        panel->_upgradeGraph = graph;
        panel->_boardObjects = objects;
        panel->_selectedCell = cell;
        panel->_inspectingItemImage = UI<engine::ui::Image>("Image", go);
        panel->_inspectingItemLevelText = UI<engine::ui::Text>("Level", go);
        panel->_inspectingItemName = UI<engine::ui::Text>("Name", go);
        panel->_itemContainer = &Node("Items", go)->transform();
        auto shared = graph;
        panel->_itemTemplate = engine::Prefab("Item", [shared](engine::GameObject& item) {
            auto* view = item.AddComponent<BranchInfoListItem>();
            view->_upgradeGraph = shared;
            auto child = [&item](const char* name) {
                return engine::GameObject::CreateUI(name, &item.transform());
            };
            view->_selectedBg = child("SelectedBg");
            view->_itemImage = child("ItemImage")->AddComponent<engine::ui::Image>();
            view->_arrowImage = child("Arrow");
            view->_uncertainItemText = child("Uncertain");
        });
    }
    static MergeGame::Board::BoardObjectUpgradeNode* Named(
        MergeGame::Board::BoardObjectUpgradeNode* node) {
        node->aliasName = node->branchName + " plant";
        node->sprite.path = "Merge/" + node->branchName + std::to_string(node->level);
        return node;
    }
    BranchInfoListItem* Item(int i) const {
        return static_cast<BranchInfoListItem*>(panel->Item(i));
    }

    std::shared_ptr<MergeGame::Board::BoardObjectUpgradeGraph> graph;
    std::shared_ptr<MergeGame::Board::BoardObjectPresenceList> objects;
    std::shared_ptr<MergeGame::Board::BoardCoordinateVariable> cell;
    BranchInfoPanel* panel = nullptr;
};

TEST_F(BranchInfoPanelTest, TheLineShowsTheCertainLevelsAndAnEmptyPlaceForEachRandomOne) {
    cell->SetValue({0, 0});
    panel->SetUp();
    EXPECT_EQ(panel->_inspectingItemName->text, "Base plant");
    EXPECT_EQ(panel->_inspectingItemLevelText->text, "Level 2");
    EXPECT_EQ(panel->_inspectingItemImage->sprite.path, "Merge/Base1");
    const std::vector<BranchInfoItemData> expected{{"Base", 0, false, false},
                                                   {"Base", 1, true, false},
                                                   {"", 2, false, false},
                                                   {"", 3, false, true}};
    EXPECT_EQ(panel->ItemDatas(), expected);

    ASSERT_EQ(panel->ItemCount(), 4);
    const struct {
        bool selected, arrow, uncertain, image;
        const char* sprite;
    } views[] = {{false, true, false, true, "Merge/Base0"},
                 {true, true, false, true, "Merge/Base1"},
                 {false, true, true, false, ""},
                 {false, false, true, false, ""}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& v = views[i];
        EXPECT_EQ(Item(i)->_selectedBg->activeSelf(), v.selected);
        EXPECT_EQ(Item(i)->_arrowImage->activeSelf(), v.arrow);
        EXPECT_EQ(Item(i)->_uncertainItemText->activeSelf(), v.uncertain);
        EXPECT_EQ(Item(i)->_itemImage->gameObject().activeSelf(), v.image);
        if (v.image) {
            EXPECT_EQ(Item(i)->_itemImage->sprite.path, v.sprite);
        }
    }
}

TEST_F(BranchInfoPanelTest, ALevelThreeObjectShowsLevelFourAndItsBranchFromTheFork) {
    cell->SetValue({1, 0});
    panel->SetUp();
    EXPECT_EQ(panel->_inspectingItemLevelText->text, "Level 4");
    const std::vector<BranchInfoItemData> expected{{"Base", 0, false, false},
                                                   {"Base", 1, false, false},
                                                   {"Fern", 2, false, false},
                                                   {"Fern", 3, true, true}};
    EXPECT_EQ(panel->ItemDatas(), expected);
}

TEST_F(BranchInfoPanelTest, AnEmptyCellChangesNothing) {
    cell->SetValue({0, 0});
    panel->SetUp();
    cell->SetValue({4, 4});
    panel->SetUp();
    EXPECT_EQ(panel->_inspectingItemName->text, "Base plant");
    EXPECT_EQ(panel->ItemCount(), 4);
}

}  // namespace
