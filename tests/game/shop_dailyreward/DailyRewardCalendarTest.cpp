#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/web/Network.h"
#include "game/core/data/GameData.h"
#include "game/core/time/TimeServerManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/framework/host/CustomGameEventDelegate.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/shop/dailyreward/DailyRewardConfig.h"
#include "game/shop/dailyreward/DailyRewardManager.h"
#include "game/shop/dailyreward/DailyRewardUtilities.h"
#include "support/EngineFixture.h"

namespace {

using namespace MetaLayer::DailyReward;
using engine::DateTime;
using engine::DateTimeKind;

// A day cell that remembers what the calendar told it.
class CellProbe : public RewardUIComponent {
public:
    std::vector<RewardData> rewards;
    int day = 0;
    bool today = false, claimed = false;
    int animations = 0;
    void UpdateUI(const std::vector<RewardData>& list, int dayNumber, bool isCurrentDay,
                  bool isClaimed) override {
        rewards = list;
        day = dayNumber;
        today = isCurrentDay;
        claimed = isClaimed;
    }
    void UpdateState(bool, bool) override {}
    void PlayAnimation() override { ++animations; }
    engine::Vec3 GetPosition() override { return transform().position(); }
    void OnClick() override {}
};

class PanelProbe : public IPanelButtonClaim {
public:
    std::array<std::function<void()>, 4> actions;
    bool hasReward = false, canClaim = false;
    float seconds = -1;
    void UpdateUI(bool r, bool c) override { hasReward = r, canClaim = c; }
    void SetAction(std::array<std::function<void()>, 4> a) override { actions = std::move(a); }
    void UpdateTextTimer(float s) override { seconds = s; }
};

std::vector<std::string> Strings(const std::vector<RewardData>& rewards) {
    std::vector<std::string> out;
    for (const auto& r : rewards) out.push_back(r.ToString());
    return out;
}

class CalendarTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SetLocal(2027, 3, 10, 12, 0);
        auto* root = engine::GameObject::Create("DailyReward");
        manager = root->AddComponent<DailyRewardManager>();
        // Holders three levels below the claim's reference space, as in the screen.
        auto* grid = engine::GameObject::Create(
            "Grid", &engine::GameObject::Create("Panel", &root->transform())->transform());
        for (int i = 0; i < 7; ++i) {
            auto* holder =
                engine::GameObject::Create("Day" + std::to_string(i + 1), &grid->transform());
            auto* reward = holder->AddComponent<Reward>();
            cells.push_back(holder->AddComponent<CellProbe>());
            reward->SetRewardUI(cells.back());
            manager->_rewards.push_back(reward);
        }
        DailyRewardManager::DelegatePanelButtonClaim() = &panel;
        DailyRewardConfig::LoadFromRemoteConfig(kDefaultDailyRewardConfig);
    }
    void SetLocal(int y, int mo, int d, int h, int mi) {
        SetNow(DateTime(y, mo, d, h, mi, 0, DateTimeKind::Utc));
    }
    std::vector<int> Days() const {
        std::vector<int> out;
        for (auto* c : cells) out.push_back(c->day);
        return out;
    }
    void ClaimPlain() {
        manager->Show();
        ASSERT_TRUE(panel.actions[0]);
        panel.actions[0]();
    }

    DailyRewardManager* manager = nullptr;
    std::vector<CellProbe*> cells;
    PanelProbe panel;
};

