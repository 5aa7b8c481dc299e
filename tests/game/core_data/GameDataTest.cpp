#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;

namespace {

class GameDataTest : public testing_support::EngineFixture {
protected:
    void SetLives(int count, DateTime lastRefill) {
        PlayerPrefs::SetInt("heart", count);
        PlayerPrefs::SetString("getHeartDate", std::to_string(lastRefill.ToBinary()));
    }
    DateTime StoredRefillDate() {
        return DateTime::FromBinary(std::stoll(PlayerPrefs::GetString("getHeartDate", "0")));
    }
    // Names of the general analytics events delivered so far.
    std::vector<std::string> Events() {
        Step(3);  // the local analytics service starts and delivers on later frames
        std::vector<std::string> names;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general")) names.push_back(r.name);
        return names;
    }
    sdk::AnalyticsRecord LastEvent(const std::string& name) {
        Step(3);
        sdk::AnalyticsRecord found;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
            if (r.name == name) found = r;
        return found;
    }
};

TEST_F(GameDataTest, LivesRefillOnePerWholeHalfHourUpToTheMaximum) {
    struct Case {
        int lives;
        int minutesAgo;
        int expectedLives;
        int expectedStepsMoved;  // -1: refill mark deleted (full)
    };
    const Case cases[] = {
        {4, 95, 5, -1}, {4, 30, 4, 0},  // exactly one period is not more than it
        {4, 31, 5, -1}, {2, 65, 4, 2}, {0, 89, 2, 2}, {1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.minutesAgo << " min");
        Restart();
        const DateTime last = DateTime::Now().AddMinutes(-c.minutesAgo);
        SetLives(c.lives, last);
        EXPECT_EQ(GameData::GetHeart(), c.expectedLives);
        EXPECT_EQ(PlayerPrefs::GetInt("heart", -1), c.expectedLives);
        if (c.expectedStepsMoved < 0) {
            EXPECT_FALSE(PlayerPrefs::HasKey("getHeartDate"));
        } else {
            EXPECT_EQ(StoredRefillDate(), last.AddMinutes(30.0 * c.expectedStepsMoved));
        }
    }
}

TEST_F(GameDataTest, RefillClockStartsWhenALifeIsSpentFromFull) {
    EXPECT_EQ(GameData::GetHeart(), 5);  // a new player
    GameData::IncreaseHeart(-1);
    EXPECT_EQ(GameData::GetHeart(), 4);
    EXPECT_EQ(StoredRefillDate(), DateTime::Now());
    EXPECT_EQ(GameData::TimeToNextHeart(), "30:00");
    StepSeconds(18 * 60 - 0.5);
    EXPECT_EQ(GameData::TimeToNextHeart(), "12:00");
    StepSeconds(12 * 60 + 1);
    EXPECT_EQ(GameData::GetHeart(), 5);
    EXPECT_EQ(GameData::TimeToNextHeart(), "FULL");
}

TEST_F(GameDataTest, RefillTimeInTheFutureIsPulledBackToNow) {
    SetLives(3, DateTime::Now().AddHours(5));
    EXPECT_EQ(GameData::LastGetHeartDate(), DateTime::Now());
    EXPECT_EQ(StoredRefillDate(), DateTime::Now());
    EXPECT_EQ(GameData::GetHeart(), 3);
}

TEST_F(GameDataTest, UnreadableRefillTimeCountsAsNow) {
    PlayerPrefs::SetInt("heart", 3);
    PlayerPrefs::SetString("getHeartDate", "not a number");
    EXPECT_EQ(GameData::GetHeart(), 3);
    EXPECT_EQ(StoredRefillDate(), DateTime::Now());
}

TEST_F(GameDataTest, LivesChangeWithoutUpperClampAndNeverBelowZero) {
    PlayerPrefs::SetInt("heart", 3);
    GameData::IncreaseHeart(-10);
    EXPECT_EQ(PlayerPrefs::GetInt("heart", -1), 0);
    GameData::IncreaseHeart(7);
    EXPECT_EQ(PlayerPrefs::GetInt("heart", -1), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("getHeartDate"));
    EXPECT_EQ(GameData::GetHeart(), 7);
}

TEST_F(GameDataTest, DailyLivesSpentReportEachCheckpointOnce) {
    struct Spend {
        int amount;
        const char* expectedEvent;  // "" for none
    };
    const Spend spends[] = {
        {-1, ""},
        {-2, "lost_heart_3"},
        {-1, ""},
        {-1, "lost_heart_5"},
        {-5, "lost_heart_7"},  // 5 -> 10 passes 7 and 10: one event per call
        {-1, ""},
    };
    PlayerPrefs::SetInt("heart", 100);
    size_t seen = 0;
    int spent = 0;
    for (const auto& s : spends) {
        GameData::IncreaseHeart(s.amount);
        spent -= s.amount;
        SCOPED_TRACE(testing::Message() << "after spending " << spent);
        EXPECT_EQ(PlayerPrefs::GetInt("heart_spend", -1), spent);
        const auto events = Events();
        std::vector<std::string> fresh(events.begin() + static_cast<long>(seen), events.end());
        seen = events.size();
        if (*s.expectedEvent) {
            EXPECT_EQ(fresh, std::vector<std::string>{s.expectedEvent});
        } else {
            EXPECT_TRUE(fresh.empty());
        }
    }
}

TEST_F(GameDataTest, FirstSpendOfANewDayStartsTheCountAgain) {
    const int today = static_cast<int>(DateTime::Now().Ticks() / TimeSpan::TicksPerDay);
    PlayerPrefs::SetInt("heart", 5);
    PlayerPrefs::SetInt("heart_spend_date", today - 1);
    PlayerPrefs::SetInt("heart_spend", 9);
    GameData::IncreaseHeart(-3);
    EXPECT_EQ(PlayerPrefs::GetInt("heart_spend_date", 0), today);
    EXPECT_EQ(PlayerPrefs::GetInt("heart_spend", -1), 3);
    EXPECT_EQ(Events(), std::vector<std::string>{"lost_heart_3"});
}

TEST_F(GameDataTest, FifthFailureOnALevelIsReportedOnce) {
    GameData::ForceUpdateLevel(7);
    PlayerPrefs::SetInt("WinStreakForTracking", 4);
    PlayerPrefs::SetInt("WinningStreakOnThisLevel", 2);
    for (int i = 0; i < 6; ++i) GameData::FailedOnThisLevel();
    EXPECT_EQ(GameData::GetFailedOnThisLevel(), 6);
    EXPECT_EQ(GameData::GetWinStreakForTracking(), 0);
    EXPECT_EQ(GameData::GetWinningStreakOnThisLevel(), 0);
    const auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Fail_5_times"), 1);
    const auto fail = LastEvent("Fail_5_times");
    EXPECT_EQ(std::get<int64_t>(fail.params.at("level")), 8);
    EXPECT_TRUE(Logged("FailedOnThisLevel failed Time 5, onLevel 8"));
}

TEST_F(GameDataTest, WonLevelAdvancesAndCountsStreaks) {
    GameData::FailedOnThisLevel();
    GameData::IncreaseLevel();
    GameData::IncreaseLevel();
    EXPECT_EQ(GameData::GetCurrentLevel(), 2);
    EXPECT_EQ(GameData::GetFailedOnThisLevel(), 0);
    EXPECT_EQ(GameData::GetWinningStreakOnThisLevel(), 2);
    EXPECT_EQ(GameData::GetWinStreakForTracking(), 2);
}

// Reaching the basket's first level starts the streak over at 1, so the basket's points count
// only wins from where the feature runs.
TEST_F(GameDataTest, WinningIntoTheBasketsFirstLevelRestartsTheStreak) {
    struct Case {
        const char* name;
        bool featureOn;
        int levelBefore;
        int expectedStreak;
    };
    const Case cases[] = {
        {"reaches the first level", true, 18, 1},
        {"already past it", true, 19, 5},
        {"feature off", false, 18, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        testing_support::RemoteConfigProbe::Values().PalvineBurstEnable = c.featureOn;
        testing_support::RemoteConfigProbe::Values().PalvineBurstStartLevel = 20;
        PlayerPrefs::SetInt("level", c.levelBefore);
        // Fixed on an earlier level, as for a player who came up through the levels.
        PlayerPrefs::SetInt("requiredLevelForPalvineBurst", 19);
        PlayerPrefs::SetInt("WinningStreakOnThisLevel", 4);
        GameData::IncreaseLevel();
        EXPECT_EQ(GameData::GetCurrentLevel(), c.levelBefore + 1);
        EXPECT_EQ(GameData::GetWinningStreakOnThisLevel(), c.expectedStreak);
    }
    testing_support::RemoteConfigProbe::Values().PalvineBurstEnable = false;
}

TEST_F(GameDataTest, CoinsTrackEarnedAndSpentAmounts) {
    const int savedDefault = FirebaseRemoteConfigMgr::InitialCoinValue;
    testing_support::RemoteConfigProbe::Values().InitialCoinValue = 250;
    EXPECT_EQ(GameData::GetGem(), 250);  // a new player's balance is the remote default
    AudioSystem::Init();
    GameData::IncreaseGem(50);
    EXPECT_FALSE(Logged("playEffect: SpendCoin"));
    GameData::IncreaseGem(-400, "continue");
    EXPECT_TRUE(Logged("playEffect: SpendCoin"));
    testing_support::RemoteConfigProbe::Values().InitialCoinValue = savedDefault;
    EXPECT_EQ(GameData::GetGem(), -100);  // no lower bound

    const auto earn = LastEvent("earn_virtual_currency");
    EXPECT_EQ(std::get<std::string>(earn.params.at("virtual_currency_name")), "coin");
    EXPECT_EQ(std::get<int64_t>(earn.params.at("value")), 50);
    const auto spend = LastEvent("spend_virtual_currency");
    EXPECT_EQ(std::get<int64_t>(spend.params.at("value")), 400);
    EXPECT_EQ(std::get<std::string>(spend.params.at("item_name")), "continue");
}

TEST_F(GameDataTest, AnalyticsReadsTheLevelBeingPlayedAndTheBalance) {
    GameData::ForceUpdateLevel(4);
    GameData::SetGem(33);
    EXPECT_EQ(TrackingHelper::CurrentLevel(), 5);
    EXPECT_EQ(TrackingHelper::CoinBalance(), 33);
    PlayerPrefs::Save();
    Restart();  // a new engine connects again
    EXPECT_EQ(TrackingHelper::CurrentLevel(), 5);
}

TEST_F(GameDataTest, UnlimitedLivesExtendFromTheLaterOfEndAndNow) {
    EXPECT_FALSE(GameData::isUnlimitHeartTime());
    EXPECT_EQ(GameData::getUnilimitHeartTime(), "00:00");

    GameData::IncreaseUnlimitHeartTime(TimeSpan(0, 5, 0));  // expired: from now
    EXPECT_EQ(GameData::UnlimitHeartExpiryDate(), DateTime::Now().AddMinutes(5));
    EXPECT_EQ(GameData::getUnilimitHeartTime(), "05:00");
    GameData::IncreaseUnlimitHeartTime(TimeSpan(26, 0, 0));  // running: from its end
    EXPECT_EQ(GameData::getUnilimitHeartTime(), "26:05:00");
    EXPECT_TRUE(GameData::isUnlimitHeartTime());

    PlayerPrefs::Save();
    Restart();  // read back from the store
    EXPECT_EQ(GameData::UnlimitHeartExpiryDate(), DateTime::Now().AddMinutes(26 * 60 + 5));

    GameData::UnlimitHeartExpiryDate(DateTime::Now().AddMinutes(-1));
    GameData::IncreaseUnlimitHeartTime(TimeSpan(0, 1, 0));
    EXPECT_EQ(GameData::UnlimitHeartExpiryDate(), DateTime::Now().AddMinutes(1));
}

TEST_F(GameDataTest, InstallDateIsStoredOnceAndBackdatedForExistingPlayers) {
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(GameData::InstallDate(), now);
    EXPECT_TRUE(Logged("Save InstallDate: "));
    // Flushed at once, so a crash cannot lose it.
    auto file = engine::Files::ReadText("settings.json");
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(file->find(std::to_string(now.Ticks())), std::string::npos);

    StepSeconds(2);
    EXPECT_EQ(GameData::InstallDate(), now);
    EXPECT_TRUE(Logged("Load InstallDate: "));

    PlayerPrefs::DeleteKey("InstallDate");
    GameData::ForceUpdateLevel(3);
    EXPECT_EQ(GameData::InstallDate(), DateTime::UtcNow().AddDays(-7));
    EXPECT_TRUE(Logged("Save fake InstallDate: "));
}

TEST_F(GameDataTest, FirstSessionAnswerHoldsForTheWholeRun) {
    struct Case {
        bool hasMark;
        int mark;
        int finishedLevels;
        bool expected;
        bool decided;  // a later change of the store no longer changes the answer
    };
    const Case cases[] = {
        {false, 0, 0, true, true},
        {true, 0, 0, false, true},
        {true, 1, 3, false, false},
        {true, 0, 3, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hasMark << c.mark << c.finishedLevels);
        PlayerPrefs::DeleteAll();
        Restart();
        if (c.hasMark) PlayerPrefs::SetInt("firstSplash", c.mark);
        GameData::ForceUpdateLevel(c.finishedLevels);
        EXPECT_EQ(GameData::IsFirstSession(), c.expected);
        // Flip what the store says.
        GameData::ForceUpdateLevel(0);
        PlayerPrefs::SetInt("firstSplash", c.expected ? 0 : 1);
        EXPECT_EQ(GameData::IsFirstSession(), c.decided ? c.expected : !c.expected);
    }
}

TEST_F(GameDataTest, ChestsFollowTheirRules) {
    GameData::ForceUpdateLevel(14);
    GameData::OnClaimLevelChest();
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("ClaimLevelChestTime", 0), 1);
    GameData::ResetLevelChestProgress();
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 1);

