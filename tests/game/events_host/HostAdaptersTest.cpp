#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Haptics.h"
#include "engine/resources/Resources.h"
#include "game/analytics/EventTracking.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/host/CustomGameEventDelegate.h"
#include "game/events/framework/host/GESocial_SocialServiceAdapter.h"
#include "game/events/framework/host/QorvexLibsAdapters.h"
#include "game/events/framework/host/WeeklyChallengeLink.h"
#include "game/events/framework/host/Yorp_WC_Tracking.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/shop/StateShop.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/AnalyticsRecords.h"
#include "support/EngineFixture.h"
#include "support/level/PlainGameEvent.h"

using EventTracking::ItemIDSource;
using EventTracking::ItemType;
using QVXGameEvent::GameEventUser;
using QVXGameEvent::GESocial_SocialServiceAdapter;
using QVXGameEvent::WeeklyCheckpointState;
using QVXGameEvent::WeeklyTrackingRecord;

namespace {

using PlainEvent = testing_support::PlainGameEvent;

// The analytics back end takes an event on the frame after it was sent.
std::vector<nlohmann::json> Recorded(const std::string& name) {
    return testing_support::ParamsOf(name);
}

const WeeklyTrackingRecord kRecord{"wc_main", engine::DateTime(2026, 12, 21, 0, 0, 0), 3};

class HostTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        hub = GameEventManager::I();
        host = hub->gameObject().AddComponent<CustomGameEventDelegate>();
        event = engine::GameObject::Create("event")->AddComponent<PlainEvent>();
        hub->AddEvent(event);
        engine::PlayerPrefs::SetInt("level", 30);
        TrackingManager::instance();
        Step();  // the analytics back ends start
        coinRefreshes = 0;
        StateShop::OnUpdateCoin().AddListener([this] { ++coinRefreshes; });
        sdk::AnalyticsJournal::Clear();
    }
    void TearDown() override {
        WeeklyChallengeLink::ClearSource();
        EngineFixture::TearDown();
    }
    static void LinkWeekly(std::vector<WeeklyCheckpointState> track,
                           std::vector<WeeklyCheckpointState> toAnimate) {
        WeeklyChallengeLink::SetSource({[] { return std::optional(kRecord); },
                                        [track] { return track; },
                                        [toAnimate] { return toAnimate; }});
    }

    std::vector<nlohmann::json> Tracked(const std::string& name) {
        Step();
        return Recorded(name);
    }

    GameEventManager* hub = nullptr;
    CustomGameEventDelegate* host = nullptr;
    PlainEvent* event = nullptr;
    int coinRefreshes = 0;
};

TEST_F(HostTest, TheDelegateServesTheHubWhileItLives) {
    EXPECT_EQ(GameEventManager::Delegate(), host);
    EXPECT_EQ(GameEventExtensions::GetCurrentLevel(event), 30);
    auto* second = hub->gameObject().AddComponent<CustomGameEventDelegate>();
    Step();
    EXPECT_EQ(GameEventManager::Delegate(), host);
    EXPECT_EQ(hub->gameObject().GetComponents<CustomGameEventDelegate>().size(), 1u);
    (void)second;
    engine::GameObject::Destroy(host);
    Step();
    EXPECT_EQ(GameEventManager::Delegate(), nullptr);
}

