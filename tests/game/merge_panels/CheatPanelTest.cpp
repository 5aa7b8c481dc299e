/*
 * Drives the cheat panel against real variables, a small upgrade graph and a real flower
 * container, then checks what ends up in them. The fixture wires the panel's fields by hand. The
 * value and flower tests first call the panel's SetUp, which fills the widgets from the variables
 * and the graph, then edit the widgets and call Apply or AddToStorate to carry the choice the
 * other way. SetUp has to come before a flower is picked, because the fixture gives the dropdown
 * no options itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/merge/shell/CheatPanel.h"
#include "tests/game/merge_panels/InfoPanelsFixture.h"

namespace {

using MergeGame::CheatPanel;

class CheatPanelTest : public merge_panels::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        graph = std::make_shared<MergeGame::Board::BoardObjectUpgradeGraph>();
        // One level 6 node with two level 7 branches. The dropdown is expected to list the
        // branches in the order they are connected here, so index 0 is Rose and index 1 is Tulip.
        auto* base6 = graph->AddNode("Base", 6);
        for (const char* branch : {"Rose", "Tulip"})
            graph->Connect(base6, graph->AddNode(branch, 7), 0.5f);
        graph->OnEnable();

        auto* go = Node("CheatPanel");
        // Tested on its own in every build; only debug builds put it into a scene.
        panel = go->AddComponent<CheatPanel>();
        panel->_level6Node = base6;
        panel->_energy = energy;
        panel->_gem = gem;
        panel->_coin = coin;
        panel->_maxBoostLevel = boost;
        container = Node("Container")->AddComponent<MergeGame::MaterialFlowerContainer>();
        // With room for one flower, the first add fills the container and the second has to grow
        // it.
        container->_baseCapacity = 1;
        container->FirstTimeInit();
        panel->_container = container;
        panel->_energyInput = UI<engine::ui::InputField>("Energy", go);
        panel->_gemInput = UI<engine::ui::InputField>("Gem", go);
        panel->_coinInput = UI<engine::ui::InputField>("Coin", go);
        panel->_maxBoostLevelInput = UI<engine::ui::InputField>("Boost", go);
        panel->_flowerDropdown = UI<engine::ui::Dropdown>("Flower", go);
        panel->_containerToggle = UI<engine::ui::Toggle>("ContainerToggle", go);
        panel->_collectionToggle = UI<engine::ui::Toggle>("CollectionToggle", go);
        panel->_boostToggle = UI<engine::ui::Toggle>("BoostToggle", go);
        panel->_openContainerButton = UI<engine::ui::Button>("OpenContainer");
        panel->_openCollectionButton = UI<engine::ui::Button>("OpenCollection");
        panel->_boostButton = UI<engine::ui::Button>("Boost");
        // Hidden so that one toggle must come up off: the toggles are expected to mirror whether
        // their buttons are active, and the other two buttons stay active.
        panel->_openCollectionButton->gameObject().SetActive(false);
    }

    std::shared_ptr<MergeGame::Board::BoardObjectUpgradeGraph> graph;
    std::shared_ptr<SoSystem::IntegerVariable> energy = Int(50), gem = Int(7), coin = Int(300),
                                               boost = Int(2);
    MergeGame::MaterialFlowerContainer* container = nullptr;
    CheatPanel* panel = nullptr;
};

TEST_F(CheatPanelTest, OnlyADebugBuildPutsThePanelIntoAScene) {
    auto* go = Node("Scene");
    CheatPanel* added = CheatPanel::AddTo(*go);
#ifdef NDEBUG
    EXPECT_EQ(added, nullptr);
    EXPECT_EQ(go->GetComponent<CheatPanel>(), nullptr);
#else
    EXPECT_NE(added, nullptr);
    EXPECT_EQ(go->GetComponent<CheatPanel>(), added);
#endif
}

TEST_F(CheatPanelTest, SetUpShowsTheValuesAndApplyWritesThemBack) {
    panel->SetUp();
    EXPECT_EQ(panel->_energyInput->text(), "50");
    EXPECT_EQ(panel->_gemInput->text(), "7");
    EXPECT_EQ(panel->_coinInput->text(), "300");
    EXPECT_EQ(panel->_maxBoostLevelInput->text(), "2");
    EXPECT_TRUE(panel->_containerToggle->isOn());
    EXPECT_FALSE(panel->_collectionToggle->isOn());
    EXPECT_TRUE(panel->_boostToggle->isOn());
    EXPECT_EQ(panel->_flowerDropdown->options(), (std::vector<std::string>{"Rose", "Tulip"}));

    struct Case {
        const char* boostText;
        int boost;
    };
    // The order of the cases matters. 12 is cut to 7 and -3 is raised to 0, while "five" is no
    // number and leaves the variable alone, so its expected 5 is what the case before it wrote.
    for (const Case c : {Case{"12", 7}, Case{"-3", 0}, Case{"5", 5}, Case{"five", 5}}) {
        SCOPED_TRACE(c.boostText);
        panel->_maxBoostLevelInput->SetText(c.boostText);
        panel->Apply();
        EXPECT_EQ(boost->Value(), c.boost);
    }
    panel->_energyInput->SetText("999");
    panel->_gemInput->SetText("");  // not a number: kept
    panel->_containerToggle->SetIsOn(false);
    panel->_collectionToggle->SetIsOn(true);
    panel->Apply();
    EXPECT_EQ(energy->Value(), 999);
    EXPECT_EQ(gem->Value(), 7);
    // Each button follows its own toggle. The boost toggle was not touched, so its button stays
    // active.
    EXPECT_FALSE(panel->_openContainerButton->gameObject().activeSelf());
    EXPECT_TRUE(panel->_openCollectionButton->gameObject().activeSelf());
    EXPECT_TRUE(panel->_boostButton->gameObject().activeSelf());
}

TEST_F(CheatPanelTest, AFlowerGoesIntoTheInventoryWithASlotMoreWhenItIsFull) {
    int capacityChanges = 0;
    // Subscribed before the panel does anything, so a capacity change during its SetUp would be
    // counted too.
    container->OnCapacityChanged.Subscribe(
        SoSystem::Handler<>(this, "count", [&capacityChanges] { ++capacityChanges; }));
    panel->SetUp();
    panel->_flowerDropdown->SetValue(1);
    panel->AddToStorate();  // one free slot
    EXPECT_EQ(capacityChanges, 0);
    panel->AddToStorate();  // full: a slot first
    EXPECT_EQ(capacityChanges, 1);
    EXPECT_EQ(container->CurrentCapacity(), 2);
    using Info = MergeGame::MaterialFlowerContainer::MatInfo;
    // Both entries carry 8, although the graph's Tulip node was added with 7.
    EXPECT_EQ(container->Flowers(), (std::vector<Info>{{"Tulip", 8}, {"Tulip", 8}}));
}

}  // namespace
