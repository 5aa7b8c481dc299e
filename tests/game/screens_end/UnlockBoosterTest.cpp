// The booster unlock popup: what it shows for each booster, and what its two buttons do.
#include <gtest/gtest.h>

#include <string>

#include "EndScreensFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/screens/boosters/StateUnlockBooster.h"
#include "game/shop/StateRewardAnim.h"

namespace screens_end_test {
namespace {

class UnlockBoosterTest : public EndScreensFixture {
protected:
    void SetUp() override {
        EndScreensFixture::SetUp();
        popup = PopupAs<StateUnlockBooster>("StateUnlockBooster");
        ASSERT_NE(popup, nullptr);
    }
    void Open(BoosterType type) {
        StateUnlockBooster::CurrentUnlockedBooster = type;
        ASSERT_TRUE(states->LoadPopup("StateUnlockBooster"));
        StepSeconds(0.6);
        ASSERT_TRUE(Showing("StateUnlockBooster"));
    }
    StateUnlockBooster* popup = nullptr;
};

TEST_F(UnlockBoosterTest, ShowsTheBoostersNamePictureExplanationAndStartingCount) {
    struct Case {
        BoosterType type;
        const char* name;
        const char* picture;
        const char* intro;
    };
    const Case cases[] = {
        {BoosterType::ExtraTime, "Clock", "Sprites/UI/booster_extra_time",
         "<color=#DA6332>Clock</color> gains an\nadditional <color=#DA6332>60 seconds</color>"},
        {BoosterType::Hint, "Magnet", "Sprites/UI/BoosterHint",
         "<color=#DA6332>Magnet</color> collects up\nto <color=#DA6332>3 same tiles</color>"},
        {BoosterType::Thunder, "Lightning", "Sprites/UI/booster_thunder",
         "<color=#DA6332>Lightning</color> destroys\n<color=#DA6332>5 triples</color>"},
        {BoosterType::TileReturn, "Tile Return", "Sprites/UI/BoosterTileReturn",
         "<color=#DA6332>Tile Return</color> removes\n<color=#DA6332>3 tiles</color> from the "
         "rack"},
        {BoosterType::ExtraBox, "Extra Space", "Sprites/UI/BoosterExtraBox",
         "<color=#DA6332>Extra Space</color> expands\nyour rack"},
        {BoosterType::Freeze, "Freeze", "Sprites/UI/BoosterFreeze",
         "<color=#DA6332>Freeze</color> stops the timer\nfor <color=#DA6332>10 seconds</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.type);
        EXPECT_EQ(popup->boosterName->text, c.name);
        EXPECT_EQ(popup->boosterImage->sprite.path, c.picture);
        EXPECT_EQ(popup->introText->text, c.intro);
        EXPECT_EQ(popup->boosterQuantity->text, "+2");
        ASSERT_TRUE(Click("StateUnlockBooster/Panel/ButtonClose"));
        StepSeconds(0.6);
        EXPECT_FALSE(Showing("StateUnlockBooster"));
        EXPECT_FALSE(BoosterTypeExtensions::CheckDidShowUnlock(c.type))
            << "closing does not count as seen";
    }
}

TEST_F(UnlockBoosterTest, GetRecordsTheUnlockAndRunsTheCallersActionOnceAsTheFadeEnds) {
    int ran = 0;
    StateUnlockBooster::CustomActionGetClick = [&ran] { ++ran; };
    Open(BoosterType::Thunder);
    ASSERT_TRUE(Click("StateUnlockBooster/Panel/ButtonGet"));
    EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowUnlock(BoosterType::Thunder));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(
                  "didShowUnlock" + BoosterTypeExtensions::PrefKey(BoosterType::Thunder), 0),
              1);
    EXPECT_EQ(ran, 0) << "not before the popup has faded";
    StepSeconds(1.0);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(StateUnlockBooster::CustomActionGetClick) << "the action is used once";
    EXPECT_FALSE(Showing("StateUnlockBooster"));

    // Without an action Get plays the fly-in, which adds no boosters.
    Open(BoosterType::Hint);
    const int hint = BoosterTypeExtensions::GetTotal(BoosterType::Hint);
    ASSERT_TRUE(Click("StateUnlockBooster/Panel/ButtonGet"));
    ASSERT_TRUE(StateRewardAnim::Instance);
    const StateRewardAnim& flyIn = *StateRewardAnim::Instance;
    ASSERT_TRUE(flyIn._rewardList);
    ASSERT_EQ(flyIn._rewardList->size(), 1u);
    EXPECT_EQ(flyIn._rewardList->front().Type, BoosterType::Hint);
    EXPECT_EQ(flyIn._rewardList->front().Quantity, 2);
    EXPECT_FALSE(flyIn._rewardList->front().IsUnlimitedTime);
    EXPECT_EQ(flyIn._coin, 0);
    EXPECT_FLOAT_EQ(flyIn._delayBeforeAnim, popup->FadeOutDuration() - 0.1f);
    StepSeconds(1.0);
    EXPECT_TRUE(Showing("StateRewardAnim"));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowUnlock(BoosterType::Hint));
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Hint), hint);
    EXPECT_FALSE(Showing("StateUnlockBooster"));
}

}  // namespace
}  // namespace screens_end_test