    GameData::SetStarChestProgress(900);
    GameData::IncreaseStarChestProgress(300);
    EXPECT_EQ(GameData::GetStarChestProgress(), 1000);
    GameData::SetStarChestProgress(1500);  // the setter does not cap
    EXPECT_EQ(GameData::GetStarChestProgress(), 1500);
    GameData::ResetStarChestProgress();
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ClaimStarChestTime", 0), 1);

    EXPECT_EQ(GameData::GetStarMultipleCount(), 3);
    GameData::IncreaseStarMultipleCount(-2);
    EXPECT_EQ(GameData::GetStarMultipleCount(), 1);
}

TEST_F(GameDataTest, DefaultsOfAFreshStore) {
    EXPECT_TRUE(GameData::GetIsSound());
    EXPECT_TRUE(GameData::GetIsMusic());
    EXPECT_TRUE(GameData::GetIsVibrate());
    EXPECT_TRUE(GameData::IsAutoFill());
    EXPECT_TRUE(GameData::IsLiveMode());
    EXPECT_FALSE(GameData::IsRemovedAds());
    EXPECT_FALSE(GameData::HasSaveGame());
    EXPECT_EQ(GameData::GetCurrentStartIndex(), 20);
    GameData::SetIsSound(0);
    EXPECT_FALSE(GameData::GetIsSound());
    GameData::SetIsMusic(2);  // only 1 means on
    EXPECT_FALSE(GameData::GetIsMusic());
}

