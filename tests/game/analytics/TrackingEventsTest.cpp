// The exact events and parameter maps the game's tracking calls produce.
#include <gtest/gtest.h>

#include <functional>

#include "AnalyticsFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "game/analytics/BoosterTimeBasedTrackingHelper.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/analytics/GameEventLog.h"
#include "game/analytics/ResourceChangeTracking.h"
#include "game/analytics/TrackingHelper.h"

namespace {

using analytics_test::AnalyticsFixture;
using nlohmann::json;
using namespace EventTracking;

struct Case {
    const char* what;
    std::function<void()> call;
    std::vector<std::pair<std::string, json>> expected;  // general events, in order
};

json ResourceLine(const char* flow, const char* itemType, const char* itemID, const char* currency,
                  int amount, int level, bool isTime) {
    return {{"flowType", flow}, {"itemType", itemType}, {"itemID", itemID}, {"currency", currency},
            {"amount", amount}, {"level", level},       {"isTime", isTime}};
}

class TrackingEventsTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        TrackingHelper::ConnectPlayerValues([] { return 12; }, [] { return 340; });
    }
};

TEST_F(TrackingEventsTest, CallsSendTheirEventsWithExactParameters) {
    ASSERT_FALSE(TrackingManager::AttributionId().empty());
    const std::vector<Case> cases = {
        {"level start",
         [] {
             TrackingManager::TrackLevelStart("main", 12, "home", "home_screen", 180, 24, "online",
                                              "hard", 3);
         },
         {{"level_start",
           {{"level", 12},
            {"coin_balance", 340},
            {"level_mode", "main"},
            {"time_limit", 180},
            {"goal_count", 24},
            {"internet_connection", "online"},
            {"placement", "home_screen"},
            {"hard_label", "hard"},
            {"winstreak", 3},
            {"param_placement", "home"}}}}},
        {"level end won, with mini boosters",
         [] {
             TrackingManager::TrackLevelEnd("main", 12, true, "win", 95, 85, 24, 3, "main_gameplay",
                                            "online", "normal", 2, 1);
         },
         {{"level_end",
           {{"level", 12},
            {"success", true},
            {"level_mode", "main"},
            {"playing_time", 95},
            {"remaining_time", 85},
            {"total_goals_achieved", 24},
            {"star_earn", 3},
            {"placement", "main_gameplay"},
            {"internet_connection", "online"},
            {"hard_label", "normal"},
            {"mini_lighting_amount", 2},
            {"mini_clock_amount", 1}}}}},
        {"level end lost: no stars, a fail reason, no zero mini counts",
         [] {
             TrackingManager::TrackLevelEnd("autumn", 4, false, "restart", 60, 0, 9, 3,
                                            "main_gameplay", "offline", "super", 0, 0);
         },
         {{"level_end",
           {{"level", 4},
            {"success", false},
            {"level_mode", "autumn"},
            {"playing_time", 60},
            {"remaining_time", 0},
            {"total_goals_achieved", 9},
            {"star_earn", 0},
            {"placement", "main_gameplay"},
            {"internet_connection", "offline"},
            {"hard_label", "super"},
            {"fail_reason", "restart"}}}}},
        {"level fail",
         [] {
             TrackingManager::TrackLevelFail("main", 7, 120, 0, 15, "time_up", "online",
                                             "main_gameplay", "normal");
         },
         {{"level_fail",
           {{"level", 7},
            {"level_mode", "main"},
            {"playing_time", 120},
            {"remaining_time", 0},
            {"total_goals_achieved", 15},
            {"fail_reason", "time_up"},
            {"internet_connection", "online"},
            {"placement", "main_gameplay"},
            {"hard_label", "normal"}}}}},
        {"level continue",
         [] {
             TrackingManager::TrackLevelContinue("main", 7, 130, 0, 16, "out_of_boxes", "online",
                                                 "main_gameplay", "hard");
         },
         {{"level_continue",
           {{"level", 7},
            {"level_mode", "main"},
            {"playing_time", 130},
            {"remaining_time", 0},
            {"total_goals_achieved", 16},
            {"fail_reason", "out_of_boxes"},
            {"internet_connection", "online"},
            {"placement", "main_gameplay"},
            {"hard_label", "hard"}}}}},
        {"earn and spend coins",
         [] {
             TrackingManager::TrackEarnVirtualCurrency("coin", 25);
             TrackingManager::TrackSpendVirtualCurrency("coin", 100, "continue");
         },
         {{"earn_virtual_currency", {{"virtual_currency_name", "coin"}, {"value", 25}}},
          {"spend_virtual_currency",
           {{"virtual_currency_name", "coin"}, {"value", 100}, {"item_name", "continue"}}}}},
        {"booster used in the level",
         [] { BoosterTrackingHelper::TrackUse(ItemType::Hint, 1, 12); },
         {{"resource_change", ResourceLine("sink", "use", "gameplay", "hint", 1, 12, false)}}},
        {"booster taken before the level",
         [] {
             BoosterTrackingHelper::TrackUsePrePlay(ItemType::Thunder, ItemIDSink::PrePlay, 1, 12);
         },
         {{"resource_change", ResourceLine("sink", "use", "pre_play", "thunder", 1, 12, false)}}},
        {"time-based booster use",
         [] {
             BoosterTimeBasedTrackingHelper::TrackUse(ItemType::ExtraTime, SinkType::Use,
                                                      ItemIDSink::PrePlay, ItemIDSource::PrePlay, 1,
                                                      12, true);
         },
         {{"resource_change",
           [] {
               auto j = ResourceLine("sink", "use", "pre_play", "extra_time", 1, 12, true);
               j["sourceItemID"] = "pre_play";
               return j;
           }()}}},
        {"pre-boosters taken for a retry and for a restart",
         [] {
             BoosterTimeBasedTrackingHelper::TrackUse(ItemType::Thunder, SinkType::Use,
                                                      ItemIDSink::TryAgain, ItemIDSource::TryAgain,
                                                      1, 12, false);
             BoosterTrackingHelper::TrackUsePrePlay(ItemType::ExtraTime, ItemIDSink::Restart, 1,
                                                    12);
         },
         {{"resource_change",
           [] {
               auto j = ResourceLine("sink", "use", "try_again", "thunder", 1, 12, false);
               j["sourceItemID"] = "try_again";
               return j;
           }()},
          {"resource_change", ResourceLine("sink", "use", "restart", "extra_time", 1, 12, false)}}},
        {"daily reward claim",
         [] {
             BoosterTrackingHelper::TrackClaim(ItemIDSource::DailyReward, ItemType::Freeze, 2, 12,
                                               false);
         },
         {{"resource_change",
           ResourceLine("source", "claim", "daily_reward", "freeze", 2, 12, false)}}},
        {"special week claim has no item id",
         [] {
             BoosterTrackingHelper::TrackClaim(ItemIDSource::SpecialWeek, ItemType::Coin, 50, 12,
                                               false);
         },
         {{"resource_change", ResourceLine("source", "claim", "", "coin", 50, 12, false)}}},
        {"team donation of a timed booster",
         [] {
             BoosterTrackingHelper::TrackClaim(ItemIDSource::TeamDonate, ItemType::Thunder, 30, 12,
                                               true);
         },
         {{"resource_change",
           ResourceLine("source", "claim", "team_donate", "thunder", 30, 12, true)}}},
        {"booster bought: items in, coins out",
         [] {
             BoosterTrackingHelper::TrackBuy(ItemType::TileReturn, ItemIDSource::Gameplay,
                                             ItemIDSink::Gameplay, 3, 120, 12, false);
         },
         {{"resource_change",
           ResourceLine("source", "buy", "gameplay", "tile_return", 3, 12, false)},
          {"resource_change", ResourceLine("sink", "buy", "gameplay", "coin", 120, 12, false)}}},
        {"continue for coins after time-up",
         [] {
             ResourceChangeTracking::TrackSinkDefault(SinkType::Continue, ItemIDSink::TimeUp, 100,
                                                      ItemType::Coin, 12);
         },
         {{"resource_change",
           ResourceLine("sink", "continue", "time_up", "coin", 100, 12, false)}}},
        {"video coins out of boxes",
         [] {
             ResourceChangeTracking::TrackSourceDefault(SourceType::Claim, ItemIDSource::OutOfBox,
                                                        10, ItemType::Coin, 12, false);
         },
         {{"resource_change",
           ResourceLine("source", "claim", "out_of_box", "coin", 10, 12, false)}}},
        {"daily reward event",
         [] {
             GameEventLog::TrackDailyReward(3, false);
             GameEventLog::TrackDailyReward(4, true);
         },
         {{"DailyReward", {{"product_id", 3}, {"reason", "Claim"}}},
          {"DailyReward", {{"product_id", 4}, {"reason", "Claim Bonus"}}}}},
        {"mini-game entry, start, win, fail and tutorial",
         [] {
             TrackingManager::TrackMiniGameEntry("link");
             TrackingManager::TrackMiniGameStart("link", 3);
             TrackingManager::TrackMiniGameWin("link", 3);
             TrackingManager::TrackMiniGameFail("link", 4);
             TrackingManager::TrackMiniGameTutorialShow("link");
             TrackingManager::TrackMiniGameTutorialFinish("link");
         },
         {{"minigame_entry", {{"type", "link"}}},
          {"minigame_start", {{"type", "link"}, {"level", 3}}},
          {"minigame_win", {{"type", "link"}, {"level", 3}}},
          {"minigame_fail", {{"type", "link"}, {"level", 4}}},
          {"minigame_tutorial_show", {{"type", "link"}}},
          {"minigame_tutorial_finish", {{"type", "link"}}}}},
        {"mini-game calls with an empty type send nothing",
         [] {
             TrackingManager::TrackMiniGameEntry("");
             TrackingManager::TrackMiniGameStart("", 1);
             TrackingManager::TrackMiniGameWin("", 1);
             TrackingManager::TrackMiniGameFail("", 1);
         },
         {}},
        {"mini-game win panel's coin claim",
         [] {
             BoosterTrackingHelper::TrackClaim(ItemIDSource::MiniGame, ItemType::Coin, 20, 12,
                                               false);
         },
         {{"resource_change",
           ResourceLine("source", "claim", "mini_game", "coin", 20, 12, false)}}},
        {"live-event checkpoint claim and reach",
         [] {
             TrackingManager::TrackEventClaim("WeeklyChallenge_claim", "wc-7", "WeeklyChallenge", 2,
                                              40, "common", 13);
             TrackingManager::TrackEventReach("MissionPass_reach", "mp-1", "MatchPass", 5, 12,
                                              "vip", 13);
         },
         {{"WeeklyChallenge_claim",
           {{"id", "wc-7"},
            {"name", "WeeklyChallenge"},
            {"checkpoint", 2},
            {"mission", 40},
            {"type", "common"},
            {"level", "13"}}},
          {"MissionPass_reach",
           {{"id", "mp-1"},
            {"name", "MatchPass"},
            {"checkpoint", 5},
            {"mission", 12},
            {"type", "vip"},
            {"level", "13"}}}}},
        {"theme screen events carry the standard parameters",
         [] {
             TrackingManager::TrackEventThemeShow("easter");
             TrackingManager::TrackEventThemeUseNew("easter");
             TrackingManager::TrackEventThemeUseBasic("easter");
             TrackingManager::TrackEventThemeTutorial("easter");
             TrackingManager::TrackEventThemeClose("easter");
         },
         {{"theme_show", {{"level", 12}, {"coin_balance", 340}, {"event", "easter"}}},
          {"theme_new", {{"level", 12}, {"coin_balance", 340}, {"event", "easter"}}},
          {"theme_basic", {{"level", 12}, {"coin_balance", 340}, {"event", "easter"}}},
          {"theme_tutorial", {{"level", 12}, {"coin_balance", 340}, {"event", "easter"}}},
          {"theme_close", {{"level", 12}, {"coin_balance", 340}, {"event", "easter"}}}}},
        {"the three forms of a plain event",
         [] {
             TrackingManager::TrackEvent("OutOfPack");
             TrackingManager::TrackEvent("Continue", "location", std::string("coin"));
             TrackingManager::TrackEvent("Fail_5_times", {{"level", int64_t{9}}});
         },
         {{"OutOfPack", json::object()},
          {"Continue", {{"location", "coin"}}},
          {"Fail_5_times", {{"level", 9}}}}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sdk::AnalyticsJournal::Clear();
        c.call();
        auto sent = General();
        ASSERT_EQ(sent.size(), c.expected.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].name, c.expected[i].first);
            // Every general event carries the install's attribution id.
            EXPECT_EQ(sent[i].params.value("appsflyer_id", ""), TrackingManager::AttributionId());
            sent[i].params.erase("appsflyer_id");
            EXPECT_EQ(sent[i].params, c.expected[i].second) << sent[i].params.dump();
        }
        EXPECT_TRUE(Limited().empty());
    }
}

