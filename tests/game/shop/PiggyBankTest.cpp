#include <gtest/gtest.h>

#include <string>

#include "../screens_end/EndScreensFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/StatePiggyBank.h"
#include "game/shop/StateRewardAnim.h"

namespace {

using Piggy = PiggyBankController;

TEST(PiggyBankRulesTest, WonLevelsFillItToSixHundredAndBreakingEmptiesIt) {
    engine::Engine engine;  // a settings store of its own
    struct Case {
        int wins, amount;
        bool canBreak, full;
    };
    const Case cases[] = {{0, 0, false, false},   {5, 250, false, false}, {6, 300, true, false},
                          {11, 550, true, false}, {12, 600, true, true},  {13, 600, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        Piggy::Reset();
        for (int i = 0; i < c.wins; ++i) Piggy::IncreaseProgress(50);
        EXPECT_EQ(Piggy::GetPiggybankProgress(), c.amount);
        EXPECT_EQ(Piggy::CanBreak(), c.canBreak);
        EXPECT_EQ(Piggy::IsFull(), c.full);
        EXPECT_EQ(Piggy::ProgressText(), std::to_string(c.amount) + "/600");
    }
    Piggy::Reset();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Piggy::PROGRESS));
}

class PiggyBankPopupTest : public screens_end_test::EndScreensFixture {
protected:
    StatePiggyBank* Popup() { return PopupAs<StatePiggyBank>("StatePiggyBank"); }
    static constexpr const char* kTake = "ScreensCanvas/StatePiggyBank/Panel/PiggyTakeButton";
    static constexpr const char* kFake = "ScreensCanvas/StatePiggyBank/Panel/FakeButton";
};

TEST_F(PiggyBankPopupTest, TheButtonsAndTextFollowTheAmount) {
    struct Case {
        int amount;
        bool canBreak;
        const char* content;
    };
    const Case cases[] = {{250, false, StatePiggyBank::NotYetText},
                          {300, true, StatePiggyBank::BreakableText},
                          {600, true, StatePiggyBank::FullText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        engine::PlayerPrefs::DeleteKey("AutoShowPiggyBank");
        engine::PlayerPrefs::SetInt(Piggy::PROGRESS, c.amount);
        Open("StatePiggyBank");
        StatePiggyBank* p = Popup();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->PiggyTakeButton->interactable(), c.canBreak);
        EXPECT_EQ(p->FakeButton->gameObject().activeSelf(), !c.canBreak);
        EXPECT_EQ(p->QuantityText->text, std::to_string(c.amount));
        EXPECT_NEAR(p->ProgressImage->fillAmount(), c.amount / 600.0f, 1e-4f);
        EXPECT_EQ(p->Content->text, c.content);
        // Only a breakable piggy bank counts as this day's automatic showing.
        EXPECT_EQ(engine::PlayerPrefs::HasKey("AutoShowPiggyBank"), c.canBreak);
        states->ExitPopUp();
        StepSeconds(0.5);
    }
}

TEST_F(PiggyBankPopupTest, BreakingHandsOutEveryCoinAndEmptiesIt) {
    GameData::SetGem(10);
    engine::PlayerPrefs::SetInt(Piggy::PROGRESS, 450);
    Open("StatePiggyBank");
    ASSERT_TRUE(Click(kTake));
    EXPECT_EQ(GameData::GetGem(), 460);
    EXPECT_EQ(Piggy::GetPiggybankProgress(), 0);
    ASSERT_TRUE(StateRewardAnim::Instance);
    EXPECT_EQ(StateRewardAnim::Instance->_coin, 450);
    StepSeconds(0.5);
    EXPECT_EQ(TopPopup(), "StateRewardAnim");
}

TEST_F(PiggyBankPopupTest, BelowThresholdTheStandInButtonExplainsAndNothingIsGranted) {
    GameData::SetGem(10);
    engine::PlayerPrefs::SetInt(Piggy::PROGRESS, 100);
    Open("StatePiggyBank");
    StatePiggyBank* p = Popup();
    const engine::Vec2 rest = p->InstructionRect->anchoredPosition;
    EXPECT_NEAR(p->InstructionText->color.a, 0, 1e-4f);
    ASSERT_TRUE(Click(kFake));
    StepSeconds(0.3);
    EXPECT_NEAR(p->InstructionText->color.a, 1, 1e-4f) << "shown while it rises";
    StepSeconds(0.9);
    EXPECT_NEAR(p->InstructionRect->anchoredPosition.y, rest.y + 60, 0.5f);
    EXPECT_NEAR(p->InstructionText->color.a, 0, 1e-3f) << "faded out at the end";
    EXPECT_EQ(GameData::GetGem(), 10);
    EXPECT_EQ(Piggy::GetPiggybankProgress(), 100);
}

}  // namespace
