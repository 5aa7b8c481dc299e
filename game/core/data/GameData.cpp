#include "game/core/data/GameData.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "game/analytics/TrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/BasketStart.h"
#include "game/core/data/GameDataEvents.h"
#include "game/core/data/Limits.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

using engine::DateTime;
using engine::PlayerPrefs;
using engine::Text;
using engine::TimeSpan;

namespace {

void ConnectAnalytics() {
    TrackingHelper::ConnectPlayerValues([] { return GameData::GetCurrentLevel() + 1; },
                                        [] { return GameData::GetGem(); });
}

bool IsOne(const char* key, int defaultValue = 0) {
    return PlayerPrefs::GetInt(key, defaultValue) == 1;
}

// A packed date stored as decimal text; none when the text is missing or not one.
std::optional<DateTime> ReadPackedDate(const char* key, const char* defaultText) {
    int64_t packed = 0;
    if (!Text::ParseLong(PlayerPrefs::GetString(key, defaultText), packed)) return std::nullopt;
    return DateTime::TryFromBinary(packed);
}

void WritePackedDate(const char* key, DateTime value) {
    PlayerPrefs::SetString(key, std::to_string(value.ToBinary()));
}

}  // namespace

// The analytics helper registers its own reset first (it clears its sources), so ours, added
// after it, connects the player values again for every new engine.
const bool GameData::kRegistered = [] {
    (void)TrackingHelper::CurrentLevel();
    engine::Engine::RegisterReset([] {
        MaximumHeart = 5;
        HeartNumberDefault = 5;
        NextHeartTimeSpan = TimeSpan(0, 30, 0);
        HeartCount = -1;
        _LastGetHeartDate = DateTime();
        _LastGetHeartDateNeededLoad = true;
        _heartSpendCheckPoints = {3, 5, 7, 10};
        _UnlimitHeartExpiryDate = DateTime();
        _UnlimitHeartExpiryDateNeededLoad = true;
        _isFirstSession = -1;
        ConnectAnalytics();
    });
    ConnectAnalytics();
    return true;
}();

// ---- levels ----

// A level beyond what the game holds (a damaged or edited settings file) is read as the
// largest one it does hold.
int GameData::GetCurrentLevel() { return Limits::ClampLevel(PlayerPrefs::GetInt("level", 0)); }

void GameData::IncreaseLevel() {
    const int old = GetCurrentLevel();
    if (old >= Limits::kMaxLevel) {
        engine::Log::Warning("GameData - level ", old, " is the last one kept");
        return;
    }
    PlayerPrefs::SetInt("FailedOnThisLevel", 0);
    PlayerPrefs::SetInt("level", old + 1);
    engine::Log::Info("GameData - level ", old, " -> ", old + 1);
    const int required = BasketStart::RequiredLevel();
    if (FirebaseRemoteConfigMgr::PalvineBurstEnable && required == old + 1) {
        PlayerPrefs::SetInt("WinningStreakOnThisLevel", 1);
    } else {
        PlayerPrefs::SetInt("WinningStreakOnThisLevel", GetWinningStreakOnThisLevel() + 1);
    }
    PlayerPrefs::SetInt("WinStreakForTracking", GetWinStreakForTracking() + 1);
    GameDataEvents::LevelChanged().Invoke(old + 1);
}

void GameData::ForceUpdateLevel(int level) {
    if (!Limits::LevelFits(level)) {
        engine::Log::Error("GameData - level ", level, " refused: outside 0 to ",
                           Limits::kMaxLevel);
        return;
    }
    PlayerPrefs::SetInt("FailedOnThisLevel", 0);
    PlayerPrefs::SetInt("level", level);
    GameDataEvents::LevelChanged().Invoke(level);
}

void GameData::FailedOnThisLevel() {
    const int n = GetFailedOnThisLevel() + 1;
    engine::Log::Warning("GameData - FailedOnThisLevel ", n);
    PlayerPrefs::SetInt("WinStreakForTracking", 0);
    PlayerPrefs::SetInt("WinningStreakOnThisLevel", 0);
    PlayerPrefs::SetInt("FailedOnThisLevel", n);
    if (n == 5) {
        const int level = GetCurrentLevel() + 1;
        engine::Log::Info("GameData - ",
                          Text::Format("FailedOnThisLevel failed Time {0}, onLevel {1}", n, level));
        TrackingManager::TrackEvent("Fail_5_times", "level", static_cast<int64_t>(level));
    }
}

