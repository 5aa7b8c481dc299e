// The remote per-level filter, and the manager's back ends: start failures, the attribution id,
// conversion data.
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "game/analytics/LevelDependentEventChecker.h"
#include "game/analytics/TrackingHelper.h"
#include "sdk/analytics/LocalAnalyticsBackend.h"
#include "sdk/analytics/LocalAttribution.h"

namespace {

using analytics_test::AnalyticsFixture;
using nlohmann::json;

class LevelFilterTest : public testing_support::EngineFixture {};

TEST_F(LevelFilterTest, BuiltInRulePassesMilestoneLevelsOnly) {
    struct Row {
        const char* name;
        bool sent;
    };
    const Row rows[] = {
        {"CompleteLevel_1", true},
        {"CompleteLevel_5", true},
        {"CompleteLevel_2000", true},
        {"CompleteLevel_6", false},
        {"CompleteLevel_2001", false},
        {"CompleteLevel_05", true},  // not the pattern's form, so no rule speaks of it
        {"CompleteLevel_", true},
        {"OutOfPack", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(LevelDependentEventChecker::CanSend(r.name, 6), r.sent);
    }
    // The built-in text is what the filter holds at start.
    EXPECT_TRUE(LevelDependentEventChecker::ApplyLevelDependentEventConfig(
        LevelDependentEventChecker::kDefaultConfig));
    EXPECT_EQ(LevelDependentEventChecker::RuleCount(), 1u);
}

TEST_F(LevelFilterTest, RefusedTextsKeepTheRulesInForce) {
    const char* refused[] = {
        "",
        "not json",
        R"([1,2])",
        R"({"rules":[]})",
        R"({"events":[{"eventName":"^Bad_([0-9]$","eventNameMode":"format","levelMode":"exact","levels":[1]}]})",
        R"({"events":[{"eventName":"X","eventNameMode":"glob","levelMode":"exact","levels":[1]}]})",
        R"({"events":[{"eventName":"X","eventNameMode":"exact","levelMode":"range","levels":[1]}]})",
        R"({"events":[{"eventName":"X","eventNameMode":"exact","levelMode":"exact","levels":["1"]}]})",
        R"({"events":[{"eventNameMode":"exact","levelMode":"exact","levels":[1]}]})",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        ClearLog();
        EXPECT_FALSE(LevelDependentEventChecker::ApplyLevelDependentEventConfig(text));
        EXPECT_TRUE(Logged("LevelDependentEventChecker - config refused"));
        EXPECT_TRUE(LevelDependentEventChecker::CanSend("CompleteLevel_5", 1));
        EXPECT_FALSE(LevelDependentEventChecker::CanSend("CompleteLevel_6", 1));
    }
}

// Remote expressions run in a backtracking engine: those that could take exponential time on a
// name they fail to match are refused like any malformed rule.
TEST_F(LevelFilterTest, ExpressionsThatCouldBacktrackWithoutLimitAreRefused) {
    const auto config = [](const std::string& pattern) {
        return json{{"events", json::array({json{{"eventName", "UseFreeze"},
                                                 {"eventNameMode", "exact"},
                                                 {"levelMode", "exact"},
                                                 {"levels", {3}}},
                                            json{{"eventName", pattern},
                                                 {"eventNameMode", "format"},
                                                 {"levelMode", "exact"},
                                                 {"levels", {2}}}})}}
            .dump();
    };
    struct Row {
        std::string pattern;
        bool accepted;
    };
    const Row rows[] = {
        {R"(^CompleteLevel_([1-9]\d*)$)", true},
        {R"(^Stage_(\d+)_done$)", true},
        {R"(^(?:Win|Lose)_(\d+)$)", true},  // a branch, but not repeated
        {R"(^Pack_([0-9]{1,4})$)", true},
        {R"(^Lv(x)?_(\d+)$)", true},
        {R"(^(a+)?_(\d+)$)", true},    // optional, not repeated
        {R"(^[(a+)+]_(\d+)$)", true},  // only a class
        {R"(^\(a+\)+_(\d+)$)", true},  // escaped brackets
        {std::string(256, 'x'), true},
        {std::string(257, 'x'), false},
        {"(a+)+", false},
        {"^(a|a)*$", false},
        {"(.*)*", false},
        {"^([0-9]+)+_(\\d+)$", false},
        {"((a)*)*", false},  // the repeat is one level down
        {"(?:a|b){2,}", false},
        {"(a*){3}", false},
        {"((a+)?)+", false},
        {"^(l)?(l)?(l)?(l)?_(\\d+)$", false},  // five repetitions in a row
        {"^(l)?(l)?_(\\d+)$", true},
        {"^(l)?*x$", false},     // a repetition repeated
        {"^a*?_(\\d+)$", true},  // lazy, not repeated
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pattern);
        ASSERT_TRUE(LevelDependentEventChecker::ApplyLevelDependentEventConfig(
            LevelDependentEventChecker::kDefaultConfig));
        ClearLog();
        EXPECT_EQ(LevelDependentEventChecker::ApplyLevelDependentEventConfig(config(r.pattern)),
                  r.accepted);
        if (r.accepted) {
            EXPECT_EQ(LevelDependentEventChecker::RuleCount(), 2u);
            EXPECT_FALSE(LevelDependentEventChecker::CanSend("UseFreeze", 4));
        } else {
            EXPECT_TRUE(Logged("LevelDependentEventChecker - config refused (the expression "));
            // The rules in force before still decide.
            EXPECT_EQ(LevelDependentEventChecker::RuleCount(), 1u);
            EXPECT_TRUE(LevelDependentEventChecker::CanSend("UseFreeze", 4));
            EXPECT_TRUE(LevelDependentEventChecker::CanSend("CompleteLevel_5", 1));
            EXPECT_FALSE(LevelDependentEventChecker::CanSend("CompleteLevel_6", 1));
        }
    }
}

TEST_F(LevelFilterTest, OverlongNamesMatchNoExpression) {
    ASSERT_TRUE(LevelDependentEventChecker::ApplyLevelDependentEventConfig(R"({"events":[
        {"eventName":"^Long_x*_(\\d+)$","eventNameMode":"format","levelMode":"exact","levels":[2]}
    ]})"));
    EXPECT_FALSE(LevelDependentEventChecker::CanSend("Long_xx_3", 2));
    EXPECT_TRUE(LevelDependentEventChecker::CanSend("Long_xx_2", 9));
    const std::string atLimit = "Long_" + std::string(256 - 7, 'x') + "_3";
    ASSERT_EQ(atLimit.size(), 256u);
    EXPECT_FALSE(LevelDependentEventChecker::CanSend(atLimit, 2));
    // One character more and no rule speaks of it, so it is sent.
    EXPECT_TRUE(LevelDependentEventChecker::CanSend("Long_x" + atLimit.substr(5), 2));
}

TEST_F(LevelFilterTest, NewRulesReplaceTheOldOnesAndExactNamesUseTheCurrentLevel) {
    ASSERT_TRUE(LevelDependentEventChecker::ApplyLevelDependentEventConfig(R"({"events":[
        {"eventName":"UseFreeze","eventNameMode":"exact","levelMode":"exact","levels":[3,4]},
        {"eventName":"^Stage_(\\d+)_done$","eventNameMode":"format","levelMode":"exact","levels":[2]}
    ]})"));
    EXPECT_EQ(LevelDependentEventChecker::RuleCount(), 2u);
    EXPECT_TRUE(LevelDependentEventChecker::CanSend("CompleteLevel_6", 1));  // old rule gone
    EXPECT_TRUE(LevelDependentEventChecker::CanSend("UseFreeze", 3));
    EXPECT_FALSE(LevelDependentEventChecker::CanSend("UseFreeze", 5));
    EXPECT_TRUE(LevelDependentEventChecker::CanSend("UseFreeze", std::nullopt));
    EXPECT_TRUE(LevelDependentEventChecker::CanSend("Stage_2_done", 9));
    EXPECT_FALSE(LevelDependentEventChecker::CanSend("Stage_3_done", 2));