TEST_F(CalendarTest, ValidationNamesTheFirstFault) {
    const std::string good = kDefaultDailyRewardConfig;
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        std::string config;
        const char* logged;
    } cases[] = {
        {good, nullptr},
        {replaced(R"({"Note":"Day7")", R"({"Note":"Day7x")"), nullptr},
        {replaced(
             R"(,{"Note":"Day7","RewardLists":[{"Rewards":["C,27","H,5","E,32","H,5","F,6","M,9"],"HasReward":true},{"Rewards":["C,22","H,6"],"HasReward":false}]})",
             ""),
         "Data not enough 7 days"},
        {replaced(R"("C,20")", R"("C,0")"), "Quantity 0 must be >= 1"},
        {replaced(R"("C,20")", R"("C,2,0")"), "RewardRawData C,2,0 is not valid"},
        {replaced(R"("C,20")", R"("X,20")"), "RewardRawData X,20 is null"},
        {replaced(R"("C,20")", R"("C,99999999999")"), "RewardRawData C,99999999999 is null"},
        {replaced(R"([{"Rewards":["C,20"],"HasReward":false}])", "[]"),
         "DailyRewardDay.RewardList doesn't have any data"},
        {replaced(R"(["C,20"])", "[]"), "DailyRewardDay.RewardList.Rewards doesn't have any data"},
        {"{not json", "DailyRewardConfig: "},
    };
    for (const Case& c : cases) {
        ClearLog();
        EXPECT_EQ(DailyRewardConfig::VerifyConfig(c.config), c.logged == nullptr) << c.config;
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << c.logged;
        }
    }
}

TEST_F(CalendarTest, ABadRemoteValueKeepsTheLastGoodOneAndAnEmptyOneSwitchesOff) {
    ASSERT_TRUE(DailyRewardConfig::HasValidConfig());
    const std::string six =
        R"({"DailyReward":[{"Note":"Day1","RewardLists":[{"Rewards":["C,5"]}]}]})";
    DailyRewardConfig::LoadFromRemoteConfig(six);
    EXPECT_EQ(DailyRewardConfig::GetRemoteConfig(), kDefaultDailyRewardConfig);
    ASSERT_TRUE(DailyRewardConfig::HasValidConfig());
    EXPECT_EQ(DailyRewardConfig::dailyRewardDataManager()->DailyReward.size(), 7u);

    DailyRewardConfig::LoadFromRemoteConfig("");
    EXPECT_FALSE(DailyRewardConfig::HasValidConfig());
}

TEST_F(CalendarTest, NoCalendarInTheSceneFailsValidation) {
    engine::GameObject::DestroyImmediate(&manager->gameObject());
    EXPECT_FALSE(DailyRewardConfig::VerifyConfig(kDefaultDailyRewardConfig));
    EXPECT_TRUE(Logged("Daily Reward not found"));
}