TEST_F(HostTest, AWeeklyGrantAddsCoinsStarsAndExtraTimeAndTracksIt) {
    LinkWeekly({}, {{0, 5, true}, {1, 10, false}, {2, 20, true}});
    const int coins = GameData::GetGem();
    const engine::DateTime before = engine::DateTime::Now();
    GameEventExtensions::OnGetRewards(event, {{"C", 50}, {"Star", 3}, {"ETime", 30}});

    EXPECT_EQ(GameData::GetGem(), coins + 50);
    EXPECT_EQ(GameData::GetStarChestProgress(), 3);
    const engine::TimeSpan unlimited =
        BoosterTypeExtensions::GetUnlimitedExpiryDate(BoosterType::ExtraTime) - before;
    EXPECT_NEAR(unlimited.TotalMinutes(), 30.0, 0.1);
    EXPECT_EQ(coinRefreshes, 1);

    const auto claim = Tracked("ges_claim");
    ASSERT_EQ(claim.size(), 1u);
    EXPECT_EQ(claim[0]["type"], "collectobject");

    const auto lines = Tracked("resource_change");
    ASSERT_EQ(lines.size(), 2u);  // stars are not tracked
    EXPECT_EQ(lines[0]["currency"], EventTracking::ToText(ItemType::Coin));
    EXPECT_EQ(lines[0]["isTime"], false);
    EXPECT_EQ(lines[1]["currency"], EventTracking::ToText(ItemType::ExtraTime));
    EXPECT_EQ(lines[1]["isTime"], true);
    for (const auto& line : lines) {
        EXPECT_EQ(line["itemID"], EventTracking::ToText(ItemIDSource::WeeklyChallenge));
        EXPECT_EQ(line["level"], 30);
    }

    const auto claimed = Tracked("WeeklyChallenge_claim");
    ASSERT_EQ(claimed.size(), 2u);  // the full checkpoints still to animate
    EXPECT_EQ(claimed[0]["id"], "wc_main_20261221_3");
    EXPECT_EQ(claimed[0]["name"], "wc_main");
    EXPECT_EQ(claimed[0]["checkpoint"], 1);
    EXPECT_EQ(claimed[0]["mission"], 5);
    EXPECT_EQ(claimed[0]["type"], "common");
    EXPECT_EQ(claimed[0]["level"], "31");
    EXPECT_EQ(claimed[1]["checkpoint"], 3);
    EXPECT_EQ(claimed[1]["mission"], 20);
}

TEST_F(HostTest, AGrantWithoutAnEventGrantsTheSameButTracksNoItem) {
    LinkWeekly({}, {{0, 5, true}});
    const int coins = GameData::GetGem();
    GameEventExtensions::OnGetRewards({{"C", 50}, {"Star", 3}, {"ETime", 30}});
    EXPECT_EQ(GameData::GetGem(), coins + 50);
    EXPECT_EQ(GameData::GetStarChestProgress(), 3);
    EXPECT_TRUE(BoosterTypeExtensions::isUnlimitedTime(BoosterType::ExtraTime));
    EXPECT_EQ(coinRefreshes, 1);
    ASSERT_EQ(Tracked("ges_claim").size(), 1u);
    EXPECT_EQ(Tracked("ges_claim")[0]["type"], "unknown");
    EXPECT_TRUE(Tracked("resource_change").empty());
    EXPECT_TRUE(Tracked("WeeklyChallenge_claim").empty());
}

TEST_F(HostTest, BoostersAreGrantedByTheirAbbreviation) {
    struct Case {
        const char* name;
        std::optional<BoosterType> booster;
    };
    const Case cases[] = {{"F", BoosterType::Freeze},    {"H", BoosterType::Hint},
                          {"E", BoosterType::ExtraTime}, {"T", BoosterType::Thunder},
                          {"B", BoosterType::ExtraBox},  {"R", BoosterType::TileReturn},
                          {"f", std::nullopt},           {"Gem", std::nullopt}};
    const BoosterType all[] = {BoosterType::Freeze,    BoosterType::Hint,
                               BoosterType::ExtraTime, BoosterType::Thunder,
                               BoosterType::ExtraBox,  BoosterType::TileReturn};
    event->info = GameEventConstant::BUTTERFLY_CHALLENGE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> before;
        for (BoosterType b : all) before.push_back(BoosterTypeExtensions::GetTotal(b));
        sdk::AnalyticsJournal::Clear();
        GameEventExtensions::OnGetRewards(event, {{c.name, 2}});
        for (size_t i = 0; i < std::size(all); ++i)
            EXPECT_EQ(BoosterTypeExtensions::GetTotal(all[i]),
                      before[i] + (c.booster == all[i] ? 2 : 0));
        const auto lines = Tracked("resource_change");
        ASSERT_EQ(lines.size(), c.booster ? 1u : 0u);
        if (c.booster) {
            EXPECT_EQ(
                lines[0]["currency"],
                EventTracking::ToText(BoosterTypeExtensions::ToEventTrackingItemType(*c.booster)));
            EXPECT_EQ(lines[0]["itemID"], EventTracking::ToText(ItemIDSource::ButterflyChallenge));
        }
    }
}

