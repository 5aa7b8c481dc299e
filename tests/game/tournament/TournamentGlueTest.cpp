#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/web/Network.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/events/tournament/TournamentGlue.h"
#include "game/events/tournament/TournamentSimulation.h"
#include "game/events/tournament/TournamentTester.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/social/services/SocialCommon.h"
#include "game/social/services/UserManager.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

using namespace Tournament;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

class TournamentGlueTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TournamentActionsRequired::Clear();
        TournamentBaseClass::Config() = TournamentConfig::BuiltIn();
        YorpRemoteConfigHandler::DisableForAutoShow() = false;
        state = std::make_shared<TournamentStateData>();
        auto* host = engine::GameObject::Create("Tournament");
        utility = host->AddComponent<TournamentUtility>();
        utility->tournamentState = state;
        utility->dataManager = host->AddComponent<DataManager>();
        utility->dataManager->participantDataTable = std::make_shared<ParticipantDataTable>();
        utility->dataManager->tournamentStateData = state;
        button = engine::GameObject::Create("TournamentButton");
        button->AddComponent<engine::ui::Button>()->onClick.AddListener([this] { ++opened; });
        utility->tournamentButton = button;
        board = engine::GameObject::Create("Board")->AddComponent<LeaderboardTournament>();
        Step();
    }
    void TearDown() override {
        TournamentActionsRequired::Clear();
        EngineFixture::TearDown();
    }
    const TournamentDataPrefs& Prefs() { return TournamentBaseClass::Tuning().tournamentDataPrefs; }
    ParticipantDataTable Table(std::vector<int> scores) {
        ParticipantDataTable t;
        t.MaxUserAmount = 50;
        for (int s : scores) t.participantsList.emplace_back(s, "P" + std::to_string(s), "FR", s);
        return t;
    }
    bool Opens() { return utility->IsShowPopUpTournament(1, 2, 1000); }
    void NextDay() {
        SetNow(DateTime(DateTime::UtcNow().Ticks() + TimeSpan::TicksPerDay, DateTimeKind::Utc));
    }

    std::shared_ptr<TournamentStateData> state;
    TournamentUtility* utility = nullptr;
    LeaderboardTournament* board = nullptr;
    engine::GameObject* button = nullptr;
    int opened = 0;
};

TEST_F(TournamentGlueTest, ThePlayerRanksAfterParticipantsWithTheSameScore) {
    const auto table = Table({100, 90, 90, 50, 39, 30, 20, 10, 5, 1});
    Prefs().SetPlayerLastScorePrefs(90);
    const auto ranked = board->CreateLeaderboardFromRawData(table, true);
    ASSERT_EQ(ranked.size(), 11u);
    EXPECT_TRUE(board->IsCurrentUserInLeaderboard(3, ranked));
    EXPECT_EQ(ranked[3].userName, "YOU" + board->KeyString());
    EXPECT_EQ(board->KeyString().size(), 8u);
    EXPECT_EQ(ClaimRewardManager::PlayerPlacementInLeaderboard(table), 4);
    const auto ascending = board->CreateLeaderboardFromRawData(table, false);
    EXPECT_EQ(ascending.front().score, 1);
    EXPECT_TRUE(board->IsCurrentUserInLeaderboard(9, ascending)) << "after the two 90s";
}

TEST_F(TournamentGlueTest, AClaimGrantsThePackInOrderAndTracksOnlyTheTopThree) {
    auto& rewards = TournamentBaseClass::Tuning().rewardTable;
    ASSERT_TRUE(
        rewards.SetNewRewardTable({{2,
                                    {{3, RewardType::Coin, nullptr},
                                     {1, RewardType::Hint, nullptr},
                                     {2, RewardType::Thunder, nullptr}},
                                    nullptr,
                                    nullptr},
                                   {7, {{5, RewardType::Freeze, nullptr}}, nullptr, nullptr}}));
    struct Case {
        int playerScore;
        std::vector<std::pair<RewardType, int>> granted;
        std::vector<int> tracked;
    } cases[] = {
        {95, {{RewardType::Coin, 3}, {RewardType::Hint, 1}, {RewardType::Thunder, 2}}, {2}},
        {25, {{RewardType::Freeze, 5}}, {}},
    };
    const auto table = Table({100, 90, 80, 70, 60, 50});
    for (const auto& c : cases) {
        std::vector<std::pair<RewardType, int>> granted;
        std::vector<int> tracked;
        TournamentActionsRequired::OnReceiveReward = [&](RewardType t, int a) {
            granted.emplace_back(t, a);
        };
        TournamentActionsRequired::TrackPlacement = [&](int p) { tracked.push_back(p); };
        Prefs().SetHasClaimRewardPrefs(0);
        Prefs().SetPlayerLastScorePrefs(c.playerScore);
        state->state = TournamentState::Concluded;
        const int place = ClaimRewardManager::PlayerPlacementInLeaderboard(table);
        ASSERT_TRUE(ClaimRewardManager::IsUserReceiveReward(table, *state, place));
        ASSERT_TRUE(ClaimRewardManager::Claim(table));
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(tracked, c.tracked);
        EXPECT_EQ(Prefs().GetHasClaimRewardPrefs(), 1);
        EXPECT_FALSE(ClaimRewardManager::IsUserReceiveReward(table, *state, place)) << "once";
    }
    // The flag and the grants reach the disk together.
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TournamentDataPrefs::kHasClaimReward, 0), 1);
}