    ASSERT_TRUE(LevelDependentEventChecker::ApplyLevelDependentEventConfig(R"({"events":[]})"));
    EXPECT_TRUE(LevelDependentEventChecker::CanSend("UseFreeze", 5));
}

TEST_F(LevelFilterTest, EachEngineStartsFromTheBuiltInRule) {
    ASSERT_TRUE(LevelDependentEventChecker::ApplyLevelDependentEventConfig(R"({"events":[]})"));
    Restart();
    EXPECT_FALSE(LevelDependentEventChecker::CanSend("CompleteLevel_6", 1));
}

class ManagerTest : public AnalyticsFixture {};

TEST_F(ManagerTest, LimitedEventsPassTheFilterOnlyAtListedLevels) {
    TrackingManager::TrackLimitedEvent("CompleteLevel_5");
    TrackingManager::TrackLimitedEvent("CompleteLevel_6");
    auto sent = Limited();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "CompleteLevel_5");
    EXPECT_EQ(sent[0].params, json::object());
    EXPECT_TRUE(General().empty());
}

TEST_F(ManagerTest, GeneralEventsAreFilteredAtTheCurrentLevel) {
    ASSERT_TRUE(LevelDependentEventChecker::ApplyLevelDependentEventConfig(
        R"({"events":[{"eventName":"UseFreeze","eventNameMode":"exact","levelMode":"exact","levels":[10]}]})"));
    int level = 9;
    TrackingHelper::ConnectPlayerValues([&] { return level; }, [] { return 0; });
    TrackingManager::TrackEvent("UseFreeze");
    level = 10;
    TrackingManager::TrackEvent("UseFreeze");
    EXPECT_EQ(General().size(), 1u);
}

