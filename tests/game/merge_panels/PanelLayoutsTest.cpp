#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiDriver.h"
#include "game/merge/core/ui/UIController.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/CustomerPanel.h"
#include "game/merge/shell/FlowerCollectionPanels.h"
#include "game/merge/shell/FlowerContainerPanel.h"
#include "game/merge/shell/FlowerFusionProcessPanel.h"
#include "game/merge/shell/FusionFlowerInspecPanel.h"
#include "game/merge/shell/MaterialFlowerContainerSynchronizer.h"
#include "game/merge/shell/MergeShellPanelLayouts.h"
#include "support/merge/CustomerFixtures.h"
#include "tests/game/merge_panels/PanelAssetsFixture.h"
#include "tests/game/merge_panels/PanelFixture.h"

using merge_support::Customer;
using merge_support::Object;
using MergeGame::MergeShellPanelLayouts;
using Status = MergeGame::UIPanel::PanelStatus;

namespace {

class PanelLayoutsTest : public merge_panels::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        MakeCanvasAndController();
        inventory = engine::GameObject::Create("Inventory")
                        ->AddComponent<MergeGame::MaterialFlowerContainer>();
        inventory->_baseCapacity = 4;
        inventory->_maxCapacity = 6;
        auto a = merge_panels::MakePanelAssets(
            graph, std::make_shared<MergeGame::Board::BoardObjectPresenceList>(),
            std::make_shared<SoSystem::IntegerVariable>(),
            std::make_shared<SoSystem::IntegerVariable>(), inventory);
        a->collection->SetInitialSlot(8);
        a->collection->SetCapacity(8);
        a->collection->SetSlotBaseCost(50);
        a->userGem->SetValue(100);
        a->onStartedFlowerFusion->Subcribe(
            SoSystem::GameEvent::Action(this, "started", [this](const auto& args) {
                const auto* info = std::any_cast<MergeGame::FlowerFusionInfo>(&(*args)[0]);
                started.push_back(info ? info->branch1 + "+" + info->branch2 : "?");
            }));
        a->onServedCustomer->Subcribe(
            SoSystem::GameEvent::Action(this, "served", [this](const auto&) { ++served; }));
        assets = a;
    }
    MergeGame::UIPanel* Open(engine::Component* panel) {
        auto* stack = panel->GetComponent<MergeGame::UIPanel>();
        stack->Init(controller);
        stack->Open();
        StepSeconds(0.5);
        EXPECT_EQ(stack->Status(), Status::Opened);
        return stack;
    }
    // Why a player's tap on it would not reach it ("" when it would), after tapping it.
    std::string Press(engine::Component* c) {
        if (!c) return "missing";
        const std::string why = engine::ui::WhyNotTappable(c->gameObject());
        engine::ui::ClickObject(c->gameObject());
        Step(2);
        return why;
    }

    MergeGame::MaterialFlowerContainer* inventory = nullptr;
    std::shared_ptr<MergeGame::MergePanelAssets> assets;
    std::vector<std::string> started;
    int served = 0;

    // The customer panel opened on one customer whose order (a level-8 rose) is on the board:
    // its card, ready to be claimed, or nothing when the panel shows another count of cards.
    MergeGame::CustomerItem* OpenClaimableCard() {
        const auto customer = Customer(3, {{"Rose", 8, 1}});
        const auto rose = Object("Rose", 8, 0, 0);
        assets->customers->Init({customer});
        assets->objectPresences->Init({rose}, false);
        assets->fullMatchObjects->Add(rose, customer);
        auto* panel = MergeShellPanelLayouts::BuildCustomerPanel(canvas->transform(), assets);
        ui->_customerPanel = panel;
        panel->GetComponent<MergeGame::UIPanel>()->Init(controller);
        panel->OpenCustomerPanelIfNeeded();
        StepSeconds(0.5);
        if (panel->ManagedCustomers().size() != 1u) return nullptr;
        return panel->ManagedCustomers()[0].get();
    }
};