int GameData::GetFailedOnThisLevel() { return PlayerPrefs::GetInt("FailedOnThisLevel", 0); }
int GameData::GetWinningStreakOnThisLevel() {
    return PlayerPrefs::GetInt("WinningStreakOnThisLevel", 0);
}
int GameData::GetWinStreakForTracking() { return PlayerPrefs::GetInt("WinStreakForTracking", 0); }

// ---- coins ----

int GameData::GetGem() {
    return Limits::ClampCoins(
        PlayerPrefs::GetInt("diamond", FirebaseRemoteConfigMgr::InitialCoinValue));
}

void GameData::SetGem(int amount) {
    amount = Limits::ClampCoins(amount);
    PlayerPrefs::SetInt("diamond", amount);
    engine::Log::Info("GameData - coins set to ", amount);
}

void GameData::IncreaseGem(int amount, const std::string& itemSpentOn) {
    engine::Log::Info("GameData - coins ", amount >= 0 ? "+" : "", amount);
    PlayerPrefs::SetInt("diamond", Limits::ClampCoins(static_cast<long long>(GetGem()) + amount));
    if (amount >= 0) {
        TrackingManager::TrackEarnVirtualCurrency("coin", amount);
    } else {
        GameDataEvents::CoinsSpent().Invoke(-amount);
        TrackingManager::TrackSpendVirtualCurrency("coin", -static_cast<int64_t>(amount),
                                                   itemSpentOn);
    }
}

// ---- lives ----

int GameData::ReadHeartCount() {
    if (HeartCount == -1) HeartCount = PlayerPrefs::GetInt("heart", HeartNumberDefault);
    return HeartCount;
}

int GameData::Today() { return static_cast<int>(DateTime::Now().Ticks() / TimeSpan::TicksPerDay); }

int GameData::GetHeart() {
    while (ReadHeartCount() < MaximumHeart) {
        const DateTime last = LastGetHeartDate();
        if (DateTime::Now() - last > NextHeartTimeSpan) {
            LastGetHeartDate(last + NextHeartTimeSpan);
            IncreaseHeart(1);
        } else {
            break;
        }
    }
    return HeartCount;
}

DateTime GameData::LastGetHeartDate() {
    const DateTime now = DateTime::Now();
    if (_LastGetHeartDateNeededLoad) {
        _LastGetHeartDateNeededLoad = false;
        const std::string text = PlayerPrefs::GetString("getHeartDate", "");
        std::optional<DateTime> stored;
        if (!text.empty()) stored = ReadPackedDate("getHeartDate", "");
        if (stored) {
            _LastGetHeartDate = *stored;
        } else {
            if (!text.empty()) engine::Log::Warning("GameData - getHeartDate unreadable: ", text);
            LastGetHeartDate(now);
        }
    }
    // A refill time in the future (the clock was set back) would stop refills.
    if (_LastGetHeartDate > now) LastGetHeartDate(now);
    return _LastGetHeartDate;
}

void GameData::LastGetHeartDate(DateTime value) {
    _LastGetHeartDate = value;
    _LastGetHeartDateNeededLoad = false;
    WritePackedDate("getHeartDate", value);
}

void GameData::IncreaseHeart(int amount) {
    if (amount < 0) {
        const int today = Today();
        if (PlayerPrefs::GetInt("heart_spend_date", 0) != today) {
            PlayerPrefs::SetInt("heart_spend_date", today);
            PlayerPrefs::SetInt("heart_spend", 0);
        }
        const int spentBefore = PlayerPrefs::GetInt("heart_spend", 0);
        const int spent = spentBefore - amount;
        PlayerPrefs::SetInt("heart_spend", spent);
        for (int checkpoint : _heartSpendCheckPoints) {
            if (checkpoint <= spentBefore) continue;
            if (spent >= checkpoint)
                TrackingManager::TrackEvent("lost_heart_" + std::to_string(checkpoint));
            break;
        }
    }
    HeartCount = std::max(0, ReadHeartCount() + amount);
    PlayerPrefs::SetInt("heart", HeartCount);
    if (HeartCount >= MaximumHeart) {
        // Full: the refill clock starts again at the next spend.
        PlayerPrefs::DeleteKey("getHeartDate");
        _LastGetHeartDateNeededLoad = true;
    }
}