TEST_F(HostTest, TheSourceOfAGrantFollowsTheGrantingEvent) {
    struct Case {
        const GameEventInfo* info;
        ItemIDSource source;
    };
    const Case cases[] = {
        {GameEventConstant::MISSION_PASS, ItemIDSource::MissionPass},
        {GameEventConstant::WEEKLY_CHALLENGE, ItemIDSource::WeeklyChallenge},
        {GameEventConstant::BUTTERFLY_CHALLENGE, ItemIDSource::ButterflyChallenge},
        {GameEventConstant::TOURNAMENT, ItemIDSource::MissionPass}};
    EXPECT_EQ(CustomGameEventDelegate::SourceOf(nullptr), ItemIDSource::Error);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info->Id);
        event->info = c.info;
        EXPECT_EQ(CustomGameEventDelegate::SourceOf(event), c.source);
    }
}

TEST_F(HostTest, TrackEventPassesItsParametersOn) {
    const nlohmann::json parameters = {{"type", "collectobject"}, {"count", 3}, {"ok", true}};
    GameEventExtensions::TrackEvent(event, "ges_show", &parameters);
    GameEventExtensions::TrackEvent(event, "ges_plain", nullptr);
    const auto shown = Tracked("ges_show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["type"], "collectobject");
    EXPECT_EQ(shown[0]["count"], 3);
    EXPECT_EQ(shown[0]["ok"], true);
    EXPECT_EQ(Tracked("ges_plain").size(), 1u);
}

// --- weekly checkpoint analytics ---

TEST(WeeklyTracking, TheEventIdNamesTheRecordItsSeasonStartAndSeason) {
    EXPECT_EQ(QVXGameEvent::WeeklyChallengeTracking::EventId(kRecord), "wc_main_20261221_3");
    EXPECT_EQ(QVXGameEvent::WeeklyChallengeTracking::EventId({"once", std::nullopt, 0}), "once__0");
}

TEST(WeeklyTracking, AReachChecksEveryNumberFromPreviousToCurrent) {
    const std::vector<WeeklyCheckpointState> track = {
        {0, 5, true}, {1, 10, true}, {2, 15, false}, {3, 20, true}, {4, 25, false}};
    struct Case {
        int previous, current;
        std::vector<int32_t> reported;
    };
    const Case cases[] = {{0, 1, {1}}, {2, 4, {2, 4}}, {0, 0, {}},
                          {4, 6, {4}}, {3, 2, {}},     {-2, 2, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.previous) + ".." + std::to_string(c.current));
        EXPECT_EQ(
            QVXGameEvent::WeeklyChallengeTracking::ReachedNumbers(c.previous, c.current, track),
            c.reported);
    }
}

TEST_F(HostTest, TheTrackerReportsReachedCheckpointsOnlyWhileEnabled) {
    LinkWeekly({{0, 5, true}, {1, 10, true}, {2, 15, false}}, {});
    auto* tracker = hub->gameObject().AddComponent<Yorp_WC_Tracking>();
    QVXGameEvent::WeeklyChallenge::Notifications::OnNewCheckPointReach().Invoke(1, 3);
    auto reached = Tracked("WeeklyChallenge_reach");
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[0]["id"], "wc_main_20261221_3");
    EXPECT_EQ(reached[0]["checkpoint"], 1);
    EXPECT_EQ(reached[1]["checkpoint"], 2);
    EXPECT_EQ(reached[1]["mission"], 10);
    EXPECT_EQ(reached[1]["level"], "31");
    tracker->SetEnabled(false);
    QVXGameEvent::WeeklyChallenge::Notifications::OnNewCheckPointReach().Invoke(1, 3);
    EXPECT_EQ(Tracked("WeeklyChallenge_reach").size(), 2u);
}

// --- players around the player ---

nlohmann::json Player(const std::string& uid, const std::string& name, int value,
                      const std::string& filter) {
    return {{"uid", uid}, {"displayName", name}, {"value", value}, {"filterValue", filter}};
}