TEST_F(TournamentGlueTest, NoClaimWithoutTheHostsGrant) {
    Prefs().SetPlayerLastScorePrefs(1000);
    EXPECT_FALSE(ClaimRewardManager::Claim(Table({5})));
    EXPECT_TRUE(Logged("You must set action ReceiveReward"));
    EXPECT_EQ(Prefs().GetHasClaimRewardPrefs(), 0);
}

TEST_F(TournamentGlueTest, TheGamesCallbacksGrantCoinsAndBoostersAndTrackThem) {
    TrackingManager::instance();
    AudioSystem::Init();
    engine::GameObject::Create("Host")->AddComponent<YorpTournamentActionRequired>();
    Step(3);  // the analytics back ends start
    const int coins = GameData::GetGem();
    const int thunder = BoosterTypeExtensions::GetTotal(BoosterType::Thunder);
    TournamentActionsRequired::OnReceiveReward(RewardType::Coin, 500);
    TournamentActionsRequired::OnReceiveReward(RewardType::Thunder, 2);
    EXPECT_EQ(GameData::GetGem(), coins + 500);
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Thunder), thunder + 2);
    int claims = 0;
    for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general")) {
        auto id = r.params.find("itemID");
        auto currency = r.params.find("currency");
        if (id != r.params.end() && std::get<std::string>(id->second) == "tournament" &&
            currency != r.params.end())
            ++claims;
    }
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(TournamentActionsRequired::GetCurrentLevel(), GameData::GetCurrentLevel() + 1);
    TournamentActionsRequired::OnOpenTourSound();
    EXPECT_TRUE(Logged("playEffect: Sparkly Fairy Magic 2"));
    // The overlay shows the connection notice on two lines, any other message as it is.
    RestorePanel* overlay = RestorePanel::instance();
    const std::pair<const char*, const char*> panels[] = {
        {"Oops! Please check your internet connection.", "Please check\nyour internet connection"},
        {"LOADING", "LOADING"}};
    for (const auto& [message, shown] : panels) {
        TournamentActionsRequired::ShowPanel(message);
        EXPECT_TRUE(overlay->IsShowing()) << message;
        EXPECT_EQ(overlay->txtRestoreStatus->text, shown);
        TournamentActionsRequired::HidePanel();
        EXPECT_FALSE(overlay->IsShowing()) << message;
    }
    TournamentActionsRequired::TrackPlacement(2);
    const auto records = sdk::AnalyticsJournal::RecordsOf("general");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().name, "StarTournament_Claim");
    EXPECT_EQ(std::get<int64_t>(records.back().params.at("location")), 2);
}

// Offline, the window's data refresh shows the connection notice for 2 s on the busy overlay,
// also when no overlay was made before (the window opened straight from home).
TEST_F(TournamentGlueTest, TheConnectionNoticeShowsOfflineWithoutAnEarlierOverlay) {
    engine::GameObject::Create("Host")->AddComponent<YorpTournamentActionRequired>();
    auto* notice = engine::GameObject::Create("Notice")->AddComponent<NoInternetPanel>();
    Step();
    ASSERT_EQ(engine::FindObjectOfType<RestorePanel>(), nullptr);
    engine::Network::SetReachabilitySource(
        [] { return engine::NetworkReachability::NotReachable; });
    EXPECT_FALSE(notice->CheckForInternet());
    engine::Network::SetReachabilitySource(nullptr);
    Step();
    RestorePanel* overlay = engine::FindObjectOfType<RestorePanel>();
    ASSERT_NE(overlay, nullptr) << "the notice has no overlay to show on";
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_EQ(overlay->txtRestoreStatus->text, "Please check\nyour internet connection");
    StepSeconds(2.2);
    EXPECT_FALSE(overlay->IsShowing());
}