std::string GameData::TimeToNextHeart() {
    if (ReadHeartCount() >= MaximumHeart) return "FULL";
    const TimeSpan left = LastGetHeartDate() + NextHeartTimeSpan - DateTime::Now();
    return Text::Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds());
}

// ---- unlimited lives ----

DateTime GameData::UnlimitHeartExpiryDate() {
    if (_UnlimitHeartExpiryDateNeededLoad) {
        _UnlimitHeartExpiryDateNeededLoad = false;
        auto stored = ReadPackedDate("UnlimitHeartExpiryDate", "0");
        if (!stored) {
            engine::Log::Warning("GameData - UnlimitHeartExpiryDate unreadable; taken as over");
        }
        _UnlimitHeartExpiryDate = stored.value_or(DateTime::MinValue());
    }
    return _UnlimitHeartExpiryDate;
}

void GameData::UnlimitHeartExpiryDate(DateTime value) {
    _UnlimitHeartExpiryDate = value;
    _UnlimitHeartExpiryDateNeededLoad = false;
    WritePackedDate("UnlimitHeartExpiryDate", value);
}

void GameData::IncreaseUnlimitHeartTime(TimeSpan span) {
    const DateTime now = DateTime::Now();
    const DateTime end = UnlimitHeartExpiryDate();
    UnlimitHeartExpiryDate((end > now ? end : now) + span);
}

bool GameData::isUnlimitHeartTime() { return UnlimitHeartExpiryDate() > DateTime::Now(); }

std::string GameData::getUnilimitHeartTime() {
    const DateTime now = DateTime::Now();
    const DateTime end = UnlimitHeartExpiryDate();
    if (!(end > now)) return "00:00";
    const TimeSpan span = end - now;
    if (span.Hours() == 0 && span.Days() == 0) {
        return Text::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
    }
    return Text::Format("{0:D2}:{1:D2}:{2:D2}", span.Hours() + span.Days() * 24, span.Minutes(),
                        span.Seconds());
}

// ---- install date and sessions ----

DateTime GameData::InstallDate() {
    if (PlayerPrefs::HasKey("InstallDate")) {
        int64_t ticks = 0;
        const std::string text = PlayerPrefs::GetString("InstallDate", "");
        if (Text::ParseLong(text, ticks) && ticks >= DateTime::MinTicks &&
            ticks <= DateTime::MaxTicks) {
            const DateTime date(ticks, engine::DateTimeKind::Utc);
            engine::Log::Info("GameData - Load InstallDate: ", date.ToString());
            return date;
        }
        engine::Log::Warning("GameData - InstallDate unreadable: ", text);
    }
    DateTime date = DateTime::UtcNow();
    if (GetCurrentLevel() >= 1) {
        // Installed before this store knew: date it back so that new-player rules do not apply.
        date = date - TimeSpan(7, 0, 0, 0);
        engine::Log::Info("GameData - Save fake InstallDate: ", date.ToString());
    } else {
        engine::Log::Info("GameData - Save InstallDate: ", date.ToString());
    }
    PlayerPrefs::SetString("InstallDate", std::to_string(date.Ticks()));
    PlayerPrefs::Save();
    return date;
}

bool GameData::IsFirstSession() {
    if (_isFirstSession == 0 || _isFirstSession == 1) return _isFirstSession == 0;
    const int firstSplash = PlayerPrefs::GetInt("firstSplash", 1);
    // A player from before this mark existed is not new, but the answer stays open.
    if (firstSplash == 1 && GetCurrentLevel() >= 1) return false;
    _isFirstSession = firstSplash == 1 ? 0 : 1;
    return _isFirstSession == 0;
}

void GameData::UpdateSession() { PlayerPrefs::SetInt("firstSplash", 0); }
int GameData::GetSessions() { return PlayerPrefs::GetInt("session", 0); }
void GameData::IncreaseSession() { PlayerPrefs::SetInt("session", GetSessions() + 1); }

// ---- switches and tutorials ----

