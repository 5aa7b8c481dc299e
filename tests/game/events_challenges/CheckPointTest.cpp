/*
 * Checks single checkpoints without a track or an engine fixture: how progress fills one, when it
 * can be claimed, and how its record becomes reward data.
 */
#include <gtest/gtest.h>

#include "game/events/challenges/CheckPoint.h"

namespace WC = QVXGameEvent::WeeklyChallenge;
namespace BC = QVXGameEvent::ButterflyChallenge;

namespace {

// Names "DC" as the double-collect reward, so a record with "DC" gets a reward with DoubleCollect
// set and one with "C" does not.
WC::ConfigData Tuning() {
    WC::ConfigData d;
    d.doubleCollectInfo = {"DoubleCollectExpiry", "DC"};
    return d;
}

TEST(ChallengeCheckPoint, FillsUpToItsTargetAndWaitsToBeClaimed) {
    const auto tuning = Tuning();
    WC::CheckPoint c(2, {3, 5, 50, "C"}, tuning);
    EXPECT_EQ(c.Index, 2);
    EXPECT_EQ(c.RewardData, QVXGameEvent::DynamicReward::RewardData("C", 50, false));
    c.IncreaseProgress(3);
    EXPECT_FALSE(c.IsAvailable);
    // 3 + 4 would be 7, but progress stops at the target of 5. Reaching it also makes the
    // checkpoint available.
    c.IncreaseProgress(4);
    EXPECT_EQ(c.Progress().Current(), 5);
    EXPECT_TRUE(c.IsFull());
    EXPECT_TRUE(c.IsAvailable);
    c.SetClaim();
    EXPECT_TRUE(c.IsClaimed);
    EXPECT_FALSE(c.IsAvailable);
    c.IncreaseProgress(1);  // a claimed checkpoint is never available again
    EXPECT_FALSE(c.IsAvailable);

    // A target of 0 is full at once but available only when filled or told so.
    WC::CheckPoint empty(0, {1, 0, 1, "DC"}, tuning);
    EXPECT_TRUE(empty.IsFull());
    EXPECT_FALSE(empty.IsAvailable);
    EXPECT_TRUE(empty.RewardData.DoubleCollect);
    empty.SetAvailable();
    EXPECT_TRUE(empty.IsAvailable);
    // A negative target is raised to 0.
    EXPECT_EQ(WC::CheckPoint(0, {1, -4, 1, "C"}, tuning).Progress().Target(), 0);
}

TEST(ChallengeCheckPoint, AButterflyCheckpointCarriesItsPack) {
    BC::ConfigData tuning;
    tuning.doubleCollectInfo = {"x", "DC"};
    const BC::CheckPoint c(1, {2, 8, {{2, "H"}, {30, "DC"}}}, tuning);
    // An assertion because the next lines index the list; the pack keeps the order of its records.
    ASSERT_EQ(c.RewardDataList.size(), 2u);
    EXPECT_EQ(c.RewardDataList[0], QVXGameEvent::DynamicReward::RewardData("H", 2, false));
    EXPECT_EQ(c.RewardDataList[1], QVXGameEvent::DynamicReward::RewardData("DC", 30, true));
    EXPECT_EQ(c.Progress().Target(), 8);
}

}  // namespace