// The sample binding grants nothing and answers its own level, and nothing once it is gone.
TEST_F(TournamentGlueTest, TheSampleBindingOnlyLogsAndAnswersItsOwnLevel) {
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<DemoActionRequired>();
    demo->CurrentLevel = 42;
    Step();
    const int coins = GameData::GetGem();
    TournamentActionsRequired::OnReceiveReward(RewardType::Coin, 500);
    EXPECT_EQ(GameData::GetGem(), coins);
    EXPECT_TRUE(Logged("DemoActionRequired - receive reward"));
    EXPECT_EQ(TournamentActionsRequired::GetCurrentLevel(), 42);
    engine::GameObject::Destroy(&demo->gameObject());
    Step();
    EXPECT_EQ(TournamentActionsRequired::GetCurrentLevel(), 0);
}

TEST_F(TournamentGlueTest, StarsCountForTheRankOnlyWhileTheTournamentRuns) {
    for (auto s : {TournamentState::Active, TournamentState::Concluded, TournamentState::Disable}) {
        engine::PlayerPrefs::DeleteAll();
        Prefs().SetPlayerLastScorePrefs(1);
        state->state = s;
        utility->IncreaseUserScore(3);
        const bool active = s == TournamentState::Active;
        EXPECT_EQ(Prefs().GetPlayerCurrentScorePrefs(), 3);
        EXPECT_EQ(Prefs().GetPlayerLastScore(), active ? 3 : 1);
        EXPECT_EQ(Prefs().GetAmountScoreChangeSinceLastOpen(), active ? 3 : 0);
    }
}

TEST_F(TournamentGlueTest, ARunningTournamentOpensByItselfOnceADayBeforeAJoin) {
    state->state = TournamentState::Active;
    EXPECT_TRUE(Opens());
    EXPECT_FALSE(Opens());
    EXPECT_FALSE(Opens());
    NextDay();
    EXPECT_TRUE(Opens());
    EXPECT_FALSE(Opens());
}

TEST_F(TournamentGlueTest, AJoinedPlayerSeesItAgainTheSameDayOnlyAfterAThousandStars) {
    state->state = TournamentState::Active;
    Prefs().SetHasJoinTournamentDataPrefs(1);
    EXPECT_TRUE(Opens());
    Prefs().SetScoreChangeAmountSinceLastClose(999);
    EXPECT_FALSE(Opens());
    Prefs().SetScoreChangeAmountSinceLastClose(1000);
    EXPECT_TRUE(Opens());
    EXPECT_FALSE(Opens()) << "never a third time";
}

TEST_F(TournamentGlueTest, SwitchedOffRemotelyTheButtonHidesAndNoKeyIsTouched) {
    YorpRemoteConfigHandler::DisableForAutoShow() = true;
    state->state = TournamentState::Active;
    EXPECT_FALSE(Opens());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(TournamentDataPrefs::kCurrentDayShowPopup));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(TournamentDataPrefs::kTimeShowPopup));
}

TEST_F(TournamentGlueTest, OfflineOrUnavailableItDoesNotOpen) {
    state->state = TournamentState::Disable;
    EXPECT_FALSE(Opens());
    state->state = TournamentState::Active;
    engine::Network::SetReachabilitySource(
        [] { return engine::NetworkReachability::NotReachable; });
    EXPECT_FALSE(Opens());
    engine::Network::SetReachabilitySource(nullptr);
    button->SetActive(false);
    EXPECT_FALSE(Opens());
}

TEST_F(TournamentGlueTest, AnUnreadableDayKeyIsWrittenAgainSoTheTournamentStillOpens) {
    state->state = TournamentState::Active;
    Prefs().SetCurrentDayShowPopupPrefs("not a date");
    EXPECT_TRUE(Opens());
    DateTime stored;
    EXPECT_TRUE(DateTime::TryParse(Prefs().GetCurrentDayShow(), stored));
    EXPECT_FALSE(Opens());
}

TEST_F(TournamentGlueTest, AConcludedTournamentOpensWhileItsRewardWaits) {
    state->state = TournamentState::Concluded;
    Prefs().SetHasJoinTournamentDataPrefs(1);
    Prefs().SetPlayerLastScorePrefs(95);
    auto& dm = *utility->dataManager;
    dm.participantDataTable->SetNewTable(5, Table({100, 90}).participantsList);
    dm.ManualSave();
    dm.participantDataTable->participantsList.clear();
    EXPECT_TRUE(Opens()) << "place 2 has a pack";
    EXPECT_EQ(dm.participantDataTable->participantsList.size(), 2u) << "read from the file";
    Prefs().SetHasClaimRewardPrefs(1);
    NextDay();
    EXPECT_FALSE(Opens());
    EXPECT_EQ(Prefs().GetCurrentDayShow(), "");
    EXPECT_EQ(Prefs().GetTimeShowPopUp(), 0);
}

TEST_F(TournamentGlueTest, OpeningByItselfIsATapOnTheButton) {
    utility->AutoShowTournament();
    EXPECT_EQ(opened, 1);
}