TEST_F(HostTest, AroundPlayersDropThePlayerAndAreFilledWithGeneratedOnes) {
    nlohmann::json result = {{"aroundPlayers",
                              {Player("a", "Ann", 30, "FR"), Player("me", "Me", 20, "US"),
                               Player("b", "Bob", 10, "DE"), Player("c", "Cid", 5, "IT")}}};
    result["aroundPlayers"][2]["country"] = "AT";
    const auto users = GESocial_SocialServiceAdapter::AroundPlayers(result, 5, "me");
    ASSERT_EQ(users.size(), 5u);
    EXPECT_EQ(users[0]["displayName"], "Ann");
    EXPECT_EQ(users[0]["country"], "FR");
    EXPECT_EQ(users[0]["value"], 30);
    EXPECT_EQ(users[1]["displayName"], "Bob");
    EXPECT_EQ(users[1]["country"], "AT");  // its own country stays
    EXPECT_EQ(users[2]["displayName"], "Cid");
    for (size_t i = 3; i < 5; ++i) {
        EXPECT_FALSE(users[i].contains("uid")) << i;  // generated
        EXPECT_TRUE(users[i].contains("country")) << i;
    }
    const auto capped = GESocial_SocialServiceAdapter::AroundPlayers(result, 2, "me");
    ASSERT_EQ(capped.size(), 2u);
    EXPECT_EQ(capped[1]["displayName"], "Bob");
    EXPECT_EQ(
        GESocial_SocialServiceAdapter::AroundPlayers(nlohmann::json::object(), 3, "me").size(), 3u);
}

TEST_F(HostTest, WithoutALeaderboardServiceGeneratedPlayersAnswerAtOnce) {
    auto* social = hub->gameObject().AddComponent<GESocial_SocialServiceAdapter>();
    std::vector<std::vector<GameEventUser>> answers;
    social->GetAroundUsers("board", 4, [&](auto users) { answers.push_back(std::move(users)); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].size(), 4u);
    EXPECT_FALSE(social->HasPendingRequest());
}

class AroundRanksTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        social = hub->gameObject().AddComponent<GESocial_SocialServiceAdapter>();
        GESocial_SocialServiceAdapter::SetAroundRanksRequest(
            [this](const nlohmann::json& p) { asked.push_back(p); });
    }
    void TearDown() override {
        GESocial_SocialServiceAdapter::SetAroundRanksRequest(nullptr);
        HostTest::TearDown();
    }
    void Ask(int n) {
        social->GetAroundUsers("board", n, [this](auto users) { answers.push_back(users); });
    }
    GESocial_SocialServiceAdapter* social = nullptr;
    std::vector<nlohmann::json> asked;
    std::vector<std::vector<GameEventUser>> answers;
    const nlohmann::json result = {
        {"aroundPlayers", {Player("a", "Ann", 3, "FR"), Player("b", "Bob", 2, "DE")}}};
};

TEST_F(AroundRanksTest, OneMorePlayerIsAskedForAndOnlyItsOwnAnswerCounts) {
    Ask(4);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], GESocial_SocialServiceAdapter::AroundRanksParameters("board", 5));
    EXPECT_EQ(asked[0]["count"], 5);
    social->OnGetAroundRanks(
        false, "", GESocial_SocialServiceAdapter::AroundRanksParameters("other", 5), result);
    EXPECT_TRUE(answers.empty());
    social->OnGetAroundRanks(false, "", asked[0], result);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].size(), 4u);
    EXPECT_EQ(answers[0][0]["displayName"], "Ann");
    EXPECT_EQ(answers[0][1]["displayName"], "Bob");
    social->OnGetAroundRanks(false, "", asked[0], result);  // a repeated answer finds no caller
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AroundRanksTest, AFailedOrSilentRequestIsAnsweredWithGeneratedPlayers) {
    Ask(3);
    social->OnGetAroundRanks(true, "offline", asked[0], result);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].size(), 3u);
    EXPECT_FALSE(answers[0][0].contains("uid"));

    Ask(2);
    StepSeconds(GESocial_SocialServiceAdapter::kAroundRanksTimeoutSeconds - 1);
    EXPECT_EQ(answers.size(), 1u);
    StepSeconds(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].size(), 2u);
    StepSeconds(GESocial_SocialServiceAdapter::kAroundRanksTimeoutSeconds);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(AroundRanksTest, ASecondRequestReplacesTheFirst) {
    Ask(3);
    Ask(2);
    social->OnGetAroundRanks(false, "", asked[0], result);
    EXPECT_TRUE(answers.empty());
    social->OnGetAroundRanks(false, "", asked[1], result);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].size(), 2u);
    // The first request's time-out does not answer the second caller twice.
    StepSeconds(GESocial_SocialServiceAdapter::kAroundRanksTimeoutSeconds + 1);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HostTest, TheCurrentUserIsGeneratedWithoutASignedInUser) {
    auto* social = hub->gameObject().AddComponent<GESocial_SocialServiceAdapter>();
    EXPECT_EQ(social->GetCurrentUser()["displayName"], "You");
    const auto boards = social->GetLeaderboardIDs();
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].LeaderboardID, "Nope");
    EXPECT_EQ(boards[0].LeaderboardName, "Nope from GESocial_SocialServiceAdapter");
}

