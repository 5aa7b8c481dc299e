#include <gtest/gtest.h>

#include <vector>

#include "../screens_end/EndScreensFixture.h"
#include "engine/ui/Image.h"
#include "game/shop/StateRewardAnim.h"

namespace {

using Records = StateRewardAnim::BoosterList;
using Line = OfferContentsConfig::RewardData;

std::vector<std::pair<BoosterType, int>> Flat(const Records& records) {
    std::vector<std::pair<BoosterType, int>> out;
    for (const auto& r : records) {
        EXPECT_FALSE(r.IsUnlimitedTime);
        out.emplace_back(r.Type, r.Quantity);
    }
    return out;
}

TEST(RewardFlyInListsTest, BoostersAreCountedAndLinesMapped) {
    EXPECT_EQ(Flat(StateRewardAnim::GetBoosterRewardList(
                  {BoosterType::Hint, BoosterType::Hint, BoosterType::Freeze})),
              (std::vector<std::pair<BoosterType, int>>{{BoosterType::Hint, 2},
                                                        {BoosterType::Freeze, 1}}));

    struct Case {
        std::vector<Line> lines;
        int coins;
        std::vector<std::pair<BoosterType, int>> boosters;
    };
    const Case cases[] = {
        // The last coin line wins; they are not added up.
        {{{"C", 100}, {"C", 50}}, 50, {}},
        // Boosters in line order; unlimited minutes and unknown names are left out.
        {{{"T", 2}, {"ETime", 30}, {"C", 500}, {"Star", 10}, {"H", 3}, {"Gem", 1}},
         500,
         {{BoosterType::Thunder, 2}, {BoosterType::Hint, 3}}},
        {{}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        auto [coins, boosters] = StateRewardAnim::GetCoinAndBoosterRewardList(c.lines);
        EXPECT_EQ(coins, c.coins);
        EXPECT_EQ(Flat(boosters), c.boosters);
    }
}

class RewardFlyInPopupTest : public screens_end_test::EndScreensFixture {
protected:
    StateRewardAnim* Popup() { return StateRewardAnim::Instance.get(); }
};

TEST_F(RewardFlyInPopupTest, StartsWhenThePopupBelowHasGoneAndClosesItself) {
    ASSERT_NE(Popup(), nullptr);
    Open("Setting");
    int called = 0;
    states->ExitPopUp();
    Popup()->SetUpReward(0, std::nullopt, 0.5f, [&called] { ++called; });
    states->LoadPopup("StateRewardAnim");
    StepSeconds(0.3);
    EXPECT_EQ(TopPopup(), "StateRewardAnim");
    EXPECT_EQ(called, 0) << "the delay runs first";
    StepSeconds(1.5);
    EXPECT_EQ(called, 1) << "nothing to fly: the end comes at once after the delay";
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(Popup()->shield->raycastTarget);
}

TEST_F(RewardFlyInPopupTest, WithoutAPopupLeavingBelowNothingStarts) {
    int called = 0;
    Popup()->SetUpReward(100, Records{{BoosterType::Hint, 2, false}}, 0, [&called] { ++called; });
    Open("StateRewardAnim");
    StepSeconds(3);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(TopPopup(), "StateRewardAnim");

    // A popup opened over it and dismissed starts the coins and boosters; the shield blocks taps
    // while they fly.
    Open("Setting");
    states->ExitPopUp();
    StepSeconds(0.4);
    EXPECT_TRUE(Popup()->shield->raycastTarget);
    StepSeconds(4);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(TopPopup(), "");
}

}  // namespace
