// The order in which an energy purchase tells the currencies and shows its fly-out.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/merge/shell/OutOfEngergyPanel.h"
#include "tests/game/merge_panels/InfoPanelsFixture.h"

namespace {

using MergeGame::OutOfEngergyPanel;
using QVXGameEvent::DynamicReward::GameEventFloatingReward;
using QVXGameEvent::DynamicReward::RewardData;

class EnergyPurchaseOrderTest : public merge_panels::PanelsFixture {
protected:
    // The energy panel at base 10, extra 5, cap 30, 100 energy a purchase and 1,000 gems, with
    // `freeRefills` left; its gem and energy requests go to the two recorders.
    OutOfEngergyPanel* Panel(int freeRefills) {
        auto* go = Node("OutOfEngergyPanel");
        auto* panel = go->AddComponent<OutOfEngergyPanel>();
        panel->_userGem = Int(1000);
        panel->_dailyEnergyPurchaseCount = Int(0);
        panel->_energyGemCost = Int(10);
        panel->_energyExtraGemCost = Int(5);
        panel->_enegyGemCostCap = Int(30);
        panel->_engergyGemGain = Int(100);
        panel->_energyAdGain = Int(0);
        panel->_energyPerYorlanLevel = Int(0);
        panel->_freeEnergyClaimCount = Int(freeRefills);
        panel->_onRequestedChangeGem = gems.event;
        panel->_onRequestedChangedEnergy = energy.event;
        panel->_gemCost = UI<engine::ui::Text>("GemCost", go);
        panel->_energyIcon = Node("EnergyIcon", go);
        return panel;
    }
    Recorder gems, energy;
};

// Each purchase first spends its price, then asks for the energy, and its fly-out shows that
// energy once, at bonus 1 (so the live events grant it once, not doubled).
TEST_F(EnergyPurchaseOrderTest, GemsGoBeforeTheEnergyAndTheFlyOutShowsItAtBonusOne) {
    auto* flyOut = GameEventFloatingReward::Create(nullptr, 60);
    OutOfEngergyPanel* panel = Panel(0);

    std::vector<std::string> told;
    gems.event->Subcribe(SoSystem::GameEvent::Action(&told, "gems", [&told](const auto& args) {
        told.push_back("gems " + std::to_string(std::any_cast<int>(args->at(0))));
    }));
    energy.event->Subcribe(SoSystem::GameEvent::Action(&told, "energy", [&told](const auto& args) {
        told.push_back("energy " + std::to_string(std::any_cast<int>(args->at(0))));
    }));
    panel->BuyEnergyByGem();
    panel->BuyEnergyByGem();
    EXPECT_EQ(told, (std::vector<std::string>{"gems -10", "energy 100", "gems -15", "energy 100"}));
    Step(2);
    ASSERT_EQ(flyOut->Items().size(), 2u);
    for (const auto& item : flyOut->Items()) {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Line(), (RewardData{"Energy", 100}));
        EXPECT_EQ(item->Bonus(), 1);
    }
}

// The fly-out rises from the energy icon where the player sees it: the icon's world place is
// taken as a world place (as a place inside the fly-out's canvas it lay off the screen).
TEST_F(EnergyPurchaseOrderTest, TheFlyOutStartsAtTheEnergyIcon) {
    engine::GameObject* canvas = Node("Canvas");
    canvas->transform().SetPosition({540, 960, 0});
    auto* flyOut = GameEventFloatingReward::Create(&canvas->transform(), 60);
    OutOfEngergyPanel* panel = Panel(0);
    panel->_energyIcon->transform().SetPosition({300, 1400, 0});
    panel->BuyEnergyByGem();
    Step(2);
    ASSERT_EQ(flyOut->Items().size(), 1u);
    ASSERT_TRUE(flyOut->Items()[0]);
    EXPECT_FLOAT_EQ(flyOut->Items()[0]->transform().position().x, 300);
}

// After the free refill the open panel shows the price of the next purchase, not "Free".
TEST_F(EnergyPurchaseOrderTest, AfterTheFreeRefillThePanelShowsTheNextPrice) {
    GameEventFloatingReward::Create(nullptr, 60);
    OutOfEngergyPanel* panel = Panel(1);
    panel->_freeText = Node("FreeText", &panel->gameObject());
    panel->SetUp();
    ASSERT_TRUE(panel->_freeText->activeSelf());
    panel->BuyEnergyByGem();
    EXPECT_TRUE(gems.raises.empty()) << "the refill spends no gems";
    EXPECT_FALSE(panel->_freeText->activeSelf());
    EXPECT_TRUE(panel->_gemCost->gameObject().activeSelf());
    EXPECT_EQ(panel->_gemCost->text, "10");
}

}  // namespace