TEST_F(ManagerTest, AttributionIdIsAddedToGeneralEventsOnceKnown) {
    std::string id = TrackingManager::AttributionId();
    ASSERT_FALSE(id.empty());
    TrackingManager::TrackEvent("OutOfPack");
    TrackingManager::TrackLimitedEvent("CompleteLevel_1");
    EXPECT_EQ(General().back().params, json({{"appsflyer_id", id}}));
    EXPECT_EQ(Limited().back().params, json::object());
}

TEST_F(ManagerTest, EventsBeforeTheIdAreSentWithoutIt) {
    Restart();
    TrackingManager::TrackEvent("early");
    Step(3);
    TrackingManager::TrackEvent("late");
    auto sent = General();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[0].params.contains("appsflyer_id"));
    EXPECT_TRUE(sent[1].params.contains("appsflyer_id"));
}

TEST_F(ManagerTest, ABackEndThatFailsToStartIsDroppedWhileTheOthersGoOn) {
    auto broken = std::make_shared<sdk::LocalAnalyticsBackend>();
    broken->SetFailStart(true);
    TrackingManager::RegisterGeneralBackend(broken);
    EXPECT_EQ(TrackingManager::GeneralBackendCount(), 2u);
    Step();
    EXPECT_EQ(TrackingManager::GeneralBackendCount(), 1u);
    EXPECT_TRUE(Logged("back end general did not start; removed"));
    TrackingManager::TrackEvent("OutOfPack");
    EXPECT_EQ(General().size(), 1u);
}

TEST_F(ManagerTest, EveryGeneralBackEndGetsEachEvent) {
    auto second = std::make_shared<sdk::LocalAnalyticsBackend>();
    TrackingManager::RegisterGeneralBackend(second);
    TrackingManager::RegisterGeneralBackend(second);  // once only
    Step();
    TrackingManager::TrackEvent("OutOfPack");
    EXPECT_EQ(General().size(), 2u);
}

TEST_F(ManagerTest, ConversionDataPassesTheCampaignAndAppliesTheVendorConfigOnce) {
    std::vector<std::string> campaigns;
    int applied = 0;
    bool ready = false;
    TrackingManager::ConnectCampaignHandler([&](const std::string& c) { campaigns.push_back(c); });
    TrackingManager::ConnectVendorConfig([&] { return ready; }, [&] { ++applied; });

    sdk::LocalAttribution::Shared()->SetInstallConversionData({{"campaign_id", "camp-9"}});
    Step(2);
    EXPECT_EQ(campaigns, std::vector<std::string>{"camp-9"});
    EXPECT_EQ(applied, 0);  // remote configuration not finished yet
    ready = true;
    Step(3);
    EXPECT_EQ(applied, 1);
    TrackingManager::onConversionDataSuccess({{"campaign_id", "camp-9"}});
    Step();
    EXPECT_EQ(applied, 1);
}

TEST_F(ManagerTest, EmptyConversionDataChangesNothing) {
    int applied = 0;
    TrackingManager::ConnectVendorConfig([] { return true; }, [&] { ++applied; });
    TrackingManager::onConversionDataSuccess({});
    Step();
    EXPECT_EQ(applied, 0);
}

}  // namespace