TEST_F(TournamentGlueTest, ClosingAfterAnEarlierConcludedTournamentStartsAgain) {
    auto check = std::make_shared<SoSystem::GameEvent>();
    int checks = 0;
    check->Subcribe(
        SoSystem::GameEvent::Action(&checks, "n", [&checks](const auto&) { ++checks; }));
    board->isOpeningUI = std::make_shared<SoSystem::BoolVariable>();
    board->isOpeningUI->SetValue(true);
    Prefs().SetHasJoinTournamentDataPrefs(1);
    Prefs().SetCurrentTournamentIndexPrefs(3);
    Prefs().SetLastTournamentIndexPrefs(3);
    state->state = TournamentState::Concluded;
    board->OnCloseLeaderboard(*state, check);
    EXPECT_EQ(checks, 0) << "the same period";
    Prefs().SetLastTournamentIndexPrefs(2);
    board->OnCloseLeaderboard(*state, check);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(Prefs().GetHasJoinTournamentDataPrefs(), 0);
    EXPECT_FALSE(board->isOpeningUI->Value());
}

}  // namespace

namespace {

TEST_F(TournamentGlueTest, ASignInNamesThePlayerWhenSocialServicesAreOn) {
    engine::GameObject::Create("Host")->AddComponent<YorpTournamentActionRequired>();
    auto* users = engine::GameObject::Create("Users")->AddComponent<UserManager>();
    Step();
    struct Case {
        bool socialOn;
        nlohmann::json user;
        const char* name;
    } cases[] = {
        {true, {{"displayName", "Ann"}}, "Ann"},
        {true, {{"displayName", ""}}, "YOU"},
        {false, {{"displayName", "Bob"}}, "YOU"},
        {true, {{"other", 1}}, "YOU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().SetPlayerNamePrefs("YOU");
        testing_support::RemoteConfigProbe::Values().socialServices = c.socialOn;
        users->SetCurrentUser(c.user);
        SocialListener::OnLoggedIn().Invoke(true);
        EXPECT_EQ(Prefs().GetPlayerNamePrefs(), c.name);
    }
    users->SetCurrentUser(nlohmann::json{{"displayName", "Cy"}});
    testing_support::RemoteConfigProbe::Values().socialServices = true;
    SocialListener::OnLoggedIn().Invoke(false);  // a failed sign-in names nobody
    EXPECT_EQ(Prefs().GetPlayerNamePrefs(), "YOU");
}

}  // namespace

namespace {

// The developer's tool acts through the game's own rules, with its looser numbers: three
// openings a day and 3000 stars between the later ones.
TEST_F(TournamentGlueTest, TheTesterShowsScoresKeepsTheFileAndPlaysHomeVisits) {
    auto* tester = engine::GameObject::Create("Tester")->AddComponent<TournamentTester>();
    tester->tournamentUtility = utility;
    tester->dataManager = utility->dataManager;
    tester->scoreText = engine::GameObject::CreateUI("Score")->AddComponent<engine::ui::Text>();
    tester->nameText = engine::GameObject::CreateUI("Name")->AddComponent<engine::ui::Text>();
    Prefs().SetPlayerNamePrefs("Tess");
    Prefs().SetPlayerCurrentScorePrefs(40);
    Step();
    EXPECT_EQ(tester->scoreText->text, "40");
    EXPECT_EQ(tester->nameText->text, "Tess");

    state->state = TournamentState::Active;
    tester->IncreaseScore(5);
    EXPECT_EQ(tester->scoreText->text, "45");
    EXPECT_EQ(Prefs().GetPlayerLastScore(), 45);
    EXPECT_EQ(Prefs().GetAmountScoreChangeSinceLastOpen(), 5);

    auto& table = *utility->dataManager->participantDataTable;
    table.SetNewTable(3, Table({70, 20, 10}).participantsList);
    tester->SaveParticipants();
    table.participantsList.clear();
    tester->LoadParticipants();
    ASSERT_EQ(table.participantsList.size(), 3u);
    EXPECT_EQ(table.participantsList[0].score, 70);

    Prefs().SetHasJoinTournamentDataPrefs(1);
    const std::pair<int, bool> visits[] = {
        {0, true}, {2999, false}, {3000, true}, {3000, true}, {3000, false}};
    for (const auto& [change, opens] : visits) {
        SCOPED_TRACE(tester->Visits());
        Prefs().SetScoreChangeAmountSinceLastClose(change);
        const int before = opened;
        EXPECT_EQ(tester->PlayHomeVisit(), opens);
        EXPECT_EQ(opened - before, opens ? 1 : 0);
    }
    EXPECT_EQ(tester->Visits(), 5);
}

}  // namespace
