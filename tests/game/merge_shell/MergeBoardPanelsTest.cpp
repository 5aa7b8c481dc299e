// The merge board's panels as the board places them over the registered merge state: every
// placed button is bound, and the info bar's sale and undo reach the board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/ui/MergeLayoutParts.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/FlowerContainerPanel.h"
#include "game/merge/shell/FlowerFusionProcessPanel.h"
#include "game/merge/shell/FusionFlowerInspecPanel.h"
#include "game/merge/shell/ItemInfoPanel.h"
#include "game/merge/shell/MergeBoardTemplate.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "game/merge/shell/MergeModeState.h"
#include "support/merge/CustomerFixtures.h"
#include "support/merge/MergeBoardFixture.h"

namespace {

using MergeGame::MergeGameAccessor;
using MergeGame::MergeModeState;

class MergeBoardPanelsTest : public merge_support::MergeBoardFixture {};

// A placed button without a listener would do nothing when the player taps it; the board's
// own, the panels' and the ones their lists make (customer cards, inventory slots) all answer.
TEST_F(MergeBoardPanelsTest, EveryButtonOnTheBoardsCanvasIsBound) {
    // Both open buttons show once their panels have been reached.
    state.inventory->SetContainerDirty(true);
    state.collection->SetCollectionDirty(true);
    engine::GameObject* board = OpenBoard({merge_support::Object("Base", 2, 1, 1)});
    ASSERT_TRUE(board);
    engine::GameObject* canvas = engine::GameObject::Find("MergeBoard(Clone)/MergeCanvas");
    ASSERT_TRUE(canvas);
    std::vector<std::string> unbound;
    int buttons = 0;
    for (engine::ui::Button* b : canvas->GetComponentsInChildren<engine::ui::Button>(true)) {
        ++buttons;
        if (b->onClick.listenerCount() == 0) unbound.push_back(b->gameObject().name());
    }
    EXPECT_GE(buttons, 12);
    EXPECT_EQ(unbound, std::vector<std::string>{});
    for (const char* placed :
         {"OpenFlowerContainerButton", "OpenFlowerCollectionButton", "FlowerCollectionPanel",
          "FusionFlowerInspecPanel/Window/ViewAlbumButton", "FlowerFusionProcessPanel",
          "OutOfEngergyPanel/Window/BuyByGem", "BranchInfoPanel", "SeedGenerator", "CustomerPanel"})
        EXPECT_TRUE(Find(placed)) << placed;
}

// A panel's close button is drawn as one: the close picture, or a box with an "X" on it; a plain
// red square says nothing.
TEST_F(MergeBoardPanelsTest, EveryPanelsCloseButtonShowsItsMark) {
    state.inventory->SetContainerDirty(true);
    state.collection->SetCollectionDirty(true);
    ASSERT_TRUE(OpenBoard({}));
    engine::GameObject* canvas = engine::GameObject::Find("MergeBoard(Clone)/MergeCanvas");
    ASSERT_TRUE(canvas);
    std::vector<std::string> unmarked;
    int closes = 0;
    for (engine::ui::Button* b : canvas->GetComponentsInChildren<engine::ui::Button>(true)) {
        if (b->gameObject().name() != "CloseButton") continue;
        ++closes;
        const auto* image = b->GetComponent<engine::ui::Image>();
        bool marked = image && image->sprite.path == MergeGame::LayoutParts::kCloseSprite;
        for (const auto* text : b->gameObject().GetComponentsInChildren<engine::ui::Text>(true))
            marked = marked || text->text == "X";
        if (!marked) unmarked.push_back(b->transform().parent()->parent()->gameObject().name());
    }
    EXPECT_GE(closes, 6);
    EXPECT_EQ(unmarked, std::vector<std::string>{});
}

// Every button the board draws says what it does, by a picture or a word on it; only the clear
// touch areas laid over something else are blank.
TEST_F(MergeBoardPanelsTest, EveryDrawnButtonCarriesAPictureOrAWord) {
    state.inventory->SetContainerDirty(true);
    state.collection->SetCollectionDirty(true);
    state.mainStep->SetValue(2);  // past the first lessons: the notebook shows the missions
    ASSERT_TRUE(OpenBoard({merge_support::Object("Base", 2, 1, 1)},
                          {merge_support::Customer(7, {{"Base", 2, 1}})}));
    engine::GameObject* canvas = engine::GameObject::Find("MergeBoard(Clone)/MergeCanvas");
    ASSERT_TRUE(canvas);
    std::vector<std::string> blank;
    int checked = 0;
    for (engine::ui::Button* b : canvas->GetComponentsInChildren<engine::ui::Button>(false)) {
        ++checked;
        const auto* own = b->GetComponent<engine::ui::Image>();
        if (own && own->color.a == 0) continue;  // a clear touch area
        bool said = own && !own->sprite.empty();
        for (const auto* text : b->gameObject().GetComponentsInChildren<engine::ui::Text>(true))
            said = said || !text->text.empty();
        for (const auto* image : b->gameObject().GetComponentsInChildren<engine::ui::Image>(true))
            said = said || !image->sprite.empty();
        if (!said) blank.push_back(b->gameObject().name());
    }
    EXPECT_GE(checked, 12);
    EXPECT_EQ(blank, std::vector<std::string>{});
}

// Selling through the info bar takes the selected object off the board (and the model); the
// undo puts it back on its cell.
TEST_F(MergeBoardPanelsTest, TheInfoBarSellsTheSelectedObjectAndItsUndoBringsItBack) {
    OpenBoard({merge_support::Object("Base", 3, 1, 1), merge_support::Object("Base", 2, 2, 2)});
    auto* info = Find("ItemInfoPanel")->GetComponent<MergeGame::ItemInfoPanel>();
    ASSERT_TRUE(info && info->_selectedCell);
    info->_selectedCell->SetValue({1, 1});
    Step(3);
    ASSERT_TRUE(engine::ui::ClickObject(*Find("ItemInfoPanel/TrashButton")));
    Step(60);
    EXPECT_FALSE(state.objects->IsCellOccupied(1, 1));
    EXPECT_TRUE(state.objects->IsCellOccupied(2, 2));
    ASSERT_TRUE(Find("ItemInfoPanel/UndoButton"));
    ASSERT_TRUE(engine::ui::ClickObject(*Find("ItemInfoPanel/UndoButton")));
    Step(60);
    ASSERT_TRUE(state.objects->IsCellOccupied(1, 1));
    EXPECT_EQ(state.objects->GetBoardObjectPresenceAt({1, 1})->level, 3);
}

// The player selects the object a customer wants and claims the card: the object leaves the
// board, and the selection goes with it, so the info bar offers no sale of an empty cell.
TEST_F(MergeBoardPanelsTest, ClaimingTheSelectedObjectClearsTheSelection) {
    OpenBoard({merge_support::Object("Base", 2, 1, 1), merge_support::Object("Base", 3, 2, 2)},
              {merge_support::Customer(7, {{"Base", 2, 1}})});
    auto* info = Find("ItemInfoPanel")->GetComponent<MergeGame::ItemInfoPanel>();
    ASSERT_TRUE(info && info->_selectedCell);
    info->_selectedCell->SetValue({1, 1});
    Step(3);
    ASSERT_TRUE(Find("ItemInfoPanel/TrashButton"));
    engine::GameObject* claim = Find("CustomerPanel/Cards/CustomerItem(Clone)/Claim");
    ASSERT_TRUE(claim);
    ASSERT_TRUE(engine::ui::ClickObject(*claim));
    StepSeconds(2);
    ASSERT_FALSE(state.objects->IsCellOccupied(1, 1)) << "the claim served the object";
    EXPECT_TRUE(info->_selectedCell->Value().IsInvalidCooridate());
    EXPECT_EQ(info->_itemNameText->text, "");
    EXPECT_FALSE(Find("ItemInfoPanel/TrashButton")) << "a sale of an empty cell is offered";
}

class MergeBoardBreedingTest : public MergeBoardPanelsTest {
protected:
    // Two stored flowers on an empty board, both chosen in the inventory and the breed button
    // pressed.
    void StartBreeding() {
        state.inventory->Init(
            {merge_support::Object("Rose", 8, 0, 0), merge_support::Object("Tulip", 8, 0, 0)}, 4);
        state.inventory->SetContainerDirty(true);
        OpenBoard({});
        ASSERT_TRUE(engine::ui::ClickObject(*Find("OpenFlowerContainerButton")));
        StepSeconds(0.5);
        auto* inventory =
            Find("FlowerContainerPanel")->GetComponent<MergeGame::FlowerContainerPanel>();
        ASSERT_TRUE(inventory && inventory->ItemCount() >= 2);
        for (int i : {0, 1}) {
            auto* slot = dynamic_cast<MergeGame::FlowerContainerItem*>(inventory->Item(i));
            ASSERT_TRUE(slot && engine::ui::ClickObject(slot->SelectButton()->gameObject()));
            Step(2);
        }
        ASSERT_TRUE(engine::ui::ClickObject(*Find("FlowerContainerPanel/Window/BreedButton")));
        StepSeconds(0.5);
    }
    static MergeGame::UIPanel::PanelStatus StatusOf(const char* panel) {
        engine::GameObject* go = Find(panel);
        return go ? go->GetComponent<MergeGame::UIPanel>()->Status()
                  : MergeGame::UIPanel::PanelStatus::Closed;
    }
};

// Two stored flowers chosen in the inventory: the breed button starts the breeding, whose
// process panel opens over the inventory with its loading group.
TEST_F(MergeBoardBreedingTest, BreedingTwoStoredFlowersOpensTheProcessPanel) {
    StartBreeding();
    auto* process = Find("FlowerFusionProcessPanel");
    ASSERT_TRUE(process);
    EXPECT_EQ(process->GetComponent<MergeGame::UIPanel>()->Status(),
              MergeGame::UIPanel::PanelStatus::Opened);
    EXPECT_TRUE(process->GetComponent<MergeGame::FlowerFusionProcessPanel>()
                    ->_loadingGroup->activeInHierarchy());
}

// A finished breeding leaves the process panel (whose close button only a failure frees) for
// the flower just bred, shown whole and ready to share, without the album's parent pictures.
TEST_F(MergeBoardBreedingTest, AFinishedBreedingPresentsTheNewFlower) {
    StartBreeding();
    auto* inspect =
        Find("FusionFlowerInspecPanel")->GetComponent<MergeGame::FusionFlowerInspecPanel>();
    // The breeder's end, without the cloud behind it: the new flower's sprite, then the event.
    const auto bred = MergeGame::RuntimeSprite::Over(engine::Image::Create(8, 8), {0.5f, 0.5f});
    inspect->_fusionSprite->SetValue(bred);
    SoSystem::AssetLibrary::Load<SoSystem::GameEvent>("Merge/OnFinishedFlowerFusion")->Raise();
    StepSeconds(1);
    EXPECT_EQ(StatusOf("FlowerFusionProcessPanel"), MergeGame::UIPanel::PanelStatus::Closed);
    ASSERT_EQ(StatusOf("FusionFlowerInspecPanel"), MergeGame::UIPanel::PanelStatus::Opened);
    EXPECT_TRUE(inspect->_fusionFlowerImage->gameObject().activeInHierarchy());
    EXPECT_EQ(inspect->_fusionFlowerImage->sprite, bred);
    EXPECT_TRUE(inspect->GetShareButton()->IsInteractable());
    EXPECT_FALSE(inspect->_leftMat->gameObject().activeInHierarchy())
        << "the parents are the album's";
    EXPECT_FALSE(inspect->_rightMat->gameObject().activeInHierarchy());
}

}  // namespace
