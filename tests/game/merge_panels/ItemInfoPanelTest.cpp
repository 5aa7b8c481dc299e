#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/merge/shell/ItemInfoPanel.h"
#include "support/merge/CustomerFixtures.h"
#include "tests/game/merge_panels/InfoPanelsFixture.h"

namespace {

using merge_support::Object;
using MergeGame::ItemInfoPanel;
using MergeGame::Board::BoardCoordinate;
using MergeGame::Board::BoardObjectType;

class ItemInfoPanelTest : public merge_panels::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        objects = std::make_shared<MergeGame::Board::BoardObjectPresenceList>();
        auto bush = Object("Blocker", 0, 0, 0, BoardObjectType::LevelBlocker);
        bush->activeFactor = 5;
        objects->Init({bush, Object("Base", 1, 1, 0), Object("Base", 2, 2, 0)}, true);
        cell = std::make_shared<MergeGame::Board::BoardCoordinateVariable>();
        cell->SetValueWithoutNotify(BoardCoordinate::InvalidCoordinate());
        goal = Int(4);

        auto* go = Node("ItemInfoPanel");
        go->SetActive(false);
        panel = go->AddComponent<ItemInfoPanel>();
        panel->_userGoal = goal;
        panel->_upgradeGraph = SmallGraph();
        panel->_objectPresences = objects;
        panel->_selectedCell = cell;
        panel->_onRequestSellSelectedObject = sold.event;
        panel->_onRequestUndoSoldObject = undone.event;
        panel->_itemNameText = UI<engine::ui::Text>("Name", go);
        panel->_infoText = UI<engine::ui::Text>("Info", go);
        panel->_infoButton = UI<engine::ui::Button>("InfoButton", go);
        panel->_trashButton = Node("Trash", go);
        panel->_undoButton = Node("Undo", go);
        panel->_warningIcon = Node("Warning", go);
        panel->_undoButton->SetActive(false);
        go->SetActive(true);
    }
    // Selects the cell and lets the panel take it (two frames).
    void Select(int x, int y) {
        cell->SetValue({x, y});
        Step(2);
    }
    std::string Info() const { return panel->_infoText->text; }
    bool Shown(const engine::Ref<engine::GameObject>& go) const { return go->activeSelf(); }

    std::shared_ptr<MergeGame::Board::BoardObjectPresenceList> objects;
    std::shared_ptr<MergeGame::Board::BoardCoordinateVariable> cell;
    std::shared_ptr<SoSystem::IntegerVariable> goal;
    Recorder sold, undone;
    ItemInfoPanel* panel = nullptr;
};

TEST_F(ItemInfoPanelTest, WhatTheBarSaysOfEachKindOfObject) {
    struct Case {
        const char* name;
        BoardCoordinate at;
        int goal;
        const char* title;
        const char* info;
        bool warning, infoButtonShown, infoInteractable, trash;
    };
    const Case cases[] = {
        {"bush below its goal",
         {0, 0},
         4,
         "BUSH",
         ItemInfoPanel::kLockedText,
         true,
         false,
         false,
         false},
        {"bush at its goal",
         {0, 0},
         5,
         "BUSH",
         ItemInfoPanel::kUnlockableText,
         true,
         false,
         false,
         false},
        {"object that merges on",
         {1, 0},
         0,
         "SEED 1",
         ItemInfoPanel::kMergeText,
         false,
         true,
         true,
         true},
        {"object at the top",
         {2, 0},
         0,
         "SEED 2",
         ItemInfoPanel::kMaxLevelText,
         false,
         true,
         true,
         true},
        {"empty cell", {3, 3}, 0, "", "", false, true, false, false},
        {"no selection", {-1, 2}, 0, "", "", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goal->SetValue(c.goal);
        cell->SetValue(c.at);  // the same cell twice tells nobody: set up again
        panel->Refresh();
        Step(2);
        EXPECT_EQ(panel->_itemNameText->text, c.title);
        EXPECT_EQ(Info(), c.info);
        EXPECT_EQ(Shown(panel->_warningIcon), c.warning);
        EXPECT_EQ(panel->_infoButton->gameObject().activeSelf(), c.infoButtonShown);
        EXPECT_EQ(panel->_infoButton->interactable(), c.infoInteractable);
        EXPECT_EQ(Shown(panel->_trashButton), c.trash);
    }
}

TEST_F(ItemInfoPanelTest, TheContentFollowsTwoFramesAfterTheSelectionAndOnlyWhileActive) {
    cell->SetValue({1, 0});
    Step();
    EXPECT_EQ(Info(), "");
    Step();
    EXPECT_EQ(Info(), ItemInfoPanel::kMergeText);

    panel->gameObject().SetActive(false);
    cell->SetValue({2, 0});
    panel->gameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(Info(), ItemInfoPanel::kMergeText);  // the change came while it was off
    panel->Refresh();
    Step(2);
    EXPECT_EQ(Info(), ItemInfoPanel::kMaxLevelText);
}

TEST_F(ItemInfoPanelTest, SellingOffersAnUndoUntilAnotherObjectIsShown) {
    Select(1, 0);
    const auto record = objects->GetBoardObjectPresenceAt({1, 0});
    panel->RequestSellObject();
    EXPECT_EQ(sold.raises.size(), 1u);
    EXPECT_TRUE(Shown(panel->_undoButton));
    EXPECT_EQ(panel->RecentlySoldObject(), record);

    // The board takes the object off; its empty cell keeps the chance.
    objects->RemoveObjectAt({1, 0});
    Select(1, 1);
    Select(1, 0);
    EXPECT_TRUE(Shown(panel->_undoButton));
    panel->UndoSoldObject();
    ASSERT_EQ(undone.raises.size(), 1u);
    ASSERT_TRUE(undone.raises[0] && undone.raises[0]->size() == 1u);
    EXPECT_EQ(
        std::any_cast<MergeGame::Board::BoardObjectPresenceList::Record>((*undone.raises[0])[0]),
        record);
    EXPECT_FALSE(Shown(panel->_undoButton));
    EXPECT_FALSE(panel->RecentlySoldObject());

    // Another sale, then another object's info ends it.
    Select(2, 0);
    panel->RequestSellObject();
    EXPECT_TRUE(Shown(panel->_undoButton));
    Select(0, 0);
    EXPECT_FALSE(Shown(panel->_undoButton));
    EXPECT_FALSE(panel->RecentlySoldObject());
    panel->UndoSoldObject();
    EXPECT_EQ(undone.raises.size(), 1u);  // nothing left to bring back
}

TEST_F(ItemInfoPanelTest, SellingAnEmptyCellOffersNothing) {
    Select(3, 3);
    panel->RequestSellObject();
    EXPECT_TRUE(sold.raises.empty());
    EXPECT_FALSE(Shown(panel->_undoButton));
}

}  // namespace
