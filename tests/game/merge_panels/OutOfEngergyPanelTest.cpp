#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/SaveGameManager.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/merge/shell/OutOfEngergyPanel.h"
#include "sdk/ads/LocalAdMediation.h"
#include "tests/game/merge_panels/InfoPanelsFixture.h"

namespace {

using MergeGame::OutOfEngergyPanel;
using QVXGameEvent::DynamicReward::GameEventFloatingReward;
using QVXGameEvent::DynamicReward::RewardData;

class OutOfEngergyPanelTest : public merge_panels::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        // The ad stack starts when its save record is loaded, as at a launch.
        TrackingManager::instance();
        AdsManager::instance()->RegisterSaveData();
        Step();
        AFramework::SaveGameManager::instance().Load(true, true);
        flyOut = GameEventFloatingReward::Create(nullptr, 60);

        auto* go = Node("OutOfEngergyPanel");
        panel = go->AddComponent<OutOfEngergyPanel>();
        panel->_userGem = gems;
        panel->_dailyEnergyPurchaseCount = purchases;
        panel->_energyGemCost = Int(10);
        panel->_energyExtraGemCost = Int(5);
        panel->_enegyGemCostCap = Int(30);
        panel->_engergyGemGain = Int(100);
        panel->_energyAdGain = adGain;
        panel->_energyPerYorlanLevel = levelGain;
        panel->_freeEnergyClaimCount = free;
        panel->_onInsufficientGem = shortOfGems.event;
        panel->_onRequestedChangeGem = gemChange.event;
        panel->_onRequestedChangedEnergy = energy.event;
        panel->_gemCost = UI<engine::ui::Text>("GemCost", go);
        panel->_freeText = Node("FreeText", go);
        panel->_energyAdButton = UI<engine::ui::Button>("EnergyAdButton", go);
        panel->_gemCostIcon = Node("GemCostIcon", go);
        panel->_energyIcon = Node("EnergyIcon", go);
        panel->_energyIcon->transform().SetPosition({3, 4, 0});
        panel->_rewardAdGroup = {Node("Ad1", go), Node("Ad2", go)};
        panel->_playYorlanGroup = {Node("Play", go)};
    }
    static sdk::LocalAdMediation& Mediation() { return sdk::LocalAdMediation::Shared(); }
    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames && !condition(); ++i) Step();
        return condition();
    }
    // The fly-out's lines so far, in order.
    std::vector<RewardData> FlownOut() const {
        std::vector<RewardData> out;
        for (const auto& item : flyOut->Items())
            if (item) out.push_back(item->Line());
        return out;
    }
    std::vector<std::string> GemReasons() const {
        std::vector<std::string> out;
        for (const auto& r : gemChange.raises)
            if (r && r->size() > 1)
                if (const auto* s = std::any_cast<std::string>(&(*r)[1])) out.push_back(*s);
        return out;
    }

    std::shared_ptr<SoSystem::IntegerVariable> gems = Int(1000), purchases = Int(0),
                                               adGain = Int(40), levelGain = Int(5), free = Int(0);
    Recorder shortOfGems, gemChange, energy;
    GameEventFloatingReward* flyOut = nullptr;
    OutOfEngergyPanel* panel = nullptr;
};

TEST_F(OutOfEngergyPanelTest, EachPurchaseOfTheDayCostsMoreUpToTheCap) {
    for (int i = 0; i < 6; ++i) {
        panel->BuyEnergyByGem();
        Step(2);
    }
    EXPECT_EQ(gemChange.Ints(), (std::vector<int>{-10, -15, -20, -25, -30, -30}));
    EXPECT_EQ(GemReasons(), std::vector<std::string>(6, "energy"));
    EXPECT_EQ(energy.Ints(), std::vector<int>(6, 100));
    EXPECT_EQ(purchases->Value(), 6);
    EXPECT_EQ(FlownOut(), std::vector<RewardData>(6, RewardData{"Energy", 100}));
    EXPECT_TRUE(shortOfGems.raises.empty());
}