TEST_F(PanelLayoutsTest, TheInventoryOpensSetUpAndItsSlotsAndBreedButtonWork) {
    inventory->Init({Object("Rose", 8, 0, 0), Object("Tulip", 8, 1, 0)}, 4);
    auto* panel = MergeShellPanelLayouts::BuildFlowerContainerPanel(canvas->transform(), assets);
    Open(panel);
    ASSERT_EQ(panel->ItemCount(), 5);
    EXPECT_EQ(panel->_fusionCostText->text, "Free breed");
    EXPECT_FALSE(panel->_gemCostIcon->activeSelf());
    auto slot = [panel](int i) {
        return dynamic_cast<MergeGame::FlowerContainerItem*>(panel->Item(i));
    };
    ASSERT_EQ(Press(slot(0)->SelectButton()), "");
    ASSERT_EQ(Press(slot(1)->SelectButton()), "");
    EXPECT_EQ(assets->selectedLeft->Value(), 0);
    EXPECT_EQ(assets->selectedRight->Value(), 1);
    ASSERT_EQ(Press(panel->_fusionButton.get()), "");
    EXPECT_EQ(started, (std::vector<std::string>{"Rose+Tulip"}));
    EXPECT_TRUE(engine::GameObject::Find("Canvas/FlowerContainerPanel/Window/CloseButton"));
}

TEST_F(PanelLayoutsTest, TheAlbumShowsItsPageAndSellsItsNextSlot) {
    auto* album = MergeShellPanelLayouts::BuildFlowerCollectionPanel(canvas->transform(), assets);
    Open(album);
    ASSERT_EQ(album->PageCount(), 1);
    auto* page = dynamic_cast<MergeGame::FlowerCollectionPage*>(album->Page());
    ASSERT_TRUE(page);
    // An empty slot shows neither a flower nor the loading mark.
    EXPECT_FALSE(engine::ui::IsVisible(*page->ManagedItem(0)->_loadingImage));
    auto* sale = page->ManagedItem(8);
    ASSERT_TRUE(sale && sale->gameObject().activeInHierarchy());
    ASSERT_EQ(Press(sale->_purchaseButtonGroup->GetComponentInChildren<engine::ui::Button>()), "");
    EXPECT_EQ(assets->collection->Capacity(), 9);
    EXPECT_EQ(assets->userGem->Value(), 100);  // the change request is the currency's business
    EXPECT_EQ(album->PageCount(), 2);
}

TEST_F(PanelLayoutsTest, ACustomerCardClaimsThroughItsButton) {
    MergeGame::CustomerItem* card = OpenClaimableCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_rewardCountText->text, "10");
    ASSERT_EQ(Press(card->ClaimButton()), "");
    EXPECT_EQ(served, 1);
    EXPECT_FALSE(Shown(card->ClaimButton()));
    // Before the first tutorial step the notebook stays hidden.
    EXPECT_FALSE(engine::GameObject::Find("Canvas/CustomerPanel/Notebook/ProgressText"));
    EXPECT_EQ(ui->_customerPanel->_missionProgressText->text, "9/10");
}