TEST_F(HostTest, LeaderboardsAndFlagsComeFromTheSocialSettings) {
    const auto assets = dataFolder / "assets";
    std::filesystem::create_directories(assets / "SocialServices");
    engine::Resources::SetRoot(assets);
    engine::Resources::RegisterSprite("Flags/FR", engine::Sprite("FR", "Flags/FR", 4, 4));
    std::filesystem::create_directories(assets / "SO/SocialServices");
    std::ofstream(assets / "SO/SocialServices/SSSetting.json")
        << R"({"LeaderboardSetting":{"Leaderboards":[{"LeaderboardName":"Stars","LeaderboardID":"lb1"},)"
        << R"({"LeaderboardName":"Levels","LeaderboardID":"lb2"}]},)"
        << R"("LoginSetting":{"Flags":[{"Code":"FR","Flag":"Flags/FR"}]}})";
    auto* social = hub->gameObject().AddComponent<GESocial_SocialServiceAdapter>();
    const auto boards = social->GetLeaderboardIDs();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].LeaderboardID, "lb1");
    EXPECT_EQ(boards[1].LeaderboardName, "Levels");
    ASSERT_NE(social->GetFlagSprite("FR"), nullptr);
    EXPECT_EQ(social->GetFlagSprite("FR")->name, "FR");
    EXPECT_EQ(social->GetFlagSprite("XX"), nullptr);
}

// --- sound and haptics ---

TEST_F(HostTest, TheVibrationAdapterPlaysImpactsWhileVibrationIsOn) {
    auto* vibrate = hub->gameObject().AddComponent<QVXGameEvent::GEVibrate_QorvexLibsAdapter>();
    ASSERT_EQ(vibrate->InitDelegate(), vibrate);
    engine::Haptics::ClearRecorded();
    QorvexLibs::Vibrate::VibrateManager::SetIsViBrate(true);
    vibrate->TriggerLightImpact();
    vibrate->TriggerMediumImpact();
    vibrate->TriggerHeavyImpact();
    EXPECT_EQ(engine::Haptics::PlayedKinds(), (std::vector<int>{4, 5, 6}));
    QorvexLibs::Vibrate::VibrateManager::SetIsViBrate(false);
    vibrate->TriggerHeavyImpact();
    EXPECT_EQ(engine::Haptics::PlayedKinds().size(), 3u);

    // The events' haptics service takes it from the hub's object.
    QorvexLibs::Vibrate::VibrateManager::SetIsViBrate(true);
    hub->InitAdapters(true);
    EXPECT_EQ(QVXGameEvent::GameEventVibrateManager::GetDelegate(), vibrate);
    QVXGameEvent::GameEventVibrateManager::TriggerMediumImpact();
    EXPECT_EQ(engine::Haptics::PlayedKinds().back(), 5);
}

TEST_F(HostTest, TheSoundAdapterAnswersNoneForAnUnknownSound) {
    auto* audio = hub->gameObject().AddComponent<QVXGameEvent::GEAudio_QorvexLibsAdapter>();
    ASSERT_EQ(audio->InitDelegate(), audio);
    EXPECT_FALSE(audio->PlaySound("NoSuchSound", 1));
    EXPECT_FALSE(audio->PlaySoundLoop("NoSuchSound", 1));
    audio->RemoveEffect({});  // nothing to remove
}

}  // namespace