TEST_F(CalendarTest, AStreakRunsDayByDayAndAMissedDayStartsItAgain) {
    EXPECT_TRUE(DailyRewardUtilities::IsAbleToShowDailyReward());
    EXPECT_EQ(DailyRewardUtilities::GetDisplayDay(), 1);

    SetLocal(2027, 3, 10, 23, 59);
    ClaimPlain();
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(DailyRewardConstant::KeyUserDataFirstDayClaim));
    EXPECT_EQ(cells[0]->animations, 1);
    EXPECT_FALSE(DailyRewardUtilities::IsAbleToShowDailyReward());
    EXPECT_EQ(DailyRewardUtilities::GetDisplayDay(), 1);
    EXPECT_NEAR(DailyRewardUtilities::GetRemainingTimeToGetNextDailyReward(), 60, 1);

    SetLocal(2027, 3, 11, 0, 1);  // two minutes later, the next day
    EXPECT_TRUE(DailyRewardUtilities::IsAbleToShowDailyReward());
    EXPECT_EQ(DailyRewardUtilities::GetDisplayDay(), 2);
    ClaimPlain();
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 2);
    EXPECT_EQ(cells[1]->animations, 1);

    SetLocal(2027, 3, 13, 9, 0);  // the 12th was missed
    EXPECT_TRUE(DailyRewardUtilities::IsAbleToShowDailyReward());
    EXPECT_TRUE(Logged("Reset day"));
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 0);
    manager->Show();
    EXPECT_EQ(Days(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(cells[0]->today);
    EXPECT_FALSE(cells[0]->claimed);
}

TEST_F(CalendarTest, TheSecondWeekShowsDaysEightToFourteenWithTheSeventhDaysNextList) {
    // First claim eight days ago, the last one yesterday: no day missed.
    using K = DailyRewardConstant;
    SetLocal(2027, 3, 2, 10, 0);
    engine::PlayerPrefs::SetString(K::KeyUserDataFirstDayClaim,
                                   MetaLayer::DailyReward::TimeFromEventHelper::Pack(
                                       MetaLayer::DailyReward::TimeFromEventHelper::Now()));
    SetLocal(2027, 3, 9, 10, 0);
    engine::PlayerPrefs::SetString(K::KeyUserDataLastTimeClaim,
                                   MetaLayer::DailyReward::TimeFromEventHelper::Pack(
                                       MetaLayer::DailyReward::TimeFromEventHelper::Now()));
    DailyRewardUtilities::SetDailyRewardCount(8);
    SetLocal(2027, 3, 10, 10, 0);

    manager->Show();
    EXPECT_EQ(Days(), (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(cells[1]->today) << "day 9 is the second cell of its week";
    EXPECT_EQ(Strings(cells[6]->rewards), (std::vector<std::string>{"C,22", "H,6"}));
    EXPECT_TRUE(panel.hasReward) << "day 9 takes day 2's list, which offers the bonus";

    panel.actions[0]();
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 9);
    EXPECT_EQ(cells[1]->animations, 1);

    // Day 21 is in the third week: the seventh day's first list again.
    DailyRewardUtilities::SetDailyRewardCount(15);
    SetLocal(2027, 3, 16, 10, 0);
    engine::PlayerPrefs::SetString(K::KeyUserDataLastTimeClaim,
                                   MetaLayer::DailyReward::TimeFromEventHelper::Pack(
                                       DateTime(2027, 3, 15, 10, 0, 0, DateTimeKind::Local)));
    manager->Show();
    EXPECT_EQ(cells[6]->day, 21);
    EXPECT_EQ(Strings(cells[6]->rewards),
              (std::vector<std::string>{"C,27", "H,5", "E,32", "H,5", "F,6", "M,9"}));
}

TEST_F(CalendarTest, AClockBeforeTheFirstClaimStartsTheStreakAgain) {
    ClaimPlain();
    SetLocal(2027, 3, 8, 12, 0);
    manager->Show();
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 0);
    EXPECT_EQ(Days(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

class GrantTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        // The game's clock reads the device while the network-time switch is off.
        engine::PlayerPrefs::SetInt(TimeServer::TimeServerManager::kUseTimeServerKey, 0);
        engine::GameObject::Create("TimeServerManager")
            ->AddComponent<TimeServer::TimeServerManager>();
        DailyRewardActionInitializer::Init();
        DailyRewardActionInitializer::Init();  // a second start binds nothing twice
    }
};

TEST_F(GrantTest, APlainClaimGrantsOnceAfterTheFlight) {
    const int coins = GameData::GetGem();
    ClaimPlain();
    EXPECT_EQ(GameData::GetGem(), coins) << "the coins arrive with the flight";
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(DailyRewardConstant::KeyUserDataPendingGrant));
    StepSeconds(2.0);
    EXPECT_EQ(GameData::GetGem(), coins + 20);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DailyRewardConstant::KeyUserDataPendingGrant));
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 1);
}

TEST_F(GrantTest, InTheGameTheClaimFliesAsTheRewardBurstWhichGrantsAndSettlesTheRecord) {
    auto* burst = QVXGameEvent::DynamicReward::GameEventFloatingReward::Create(nullptr, 60);
    engine::GameObject::Create("Hub")->AddComponent<CustomGameEventDelegate>();
    const int coins = GameData::GetGem();
    ClaimPlain();
    StepSeconds(0.2);
    EXPECT_TRUE(burst->Items().empty()) << "the burst starts a quarter second after the claim";
    EXPECT_EQ(GameData::GetGem(), coins);
    StepSeconds(0.1);
    ASSERT_EQ(burst->Items().size(), 1u);
    EXPECT_EQ(burst->Items()[0]->_textQuantity->text, "+20");
    EXPECT_EQ(GameData::GetGem(), coins + 20);  // one line: granted as it shows
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DailyRewardConstant::KeyUserDataPendingGrant));
    Restart();
    EXPECT_FALSE(DailyRewardActionInitializer::GrantPending()) << "nothing is owed twice";
}

