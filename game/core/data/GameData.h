#pragma once
// The player's progress and settings, kept under fixed keys in the engine's settings store:
// finished levels, coins, lives and unlimited lives, switches, tutorial marks, chests, streaks,
// ad-revenue counters and the saved level in progress. Static operations only, main thread only.
//
// Dates are stored as the decimal text of DateTime's packed 64-bit form (ToBinary), except
// "InstallDate", which holds UTC ticks. Text that does not read back as a date counts as missing.
// Lives refill one per NextHeartTimeSpan on the device's local clock up to MaximumHeart.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/UiEvent.h"
#include "game/core/base/Hook.h"

class GameData {
public:
    static inline int MaximumHeart = 5;
    static inline int HeartNumberDefault = 5;
    static inline engine::TimeSpan NextHeartTimeSpan = engine::TimeSpan(0, 30, 0);
    // Cached lives; -1 until read from the store.
    static inline int HeartCount = -1;

    // Levels. "level" counts finished levels; the level being played is that + 1.
    static int GetCurrentLevel();
    static void IncreaseLevel();
    static void ForceUpdateLevel(int level);
    static void FailedOnThisLevel();
    static int GetFailedOnThisLevel();
    static int GetWinningStreakOnThisLevel();
    static int GetWinStreakForTracking();

    // Coins; the default balance is the remote InitialCoinValue.
    static int GetGem();
    static void SetGem(int amount);
    static void IncreaseGem(int amount, const std::string& itemSpentOn = "");

    // Lives.
    static int GetHeart();
    static void IncreaseHeart(int amount);
    static engine::DateTime LastGetHeartDate();
    static void LastGetHeartDate(engine::DateTime value);
    // "FULL", or "mm:ss" to the next life.
    static std::string TimeToNextHeart();

    // Unlimited lives.
    static engine::DateTime UnlimitHeartExpiryDate();
    static void UnlimitHeartExpiryDate(engine::DateTime value);
    static void IncreaseUnlimitHeartTime(engine::TimeSpan span);
    static bool isUnlimitHeartTime();
    // "00:00" when over; "mm:ss" under an hour; else "hh:mm:ss" with days counted in the hours.
    static std::string getUnilimitHeartTime();

    static engine::DateTime InstallDate();

    // Sessions.
    static bool IsFirstSession();
    static void UpdateSession();
    static int GetSessions();
    static void IncreaseSession();

    // Switches.
    static void SetIsSound(int value);
    static bool GetIsSound();
    static void SetIsMusic(int value);
    static bool GetIsMusic();
    static void SetIsViBrate(int value);
    static bool GetIsVibrate();

    // Tutorials.
    static void SetShowVideoTutorial(const std::string& tutorialName);
    static bool DidShowVideoTutorial(const std::string& tutorialName);
    static void FinishTutorial();
    static void ClearTutorialData();
    static bool IsFinishTutorial();

    // The level in progress, a text owned by the level runner.
    static bool HasSaveGame();
    static std::string GetGameData();
    static void SaveGame(const std::string& data);
    static void ClearSaveGame();

    static int GetCurrentStartIndex();
    static void IncreaseStartIndex(int amount);

    // Chests.
    static int GetLevelChestRewardNext();
    static void ResetLevelChestProgress();
    static void OnClaimLevelChest();
    static int GetStarChestProgress();
    static void SetStarChestProgress(int amount);
    // Also raises StarChestProgressIncreased with the whole amount.
    static void IncreaseStarChestProgress(int amount);
    // The stars a level end added, uncapped (one event per engine); the home fly-in counts them.
    static engine::ui::UiEvent<int>& StarChestProgressIncreased();
    static void ResetStarChestProgress();
    static int GetStarMultipleCount();
    static void IncreaseStarMultipleCount(int amount);
    static void ResetStarMultipleCount();

    static int GetLastLevelPushLeaderboard();
    static void SetLastLevelPushLeaderboard(int level);

    static void SetRemoveAds();
    static bool IsRemovedAds();

    // Coins spent on continues and ad revenue, for analytics.
    static void AddSpendCredits(int amount);
    static int GetSpendCredits();
    static void SetSpendCredits(int amount);
    static bool DidTrackFacebookSpendCredits();
    static void SetTrackFacebookSpendCredits();
    static double GetAdRevenueReminder();
    static void SetAdRevenueReminder(double value);  // flushes
    static double CumulativeRevenue();
    static void CumulativeRevenue(double value);  // flushes
    static bool CustomClientRevenueThresholdReached();
    static void CustomClientRevenueThresholdReached(bool value);  // flushes

    static bool IsOldUser();
    static void SetOldUser(int value);
    static bool IsAutoFill();
    static void SetAutoFill(int value);
    static bool IsLiveMode();
    static void SetLiveMode(int value);
    static bool IsLoginedLB();
    static void LoginLB();
    static void NotLoginLB();
    static void ShareFacebook();
    static bool IsSharedFacebook();
    static void ShareTwitter();
    static bool IsShareTwitter();
    static bool IsMigrated();
    static void SetMigrated();
    static void ClearMigrated();

    // Deletes this device's progress keys; the caches in memory stay as they are.
    static void DeleteDeviceData();
    // The booster keys belong to the level play, which the app connects here.
    static inline Hook<void()> DeleteBoosterKeys;

private:
    static int ReadHeartCount();
    // Whole days from 0001-01-01 to now on the device's local clock.
    static int Today();

    static inline engine::DateTime _LastGetHeartDate;
    static inline bool _LastGetHeartDateNeededLoad = true;
    static inline std::vector<int> _heartSpendCheckPoints = {3, 5, 7, 10};
    static inline engine::DateTime _UnlimitHeartExpiryDate;
    static inline bool _UnlimitHeartExpiryDateNeededLoad = true;
    static inline int _isFirstSession = -1;
    // Puts the caches back for every new engine.
    static const bool kRegistered;
};