void GameData::SetIsSound(int value) { PlayerPrefs::SetInt("sound", value); }
bool GameData::GetIsSound() { return IsOne("sound", 1); }
void GameData::SetIsMusic(int value) { PlayerPrefs::SetInt("music", value); }
bool GameData::GetIsMusic() { return IsOne("music", 1); }
void GameData::SetIsViBrate(int value) { PlayerPrefs::SetInt("vibrate", value); }
bool GameData::GetIsVibrate() { return IsOne("vibrate", 1); }

void GameData::SetShowVideoTutorial(const std::string& tutorialName) {
    PlayerPrefs::SetInt("DidShow" + tutorialName + "Tutorial", 1);
}
bool GameData::DidShowVideoTutorial(const std::string& tutorialName) {
    return PlayerPrefs::GetInt("DidShow" + tutorialName + "Tutorial", 0) == 1;
}
void GameData::FinishTutorial() { PlayerPrefs::SetInt("finishTut", 1); }
void GameData::ClearTutorialData() { PlayerPrefs::SetInt("finishTut", 0); }
bool GameData::IsFinishTutorial() { return IsOne("finishTut"); }

// ---- level in progress ----

bool GameData::HasSaveGame() { return !PlayerPrefs::GetString("gameData", "").empty(); }
std::string GameData::GetGameData() { return PlayerPrefs::GetString("gameData", ""); }
void GameData::SaveGame(const std::string& data) { PlayerPrefs::SetString("gameData", data); }
void GameData::ClearSaveGame() { PlayerPrefs::DeleteKey("gameData"); }

int GameData::GetCurrentStartIndex() { return PlayerPrefs::GetInt("startIndex", 20); }
void GameData::IncreaseStartIndex(int amount) {
    PlayerPrefs::SetInt("startIndex", GetCurrentStartIndex() + amount);
}

// ---- chests ----

int GameData::GetLevelChestRewardNext() { return PlayerPrefs::GetInt("LevelChestReward", 1); }
void GameData::ResetLevelChestProgress() { PlayerPrefs::SetInt("LevelChestReward", 1); }
void GameData::OnClaimLevelChest() {
    PlayerPrefs::SetInt("LevelChestReward", (GetCurrentLevel() + 1) / 5 + 1);
    PlayerPrefs::SetInt("ClaimLevelChestTime", PlayerPrefs::GetInt("ClaimLevelChestTime", 0) + 1);
}

int GameData::GetStarChestProgress() { return PlayerPrefs::GetInt("StarChestProgress", 0); }
void GameData::SetStarChestProgress(int amount) {
    PlayerPrefs::SetInt("StarChestProgress", amount);
}

void GameData::IncreaseStarChestProgress(int amount) {
    PlayerPrefs::SetInt("StarChestProgress", std::min(GetStarChestProgress() + amount, 1000));
    // The home fly-in shows every star earned, also those beyond the full chest.
    StarChestProgressIncreased().Invoke(amount);
}

namespace {
struct StarChestEvent {
    engine::ui::UiEvent<int> event;
};
}  // namespace

engine::ui::UiEvent<int>& GameData::StarChestProgressIncreased() {
    return engine::PerEngine<StarChestEvent>().event;
}

void GameData::ResetStarChestProgress() {
    PlayerPrefs::SetInt("StarChestProgress", 0);
    PlayerPrefs::SetInt("ClaimStarChestTime", PlayerPrefs::GetInt("ClaimStarChestTime", 0) + 1);
}

int GameData::GetStarMultipleCount() { return PlayerPrefs::GetInt("StarMultipleCount", 3); }
void GameData::IncreaseStarMultipleCount(int amount) {
    PlayerPrefs::SetInt("StarMultipleCount", GetStarMultipleCount() + amount);
}
void GameData::ResetStarMultipleCount() { PlayerPrefs::SetInt("StarMultipleCount", 3); }

int GameData::GetLastLevelPushLeaderboard() {
    if (!PlayerPrefs::HasKey("lastLevelPushLeaderboard")) {
        PlayerPrefs::SetInt("lastLevelPushLeaderboard", GetCurrentLevel());
    }
    return PlayerPrefs::GetInt("lastLevelPushLeaderboard", GetCurrentLevel());
}