TEST_F(TrackingEventsTest, LevelStartRemembersTheLastModeAndLevelPlayed) {
    TrackingManager::TrackLevelStart("autumn", 6, "restart", "main_gameplay", 200, 30, "online",
                                     "normal", 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("lastPlayedGameMode"), "autumn");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lastPlayedGameLevel"), 6);
}

TEST_F(TrackingEventsTest, AchievedLevelGoesToTheLimitedBackEndOnlyWithinItsRange) {
    for (int level : {0, 1, 1200, 1201, -5}) GameEventLog::TrackAchievedLevel(level);
    auto sent = Limited();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "af_level_achieved");
    EXPECT_EQ(sent[0].params, json({{"af_level", "1"}}));
    EXPECT_EQ(sent[1].params, json({{"af_level", "1200"}}));
    EXPECT_TRUE(General().empty());
}

TEST_F(TrackingEventsTest, StandardParametersLeaveOutCoinsUntilConnectedAndFollowTheMiniGame) {
    TrackingHelper::ConnectPlayerValues(nullptr, nullptr);
    TrackingManager::TrackEventThemeShow("xmas");
    auto params = General().back().params;
    params.erase("appsflyer_id");
    EXPECT_EQ(params, json({{"level", 0}, {"event", "xmas"}}));

    TrackingHelper::ConnectPlayerValues([] { return 30; }, [] { return 5; });
    TrackingHelper::ConnectMiniGameLevel([] { return 4; });
    TrackingHelper::CurrentGameMode = GameMode::MiniGame;
    TrackingManager::TrackEventThemeShow("xmas");
    params = General().back().params;
    params.erase("appsflyer_id");
    EXPECT_EQ(params, json({{"level", 4}, {"coin_balance", 5}, {"event", "xmas"}}));
}

TEST_F(TrackingEventsTest, SpentCreditsGoToTheSocialBackEnd) {
    TrackingManager::LogSpendCreditsEvent("TimeUp", 100);
    Step();
    auto sent = SentTo("social");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params, json({{"reason", "TimeUp"}, {"value", 100.0}}));
    EXPECT_TRUE(General().empty());
}

}  // namespace
