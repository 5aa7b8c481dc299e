// The board's screen as the player meets it: the top bar's counters, the hearts' refill
// count-down, the day's missions behind the customer panel's notebook, and the debug panel of
// debug builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/UIParticleAttractor.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/CustomerItem.h"
#include "game/merge/shell/CustomerPanel.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/MergeBoardPanels.h"
#include "game/merge/shell/MergeBoardTemplate.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "game/merge/shell/MergeModeState.h"
#include "game/merge/shell/MergeSceneWiring.h"
#include "game/merge/shell/MergeSharedAssets.h"
#include "game/merge/shell/UIInforGetter.h"
#include "support/merge/CustomerFixtures.h"
#include "support/merge/MergeBoardFixture.h"

namespace {

using MergeGame::MergeBoardPanels;
using MergeGame::MergeGameAccessor;
using MergeGame::MergeModeState;
using MergeGame::UIPanel;

class MergeBoardScreenTest : public merge_support::MergeBoardFixture {
protected:
    void SetUp() override {
        MergeBoardFixture::SetUp();
        cap =
            MergeGame::SharedAsset<SoSystem::IntegerVariable>(MergeBoardPanels::kFreeGreenHeartCap);
        state.heartCooldown->SetValue(60);
    }
    // Opens the mode over an empty board with `customers` queued.
    void OpenBoard(int customers = 0) {
        std::vector<std::shared_ptr<MergeGame::CustomerDescription>> queue;
        for (int i = 0; i < customers; ++i)
            queue.push_back(merge_support::Customer(100 + i, {{"Base", 5, 1}}));
        MergeBoardFixture::OpenBoard({}, queue);
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "<absent>";
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static UIPanel::PanelStatus StatusOf(const std::string& path) {
        return Find(path)->GetComponent<UIPanel>()->Status();
    }

    std::shared_ptr<SoSystem::IntegerVariable> cap;
};

// Below the free cap the count-down shows the time to the next heart, which arrives when it
// runs out; at the cap the count-down hides, and spending a heart brings it back.
TEST_F(MergeBoardScreenTest, TheHeartCountDownShowsWhileHeartsRegenerate) {
    cap->SetValue(10);
    state.energy->SetValue(8);
    state.secondsToNextHeart->SetValue(5);
    OpenBoard();
    ASSERT_TRUE(Shown("Hud/HeartCountDown"));
    EXPECT_EQ(TextAt("Hud/HeartCountDown/CountDownText"), "00:00:04");
    StepSeconds(5);
    EXPECT_EQ(state.energy->Value(), 9);
    EXPECT_EQ(TextAt("Hud/HeartCountDown/CountDownText"), "00:00:59");
    StepSeconds(60);
    EXPECT_EQ(state.energy->Value(), 10);
    EXPECT_FALSE(Shown("Hud/HeartCountDown"));
    StepSeconds(120);
    EXPECT_EQ(state.energy->Value(), 10);
    state.energy->SetValue(9);
    Step();
    EXPECT_TRUE(Shown("Hud/HeartCountDown"));
}

// The merge clock counts from the session start that the save's loader writes, not from a
// text of its own.
// The top bar shows the mode's values as the board opens; a served customer's coins are held on
// the counter until the coin effect reaches it, and then counted up.
TEST_F(MergeBoardScreenTest, TheTopBarHoldsTheCoinsUntilTheServedCustomersCoinsArrive) {
    const auto coins =
        MergeGame::SharedAsset<SoSystem::IntegerVariable>(MergeGame::MergeSceneWiring::kUserCoin);
    coins->SetValue(16);
    state.gem->SetValue(5);
    state.energy->SetValue(100);
    MergeBoardFixture::OpenBoard({merge_support::Object("Base", 5, 2, 3)},
                                 {merge_support::Customer(100, {{"Base", 5, 1}}, {25}),
                                  merge_support::Customer(101, {{"Base", 6, 1}})});
    // Shown for the first time, each counter counts up from 0 for at most a second.
    EXPECT_NE(TextAt("Hud/CoinText"), "16");
    StepSeconds(1.1);
    EXPECT_EQ(TextAt("Hud/CoinText"), "16");
    EXPECT_EQ(TextAt("Hud/GemText"), "5");
    EXPECT_EQ(TextAt("Hud/EnergyText"), "100");

    auto* panel = MergeGame::UIInforGetter::instance()->CustomterPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->ManagedCustomers().empty());
    MergeGame::CustomerItem* card = panel->ManagedCustomers()[0].get();
    ASSERT_EQ(card->CustomerId(), 100);
    ASSERT_TRUE(engine::ui::ClickObject(card->ClaimButton()->gameObject()));
    StepSeconds(0.5);
    EXPECT_EQ(coins->Value(), 41);
    EXPECT_EQ(TextAt("Hud/CoinText"), "16") << "held while the coins fly";
    std::vector<std::string> shown;
    for (int i = 0; i < 300 && TextAt("Hud/CoinText") != "41"; ++i) {
        Step();
        if (shown.empty() || shown.back() != TextAt("Hud/CoinText"))
            shown.push_back(TextAt("Hud/CoinText"));
    }
    EXPECT_EQ(TextAt("Hud/CoinText"), "41");
    EXPECT_GT(shown.size(), 3u) << "counted up, not a jump";
}

// Serving the day's last customer brings the grand reward: the gem and heart counters hold their
// numbers through the presentation's wait and count up once its effects reach them.
TEST_F(MergeBoardScreenTest, TheGrandRewardHoldsTheTopBarUntilItsEffectsArrive) {
    const auto coins =
        MergeGame::SharedAsset<SoSystem::IntegerVariable>(MergeGame::MergeSceneWiring::kUserCoin);
    coins->SetValue(16);
    state.mainStep->SetValue(2);
    state.gem->SetValue(5);
    state.energy->SetValue(100);
    MergeBoardFixture::OpenBoard({merge_support::Object("Base", 5, 2, 3)},
                                 {merge_support::Customer(100, {{"Base", 5, 1}}, {25})});
    auto* panel = MergeGame::UIInforGetter::instance()->CustomterPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ManagedCustomers().size(), 1u);
    ASSERT_TRUE(engine::ui::ClickObject(panel->ManagedCustomers()[0]->ClaimButton()->gameObject()));
    StepSeconds(1.5);  // the presentation waits 2 s before its effects fly
    EXPECT_EQ(state.gem->Value(), 15);
    EXPECT_EQ(state.energy->Value(), 130);
    EXPECT_EQ(TextAt("Hud/GemText"), "5");
    EXPECT_EQ(TextAt("Hud/EnergyText"), "100");
    StepSeconds(6);
    EXPECT_EQ(TextAt("Hud/GemText"), "15");
    EXPECT_EQ(TextAt("Hud/EnergyText"), "130");
    EXPECT_EQ(TextAt("Hud/CoinText"), "241");  // the customer's 25 and the day's 200
}

