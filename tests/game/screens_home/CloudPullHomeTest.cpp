// A cloud pull over the home screen: what it brings shows at once, and the booster counts and
// their lesson flags travel both ways.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/ui/Text.h"
#include "game/core/loader/GameScenes.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/social/screens/Yorp_SocialAccountData.h"
#include "tests/support/screens/HomeProbe.h"

namespace {

class CloudPullHomeTest : public home_test::HomeFixture {};

TEST_F(CloudPullHomeTest, APullRefreshesTheHomeItShowsOver) {
    GameScenes::ConnectAppServices();
    BuildHome(5);
    StepSeconds(2);
    ASSERT_EQ(sm->CurrentState(), home);
    auto& stars = testing_support::HomeProbe(home).TextStarChestProgress();
    ASSERT_TRUE(stars);
    GameData::SetStarChestProgress(1);
    home->RefreshHome();
    EXPECT_EQ(stars->text, "1/1000");
    Yorp_SocialAccountData::PullPlayerDataFromServer({{"level", 5}, {"star", 7}});
    EXPECT_EQ(stars->text, "7/1000");
}

TEST_F(CloudPullHomeTest, BoosterCountsAndLessonFlagsTravelBothWays) {
    BoosterTypeExtensions::SetTotal(BoosterType::Hint, 4);
    BoosterTypeExtensions::SetTotal(BoosterType::Thunder, 0);
    BoosterTypeExtensions::BoosterTutorialStatus(0b000011);
    Yorp_SocialAccountData::PullPlayerDataFromServer(
        {{"hint", 9}, {"thunder", -2}, {"extraBox", "3"}, {"boosterTutorialStatus", 0b101000}});
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Hint), 9);
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Thunder), 0) << "negative: skipped";
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::ExtraBox), 3);
    EXPECT_EQ(BoosterTypeExtensions::BoosterTutorialStatus(), 0b101000);
    EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowTut(BoosterType::TileReturn));
    EXPECT_FALSE(BoosterTypeExtensions::CheckDidShowTut(BoosterType::Freeze));
}

}  // namespace