TEST_F(GrantTest, AStopDuringTheFlightNeitherLosesNorRepeatsTheReward) {
    const int coins = GameData::GetGem();
    ClaimPlain();
    Restart();  // killed mid-animation: the settings file holds the claim and what it owes
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 1);
    EXPECT_TRUE(DailyRewardActionInitializer::GrantPending());
    EXPECT_EQ(GameData::GetGem(), coins + 20);
    EXPECT_FALSE(DailyRewardActionInitializer::GrantPending());
    EXPECT_EQ(GameData::GetGem(), coins + 20);
}

TEST_F(GrantTest, BonusClaimDoublesAfterAVideoAndFallsBackToPlain) {
    SetLocal(2027, 3, 10, 12, 0);
    using K = DailyRewardConstant;
    // Day 2 (one claim yesterday) offers the bonus: "C,21".
    engine::PlayerPrefs::SetString(K::KeyUserDataFirstDayClaim,
                                   MetaLayer::DailyReward::TimeFromEventHelper::Pack(
                                       DateTime(2027, 3, 9, 10, 0, 0, DateTimeKind::Local)));
    engine::PlayerPrefs::SetString(K::KeyUserDataLastTimeClaim,
                                   MetaLayer::DailyReward::TimeFromEventHelper::Pack(
                                       DateTime(2027, 3, 9, 10, 0, 0, DateTimeKind::Local)));
    DailyRewardUtilities::SetDailyRewardCount(1);
    const int coins = GameData::GetGem();
    struct Case {
        bool watched;
        int granted;
    } cases[] = {{true, 42}, {false, 21}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetString(K::KeyUserDataLastTimeClaim,
                                       MetaLayer::DailyReward::TimeFromEventHelper::Pack(
                                           DateTime(2027, 3, 9, 10, 0, 0, DateTimeKind::Local)));
        DailyRewardUtilities::SetDailyRewardCount(1);
        DailyRewardManager::OnClaimBonusClick() = [&](std::function<void(bool)> claim) {
            claim(c.watched);
        };
        const int before = GameData::GetGem();
        manager->Show();
        ASSERT_TRUE(panel.hasReward) << "day 2 offers the bonus; watched " << c.watched;
        panel.actions[1]();
        StepSeconds(2.0);
        EXPECT_EQ(GameData::GetGem(), before + c.granted) << c.watched;
    }
    EXPECT_EQ(GameData::GetGem(), coins + 63);
}

TEST_F(GrantTest, BonusWithoutInternetDoesNotClaim) {
    engine::Network::SetReachabilitySource(
        [] { return engine::NetworkReachability::NotReachable; });
    manager->Show();
    panel.actions[1]();
    StepSeconds(2.0);
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 0);
    EXPECT_TRUE(DailyRewardUtilities::IsAbleToShowDailyReward());
}

TEST(DailyRewardTexts, TimeFormatsAndDurations) {
    struct Case {
        int seconds;
        const char* text;
    } times[] = {{0, "CLAIM REWARD"}, {1, "00:01"},        {59 * 60 + 59, "59:59"},
                 {3600, "01:00:00"},  {86399, "23:59:59"}, {86400 + 3661, "01:01:01:01"}};
    for (const Case& c : times)
        EXPECT_EQ(DailyRewardUtilities::GetTimeFormat(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(DailyRewardUtilities::FormatTextTimer(61.9f, ""), "01:01");
    EXPECT_EQ(DailyRewardUtilities::FormatTextTimer(61.9f, "Next"), "Next 01:01");
    struct Duration {
        int minutes;
        const char* text;
    } durations[] = {{90, "1h30m"}, {1440, "1d"}, {0, ""}, {1441, "1d1m"}, {1500, "1d1h"}};
    for (const Duration& d : durations)
        EXPECT_EQ(DailyRewardUtilities::DurationText(d.minutes), d.text) << d.minutes;
}

}  // namespace