// With the tutorials past their first step the notebook shows; a tap opens the day's missions
// with the same count as the notebook.
TEST_F(MergeBoardScreenTest, TheNotebookOpensTheDaysMissions) {
    state.mainStep->SetValue(2);
    ASSERT_EQ(state.rewards->DailyMissionCap(), 12);  // the built-in settings
    OpenBoard(3);
    ASSERT_TRUE(Shown("CustomerPanel/Notebook"));
    EXPECT_EQ(TextAt("CustomerPanel/Notebook/ProgressText"), "9/12");
    EXPECT_NE(StatusOf("DailyMissionPanel"), UIPanel::PanelStatus::Opened);
    ASSERT_TRUE(engine::ui::ClickObject(*Find("CustomerPanel/Notebook")));
    StepSeconds(0.5);
    EXPECT_EQ(StatusOf("DailyMissionPanel"), UIPanel::PanelStatus::Opened);
    EXPECT_EQ(TextAt("DailyMissionPanel/Window/ProgressText"), "9/12");
    EXPECT_EQ(TextAt("DailyMissionPanel/Window/InstructionText"),
              "Complete 12 missions to earn rewards");
}

// All the day's missions done: the grand reward flies from the notebook to the top bar's coin,
// gem and energy icons.
TEST_F(MergeBoardScreenTest, TheGrandRewardFliesToTheTopBar) {
    state.mainStep->SetValue(2);
    OpenBoard(1);
    ASSERT_TRUE(engine::FindObjectsOfType<engine::UIParticleAttractor>().empty());
    SoSystem::AssetLibrary::Load<SoSystem::GameEvent>("Merge/OnFinishedDailyMission")->Raise();
    StepSeconds(2.1);  // the presentation waits 2 s
    std::vector<engine::Transform*> targets;
    for (auto* fx : engine::FindObjectsOfType<engine::UIParticleAttractor>())
        targets.push_back(fx->attractorTarget.get());
    std::sort(targets.begin(), targets.end());
    std::vector<engine::Transform*> icons = {&Find("Hud/CoinImage")->transform(),
                                             &Find("Hud/GemImage")->transform(),
                                             &Find("Hud/EnergyImage")->transform()};
    std::sort(icons.begin(), icons.end());
    EXPECT_EQ(targets, icons);
}

#ifdef NDEBUG
// A build without debugging shows no trace of the debug panel.
TEST_F(MergeBoardScreenTest, OnlyADebugBuildHasTheCheatPanel) {
    OpenBoard();
    EXPECT_FALSE(Find("CheatPanel"));
    EXPECT_FALSE(Find("CheatButton"));
}
#else
// The cheat button opens the debug panel with the current values; Apply writes an edited one
// back and a switched-off toggle hides its button.
TEST_F(MergeBoardScreenTest, TheCheatPanelEditsTheModesValues) {
    state.gem->SetValue(30);
    state.inventory->SetContainerDirty(true);
    OpenBoard();
    ASSERT_TRUE(Find("CheatButton"));
    ASSERT_TRUE(engine::ui::ClickObject(*Find("CheatButton")));
    StepSeconds(0.5);
    EXPECT_EQ(StatusOf("CheatPanel"), UIPanel::PanelStatus::Opened);
    auto* gems = Find("CheatPanel/Window/GemInput/Field")->GetComponent<engine::ui::InputField>();
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->text(), "30");
    gems->SetText("75");
    EXPECT_EQ(TextAt("CheatPanel/Window/FlowerDropdown/Pick/Caption").empty(), false);
    ASSERT_TRUE(Shown("OpenFlowerContainerButton"));
    ASSERT_TRUE(engine::ui::ClickObject(*Find("CheatPanel/Window/ContainerToggle/Box")));
    Step(2);
    ASSERT_TRUE(engine::ui::ClickObject(*Find("CheatPanel/Window/ApplyButton")));
    Step(2);
    EXPECT_EQ(state.gem->Value(), 75);
    EXPECT_FALSE(Shown("OpenFlowerContainerButton"));
    ASSERT_TRUE(engine::ui::ClickObject(*Find("CheatPanel/Window/FlowerDropdown/AddFlowerButton")));
    Step(2);
    EXPECT_EQ(state.inventory->FlowerCount(), 1);
}
#endif

}  // namespace