// With two pages the album shows two page marks side by side, inside its window, so that the
// player sees how many pages there are and which one is shown.
TEST_F(PanelLayoutsTest, TheAlbumsPageMarksStandApart) {
    assets->collection->SetCapacity(9);  // ten entries: two pages
    auto* album = MergeShellPanelLayouts::BuildFlowerCollectionPanel(canvas->transform(), assets);
    Open(album);
    ASSERT_EQ(album->PageCount(), 2);
    ASSERT_TRUE(album->Dot(0) && album->Dot(1));
    auto box = [](const engine::GameObject& go) {
        engine::Vec3 c[4];
        go.rectTransform()->GetWorldCorners(c);
        return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    const auto first = box(*album->Dot(0)), second = box(*album->Dot(1));
    const auto window = box(*engine::GameObject::Find("Canvas/FlowerCollectionPanel/Window"));
    EXPECT_LE(first[2], second[0]) << "the marks overlap";
    EXPECT_FLOAT_EQ(first[1], second[1]);
    for (const auto& mark : {first, second})
        EXPECT_TRUE(mark[0] >= window[0] && mark[2] <= window[2] && mark[1] >= window[1] &&
                    mark[3] <= window[3])
            << "a mark leaves the window";
}

// A tap on an album entry inspects its flower; on an owned slot without a flower there is
// nothing to inspect, so the tap opens nothing.
TEST_F(PanelLayoutsTest, OnlyAnAlbumEntryWithAFlowerOpensTheInspectPanel) {
    assets->collection->AddFlower({"Rose_Tulip", 1, "", true});
    int inspected = 0;
    assets->openInspectingPanelCommand->Subcribe(
        SoSystem::GameEvent::Action(this, "inspect", [&inspected](const auto&) { ++inspected; }));
    auto* album = MergeShellPanelLayouts::BuildFlowerCollectionPanel(canvas->transform(), assets);
    Open(album);
    auto* page = dynamic_cast<MergeGame::FlowerCollectionPage*>(album->Page());
    ASSERT_TRUE(page && page->ManagedItem(0) && page->ManagedItem(1));
    Tap(engine::ui::ScreenCenterOf(page->ManagedItem(1)->gameObject()));
    Step(2);
    EXPECT_EQ(inspected, 0) << "an empty slot opened the inspect panel";
    Tap(engine::ui::ScreenCenterOf(page->ManagedItem(0)->gameObject()));
    Step(2);
    EXPECT_EQ(inspected, 1);
    EXPECT_EQ(assets->inspectingFlower->Value(), "Rose_Tulip_1");
}

// A card that can be claimed shows its requirement, its reward and its claim button one above
// the other, none over another, inside the card's background.
TEST_F(PanelLayoutsTest, AClaimableCardKeepsItsRewardClearOfItsClaimButton) {
    MergeGame::CustomerItem* card = OpenClaimableCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Shown(card->ClaimButton()));
    struct Box {
        float l, b, r, t;
    };
    auto box = [](const engine::GameObject& go) {
        engine::Vec3 c[4];
        go.rectTransform()->GetWorldCorners(c);
        return Box{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    auto overlap = [](const Box& a, const Box& b) {
        return std::min(a.r, b.r) > std::max(a.l, b.l) && std::min(a.t, b.t) > std::max(a.b, b.b);
    };
    const Box bg = box(card->_bgImage->gameObject());
    const Box claim = box(card->ClaimButton()->gameObject());
    const Box reward = box(card->_rewardCountText->gameObject());
    const Box coin = box(card->_rewardImage->gameObject());
    const Box need = box(*engine::GameObject::Find(
        "Canvas/CustomerPanel/Cards/CustomerItem(Clone)/Requirements/Requirement(Clone)"));
    EXPECT_FALSE(overlap(claim, reward)) << "the claim button covers the reward's amount";
    EXPECT_FALSE(overlap(claim, coin)) << "the claim button covers the reward's coin";
    EXPECT_FALSE(overlap(need, reward)) << "the requirement runs into the reward";
    EXPECT_TRUE(claim.b >= bg.b && claim.t <= bg.t) << "the claim button leaves the card";
    EXPECT_TRUE(need.t <= bg.t) << "the requirement leaves the card";
}

TEST_F(PanelLayoutsTest, TheInspectPanelSharesAndTheProcessPanelClosesOnlyAfterAFailure) {
    assets->fusedFlowerSprite->SetValue(
        MergeGame::RuntimeSprite::Over(engine::Image::Create(8, 8), {0.5f, 0.5f}));
    auto* inspect =
        MergeShellPanelLayouts::BuildFusionFlowerInspecPanel(canvas->transform(), assets, true);
    int shared = 0;
    inspect->OnSharedSuccess.AddListener([&shared] { ++shared; });
    Open(inspect);
    ASSERT_EQ(Press(inspect->GetShareButton()), "");
    Step(2);
    EXPECT_EQ(shared, 1);

    auto* process =
        MergeShellPanelLayouts::BuildFlowerFusionProcessPanel(canvas->transform(), assets);
    auto* stack = Open(process);
    process->SetUpLoadingGroupForBreeding();
    EXPECT_EQ(Press(process->_fullScreenCloseButton.get()), "it is not interactable");
    EXPECT_EQ(stack->Status(), Status::Opened);
    process->SetUpFailBreddingLoadingGroup();
    ASSERT_EQ(Press(process->_fullScreenCloseButton.get()), "");
    StepSeconds(0.5);
    EXPECT_EQ(stack->Status(), Status::Closed);
}

TEST_F(PanelLayoutsTest, TheOpenButtonsShowOnceTheirStoreIsReached) {
    const auto buttons = MergeShellPanelLayouts::BuildOpenButtons(canvas->transform(), assets);
    ASSERT_TRUE(buttons.container && buttons.collection);
    auto* containerButton = engine::GameObject::Find("Canvas/OpenFlowerContainerButton");
    EXPECT_EQ(containerButton, nullptr);  // hidden: Find sees active objects only
    inventory->SetContainerDirty(true);
    assets->collection->SetCollectionDirty(true);
    Step();
    EXPECT_TRUE(engine::GameObject::Find("Canvas/OpenFlowerContainerButton"));
    EXPECT_TRUE(engine::GameObject::Find("Canvas/OpenFlowerCollectionButton"));
}

}  // namespace