void GameData::SetLastLevelPushLeaderboard(int level) {
    engine::Log::Info("GameData - lastLevelPushLeaderboard = ", level);
    PlayerPrefs::SetInt("lastLevelPushLeaderboard", level);
}

void GameData::SetRemoveAds() { PlayerPrefs::SetInt("removeAd", 1); }
bool GameData::IsRemovedAds() { return IsOne("removeAd"); }

// ---- analytics counters ----

void GameData::AddSpendCredits(int amount) { SetSpendCredits(GetSpendCredits() + amount); }
int GameData::GetSpendCredits() { return PlayerPrefs::GetInt("spendCredits", 0); }
void GameData::SetSpendCredits(int amount) { PlayerPrefs::SetInt("spendCredits", amount); }
bool GameData::DidTrackFacebookSpendCredits() { return IsOne("DidTrackFacebookSpendCredits"); }
void GameData::SetTrackFacebookSpendCredits() {
    PlayerPrefs::SetInt("DidTrackFacebookSpendCredits", 1);
}

double GameData::GetAdRevenueReminder() {
    const double value = PlayerPrefs::GetFloat("AdRevenueReminder", 0);
    engine::Log::Info("GameData - AdRevenueReminder: ", Text::ToString(value));
    return value;
}

void GameData::SetAdRevenueReminder(double value) {
    engine::Log::Info("GameData - set AdRevenueReminder: ", Text::ToString(value));
    PlayerPrefs::SetFloat("AdRevenueReminder", static_cast<float>(value));
    PlayerPrefs::Save();
}

double GameData::CumulativeRevenue() {
    const double value = PlayerPrefs::GetFloat("CumulativeRevenue", 0);
    engine::Log::Info("GameData - CumulativeRevenue: ", Text::ToString(value));
    return value;
}

void GameData::CumulativeRevenue(double value) {
    engine::Log::Info("GameData - set CumulativeRevenue: ", Text::ToString(value));
    PlayerPrefs::SetFloat("CumulativeRevenue", static_cast<float>(value));
    PlayerPrefs::Save();
}

bool GameData::CustomClientRevenueThresholdReached() {
    return IsOne("CustomClientRevenueThresholdReached");
}

void GameData::CustomClientRevenueThresholdReached(bool value) {
    PlayerPrefs::SetInt("CustomClientRevenueThresholdReached", value ? 1 : 0);
    PlayerPrefs::Save();
}

// ---- marks ----

bool GameData::IsOldUser() { return IsOne("isOld"); }
void GameData::SetOldUser(int value) { PlayerPrefs::SetInt("isOld", value); }
bool GameData::IsAutoFill() { return IsOne("autoFill", 1); }
void GameData::SetAutoFill(int value) { PlayerPrefs::SetInt("autoFill", value); }
bool GameData::IsLiveMode() { return IsOne("liveMode", 1); }
void GameData::SetLiveMode(int value) { PlayerPrefs::SetInt("liveMode", value); }
bool GameData::IsLoginedLB() { return IsOne("isLoginLB"); }
void GameData::LoginLB() { PlayerPrefs::SetInt("isLoginLB", 1); }
void GameData::NotLoginLB() { PlayerPrefs::SetInt("isLoginLB", 0); }
void GameData::ShareFacebook() { PlayerPrefs::SetInt("sharedFacebook", 1); }
bool GameData::IsSharedFacebook() { return IsOne("sharedFacebook"); }
void GameData::ShareTwitter() { PlayerPrefs::SetInt("sharedTwitter", 1); }
bool GameData::IsShareTwitter() { return IsOne("sharedTwitter"); }
bool GameData::IsMigrated() { return IsOne("migrated_1.1.3"); }
void GameData::SetMigrated() { PlayerPrefs::SetInt("migrated_1.1.3", 1); }
void GameData::ClearMigrated() { PlayerPrefs::SetInt("migrated_1.1.3", 0); }

void GameData::DeleteDeviceData() {
    for (const char* key : {"level", "FailedOnThisLevel", "startIndex", "diamond"}) {
        PlayerPrefs::DeleteKey(key);
    }
    DeleteBoosterKeys();
    for (const char* key :
         {"StarChestProgress", "UnlimitHeartExpiryDate", "lastLevelPushLeaderboard", "gameData"}) {
        PlayerPrefs::DeleteKey(key);
    }
}