TEST_F(GameDataTest, LeaderboardLevelIsSeededFromFinishedLevels) {
    GameData::ForceUpdateLevel(9);
    EXPECT_EQ(GameData::GetLastLevelPushLeaderboard(), 9);
    GameData::ForceUpdateLevel(12);
    EXPECT_EQ(GameData::GetLastLevelPushLeaderboard(), 9);
    GameData::SetLastLevelPushLeaderboard(12);
    EXPECT_EQ(GameData::GetLastLevelPushLeaderboard(), 12);
}

TEST_F(GameDataTest, DeleteDeviceDataRemovesProgressButKeepsSettings) {
    GameData::ForceUpdateLevel(9);
    GameData::SetGem(10);
    GameData::SaveGame("{\"tiles\":[]}");
    GameData::IncreaseStartIndex(5);
    GameData::SetStarChestProgress(40);
    GameData::IncreaseUnlimitHeartTime(TimeSpan(1, 0, 0));
    GameData::GetLastLevelPushLeaderboard();
    GameData::SetIsSound(0);
    GameData::DeleteDeviceData();
    for (const char* key :
         {"level", "FailedOnThisLevel", "startIndex", "diamond", "StarChestProgress",
          "UnlimitHeartExpiryDate", "lastLevelPushLeaderboard", "gameData"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
    EXPECT_FALSE(GameData::GetIsSound());
}

// The app connects the booster keys' deletion; the mini boosters' lesson flags stay.
TEST_F(GameDataTest, DeleteDeviceDataRemovesTheBoosterKeys) {
    GameScenes::ConnectAppServices();
    for (BoosterType b : BoosterTypeExtensions::AllBoosters) {
        PlayerPrefs::SetInt(BoosterTypeExtensions::PrefKey(b), 3);
        PlayerPrefs::SetString(BoosterTypeExtensions::PrefUnlimitExpiryDateKey(b), "1");
    }
    PlayerPrefs::SetInt("didShowTutminiClock", 1);
    GameData::DeleteDeviceData();
    for (BoosterType b : BoosterTypeExtensions::AllBoosters) {
        SCOPED_TRACE(BoosterTypeExtensions::PrefKey(b));
        EXPECT_FALSE(PlayerPrefs::HasKey(BoosterTypeExtensions::PrefKey(b)));
        EXPECT_FALSE(PlayerPrefs::HasKey(BoosterTypeExtensions::PrefUnlimitExpiryDateKey(b)));
    }
    EXPECT_EQ(PlayerPrefs::GetInt("didShowTutminiClock", 0), 1);
}

}  // namespace