TEST_F(OutOfEngergyPanelTest, TooFewGemsBuyNothing) {
    purchases->SetValue(2);
    gems->SetValue(19);  // the third purchase costs 20
    panel->BuyEnergyByGem();
    Step(2);
    EXPECT_EQ(shortOfGems.raises.size(), 1u);
    EXPECT_TRUE(gemChange.raises.empty());
    EXPECT_TRUE(energy.raises.empty());
    EXPECT_EQ(purchases->Value(), 2);
    EXPECT_TRUE(FlownOut().empty());
}

TEST_F(OutOfEngergyPanelTest, AFreeRefillIsTakenBeforeAnyGems) {
    free->SetValue(1);
    purchases->SetValue(3);
    panel->SetUp();
    EXPECT_TRUE(panel->_freeText->activeSelf());
    EXPECT_FALSE(panel->_gemCost->gameObject().activeSelf());
    EXPECT_FALSE(panel->_gemCostIcon->activeSelf());

    panel->BuyEnergyByGem();
    Step(2);
    EXPECT_EQ(free->Value(), 0);
    EXPECT_TRUE(gemChange.raises.empty());
    EXPECT_EQ(purchases->Value(), 3);
    EXPECT_EQ(energy.Ints(), (std::vector<int>{100}));
    EXPECT_EQ(FlownOut(), (std::vector<RewardData>{{"Energy", 100}}));

    panel->SetUp();  // no refill left: the fourth price
    EXPECT_EQ(panel->_gemCost->text, "25");
    EXPECT_TRUE(panel->_gemCost->gameObject().activeSelf());
    EXPECT_TRUE(panel->_gemCostIcon->activeSelf());
    EXPECT_FALSE(panel->_freeText->activeSelf());
}

TEST_F(OutOfEngergyPanelTest, TheWaysToEnergyShowWhenTheyGiveAny) {
    struct Case {
        int adGain, levelGain;
    };
    for (const Case c : {Case{40, 5}, Case{0, 5}, Case{40, 0}}) {
        SCOPED_TRACE(c.adGain * 100 + c.levelGain);
        adGain->SetValue(c.adGain);
        levelGain->SetValue(c.levelGain);
        panel->SetUp();
        for (const auto& go : panel->_rewardAdGroup) EXPECT_EQ(go->activeSelf(), c.adGain > 0);
        EXPECT_EQ(panel->_playYorlanGroup[0]->activeSelf(), c.levelGain > 0);
    }
}

TEST_F(OutOfEngergyPanelTest, ARewardedVideoGivesItsEnergyOnlyWhenWatchedToTheEnd) {
    ASSERT_TRUE(StepUntil([] { return AdsManager::IsRewardAvailable(); }));
    panel->SetUp();
    EXPECT_TRUE(panel->_energyAdButton->interactable());

    panel->GetEnergyByAds();
    EXPECT_EQ(Mediation().lastPlacement(), "bloom_energy");
    ASSERT_TRUE(StepUntil([this] { return !energy.raises.empty(); }));
    EXPECT_EQ(energy.Ints(), (std::vector<int>{40}));
    Step(2);
    EXPECT_EQ(FlownOut(), (std::vector<RewardData>{{"Energy", 40}}));

    // Closed before the reward.
    ASSERT_TRUE(StepUntil([] { return AdsManager::IsRewardAvailable(); }));
    Mediation().SetClosedBeforeReward(true);
    const int shows = Mediation().showCount(sdk::AdFormat::Rewarded);
    panel->GetEnergyByAds();
    ASSERT_TRUE(StepUntil([] { return !AdsManager::IsRewardShowing(); }));
    Step(180);
    EXPECT_EQ(Mediation().showCount(sdk::AdFormat::Rewarded), shows + 1);
    EXPECT_EQ(energy.raises.size(), 1u);
    EXPECT_EQ(FlownOut().size(), 1u);
}

TEST_F(OutOfEngergyPanelTest, NoVideoToShowGivesNothingAndShowsNone) {
    Mediation().SetFill(sdk::AdFormat::Rewarded, false);
    Step(60);
    ASSERT_FALSE(AdsManager::IsRewardAvailable());
    panel->SetUp();
    EXPECT_FALSE(panel->_energyAdButton->interactable());
    panel->GetEnergyByAds();
    Step(120);
    EXPECT_EQ(Mediation().showCount(sdk::AdFormat::Rewarded), 0);
    EXPECT_TRUE(energy.raises.empty());
    EXPECT_TRUE(FlownOut().empty());
}

}  // namespace
