// The customer cards as the player sees them in the built panel: each card's background stands
// apart from its neighbours and inside the cards' row (left of the notebook), before a claim,
// while the served card flies its coins and shrinks away, and after, when a customer of three
// orders has come in behind two of two.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDriver.h"
#include "game/merge/core/ui/UIController.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/CustomerPanel.h"
#include "game/merge/shell/MergeShellPanelLayouts.h"
#include "support/merge/CustomerFixtures.h"
#include "tests/game/merge_panels/PanelAssetsFixture.h"
#include "tests/game/merge_panels/PanelFixture.h"

namespace {

using engine::Rect;
using merge_support::Customer;
using merge_support::Object;

Rect ScreenRect(const engine::GameObject& go) {
    return engine::ui::RectTransformUtility::ScreenRect(*go.rectTransform());
}

class CustomerCardRowTest : public merge_panels::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        MakeCanvasAndController();
        assets = merge_panels::MakePanelAssets(
            graph, std::make_shared<MergeGame::Board::BoardObjectPresenceList>(),
            std::make_shared<SoSystem::IntegerVariable>(),
            std::make_shared<SoSystem::IntegerVariable>(), nullptr);
    }

    // Why the shown cards are not laid out apart inside their row ("" when they are). A card
    // scaled away to nothing is not seen and not judged.
    std::string Faults() const {
        const engine::GameObject* row = engine::GameObject::Find("Canvas/CustomerPanel/Cards");
        const engine::GameObject* notebook =
            engine::GameObject::Find("Canvas/CustomerPanel/Notebook");
        if (!row || !notebook) return "no row or notebook";
        const Rect within = ScreenRect(*row);
        const float notebookLeft = ScreenRect(*notebook).x;
        std::vector<Rect> seen;
        for (int i = 0; i < row->transform().childCount(); ++i) {
            const engine::Transform* bg = row->transform().GetChild(i)->Find("Bg");
            if (!bg || !bg->gameObject().activeInHierarchy()) continue;
            const Rect r = ScreenRect(bg->gameObject());
            if (r.width >= 1) seen.push_back(r);
        }
        std::string faults;
        for (size_t i = 0; i < seen.size(); ++i) {
            const Rect& r = seen[i];
            if (r.x < within.x - 0.5f || r.x + r.width > within.x + within.width + 0.5f)
                faults += " card " + std::to_string(i) + " leaves the row;";
            if (r.x + r.width > notebookLeft)
                faults += " card " + std::to_string(i) + " reaches the notebook;";
            if (i > 0 && r.x < seen[i - 1].x + seen[i - 1].width + 1)
                faults += " card " + std::to_string(i) + " touches the one before;";
        }
        return faults;
    }

    std::shared_ptr<MergeGame::MergePanelAssets> assets;
};

TEST_F(CustomerCardRowTest, CardsStayApartInTheirRowThroughAClaim) {
    const auto first = Customer(1, {{"Rose", 1, 1}});
    const auto rose = Object("Rose", 1, 0, 0);
    assets->customers->Init({first, Customer(2, {{"Rose", 4, 1}, {"Tulip", 5, 1}}),
                             Customer(3, {{"Rose", 4, 1}, {"Lily", 4, 1}}),
                             Customer(4, {{"Tulip", 3, 2}, {"Lily", 4, 1}})});
    assets->objectPresences->Init({rose}, false);
    assets->fullMatchObjects->Add(rose, first);
    auto* panel =
        MergeGame::MergeShellPanelLayouts::BuildCustomerPanel(canvas->transform(), assets);
    ui->_customerPanel = panel;
    panel->GetComponent<MergeGame::UIPanel>()->Init(controller);
    // The notebook is shown (the first lesson is over), so the row must keep left of it.
    assets->tutorialMainStep->SetValue(2);
    panel->OpenCustomerPanelIfNeeded();
    StepSeconds(0.5);
    ASSERT_EQ(panel->ManagedCustomers().size(), 3u);
    EXPECT_EQ(Faults(), "") << "one card of one order and two of two";

    MergeGame::CustomerItem* served = panel->ManagedCustomers()[0].get();
    ASSERT_EQ(served->CustomerId(), 1);
    engine::ui::ClickObject(served->ClaimButton()->gameObject());
    Step();
    // The core takes the served customer off the queue; the next in the queue is shown.
    assets->customers->RemoveCustomer(first);
    panel->Refresh();
    std::string during;
    for (int frame = 0; frame < 180 && during.empty(); ++frame) {
        Step();
        during = Faults();
        if (!during.empty()) during = "frame " + std::to_string(frame) + ":" + during;
    }
    EXPECT_EQ(during, "") << "while the served card goes";
    ASSERT_EQ(panel->ManagedCustomers().size(), 3u);
    EXPECT_EQ(panel->ManagedCustomers()[2]->ItemCount(), 3) << "the new card shows three orders";
    EXPECT_EQ(Faults(), "") << "two cards of two orders and one of three";
}

}  // namespace
