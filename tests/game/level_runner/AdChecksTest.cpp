// The ad checks the level runner reports: at a level start and on the return to the foreground.
#include <variant>

#include "RunnerFixture.h"
#include "game/analytics/GameEventLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/AnalyticsRecords.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace level_runner_test {
namespace {

class RunnerAdChecks : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        TrackingManager::instance();
        Step();
    }
    static std::vector<nlohmann::json> AdChecks() { return testing_support::ParamsOf("ad_check"); }
};

TEST_F(RunnerAdChecks, LevelStartReportsItsInterstitialConditions) {
    struct Case {
        int level;
        float generalCounter;
        bool allHold;
    };
    for (const Case c : {Case{4, 100, false}, Case{12, 10, false}, Case{12, 100, true}}) {
        SCOPED_TRACE(c.level);
        StartLevel(c.level, {"a", "a", "a"});
        states->SetInterGeneralTimerCounter(c.generalCounter);
        const size_t before = AdChecks().size();
        runner->StartNewGameWithoutPreBoosterPopup();
        const auto checks = AdChecks();
        ASSERT_EQ(checks.size(), before + 1);
        const auto& m = checks.back();
        EXPECT_EQ(m.value("reason", ""), "StartNewLevel");
        EXPECT_EQ(m.value("is_not_level_1", false), true);
        EXPECT_EQ(m.value("enough_level_to_show_inter", false), c.level + 1 >= 10);
        EXPECT_EQ(m.value("enough_cool_down_general", false), c.generalCounter > 30);
        EXPECT_EQ(m.contains("not_use_new_ads_logic"), c.allHold);
        // No ad is shown here, and the level starts again.
        EXPECT_TRUE(runner->IsSpawning());
        ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
    }
}

// Right after launch the runner has played no level; the check reads the level about to start.
TEST_F(RunnerAdChecks, TheFirstStartAfterLaunchReadsTheStoredLevel) {
    for (const int level : {0, 12}) {
        SCOPED_TRACE(level);
        StartLevel(5, {"a", "a", "a"});
        GameData::ForceUpdateLevel(level);
        RunnerProbe(runner).SetLevel(0);
        runner->StartNewGameWithoutPreBoosterPopup();
        const auto checks = AdChecks();
        ASSERT_FALSE(checks.empty());
        EXPECT_EQ(checks.back().value("is_not_level_1", level == 0), level != 0);
        ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
    }
}

TEST_F(RunnerAdChecks, ForegroundAfterATripShowsNoSplashAdAndSetsTheFlagAgain) {
    StartLevel(12, {"a", "a", "a"});
    states->SetInterGeneralTimerCounter(100);
    GameEventLog::sessionFlag = false;  // the player came back from the store page
    runner->OnApplicationPause(true);
    runner->OnApplicationPause(false);
    const auto checks = AdChecks();
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(checks.back().value("reason", ""), "SplashAd");
    EXPECT_EQ(checks.back().value("session_flag_value", true), false);
    EXPECT_TRUE(GameEventLog::sessionFlag);

    // Before the cool-down nothing is checked, and the flag is set all the same.
    states->SetInterGeneralTimerCounter(0);
    GameEventLog::sessionFlag = false;
    runner->OnApplicationPause(false);
    EXPECT_EQ(AdChecks().size(), checks.size());
    EXPECT_TRUE(GameEventLog::sessionFlag);
}

}  // namespace
}  // namespace level_runner_test
