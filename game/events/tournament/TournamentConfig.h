#pragma once
// What every part of the local tournament reads: the tuning asset with its reward table,
// calendar, icons, flags and labels; the player's stored tournament state; the record the remote
// value "StarTournament" carries; the one shared state; the host's callbacks; the base of every
// tournament component. The tournament needs no server: opponents are generated on the device.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/resources/Sprite.h"
#include "game/core/base/Singleton.h"

namespace Tournament {

enum class RewardType {
    Freeze = 0,
    ExtraBox = 1,
    Hint = 2,
    Coin = 3,
    ExtraTime = 4,
    Thunder = 5,
    TileReturn = 6
};

struct Reward {
    int amount = 0;
    RewardType type = RewardType::Freeze;
    std::shared_ptr<engine::Sprite> RewardIcon;  // not stored; dressed from RewardIconsList
};

struct RewardPack {
    int placement = 0;  // the final place it pays, counted from 1
    std::vector<Reward> rewardsInPack;
    std::shared_ptr<engine::Sprite> giftBoxIconClose;  // not stored; dressed per placement
    std::shared_ptr<engine::Sprite> giftBoxIconOpen;
};

// Reward packs by exact placement: a place without a pack earns nothing.
class RewardTable {
public:
    std::vector<RewardPack> rewardPacks;

    static bool CheckValid(const RewardPack& pack);
    // All packs valid: takes a copy and answers true; else keeps its packs.
    bool SetNewRewardTable(const std::vector<RewardPack>& packs);
    bool CheckIfHasReward(int placement) const;
    const RewardPack* PackFor(int placement) const;
};

// The calendar: "M/d/yyyy" in the program's US English culture.
class TimeInput {
public:
    std::string DateStart;
    int DaysLast = 0;
    int DaysBetweenEvent = 0;

    static constexpr const char* kDateFormat = "M/d/yyyy";
    static std::optional<engine::DateTime> ParseDate(const std::string& text);
    static bool CheckForValid(const TimeInput& newTime);
    bool SetNewTimeInput(const TimeInput& newTime);
};

struct RewardIcon {
    RewardType rewardType = RewardType::Freeze;
    std::shared_ptr<engine::Sprite> icon;
};
struct GiftBoxIcon {
    std::shared_ptr<engine::Sprite> OpenIcon;
    std::shared_ptr<engine::Sprite> CloseIcon;
};
struct RewardIconsList {
    std::vector<RewardIcon> rewardDefineData;
    std::vector<GiftBoxIcon> giftBoxIcons;  // 0..2 serve places 1..3, the last every place above

    std::shared_ptr<engine::Sprite> GetRewardIcon(RewardType type) const;
};

struct CountryFlag {
    std::string countryCode;
    std::shared_ptr<engine::Sprite> flagSprite;
};
class CountryFlagCollection {
public:
    std::map<std::string, std::shared_ptr<engine::Sprite>> CountryFlagsDic;

    void SetFlags(std::vector<CountryFlag> flags) { countryFlags = std::move(flags); }
    const std::vector<CountryFlag>& Flags() const { return countryFlags; }
    // A later entry with the same code replaces the earlier one.
    void InitCountryFlagCollection();
    std::string GetRandomCountryCode() const;

private:
    std::vector<CountryFlag> countryFlags;
};

struct UserLabels {
    std::shared_ptr<engine::Sprite> NormalLabel;
    std::shared_ptr<engine::Sprite> UserLabel;
    std::array<std::shared_ptr<engine::Sprite>, 3> MedalsIcon;
};

enum class TournamentState { Active = 0, Disable = 1, Concluded = 2 };

// Worked out again at every start check; never stored.
struct TournamentStateData {
    TournamentState state = TournamentState::Disable;
};

// The player's tournament state in the settings store, per device.
class TournamentDataPrefs {
public:
    static constexpr const char* kHasJoin = "Has_Join_Tournament";
    static constexpr const char* kPlayerCurrentScore = "Player_Current_Score";
    static constexpr const char* kPlayerName = "Player_Name";
    static constexpr const char* kPlayerCountry = "Player_Country";
    static constexpr const char* kPlayerLastScore = "Player_Last_Score";
    static constexpr const char* kLastTournamentIndex = "Last_Tournament_Index";
    static constexpr const char* kCurrentTournamentIndex = "Current_Tournament_Index";
    static constexpr const char* kCurrentStartDate = "Current_Tournament_StartDate";
    static constexpr const char* kHasClaimReward = "Has_Claim_Reward";
    static constexpr const char* kHasShowFinished = "Has_Show_Finish";
    static constexpr const char* kCurrentDayShowPopup = "Current_Day_Show_Popup_Tournament";
    static constexpr const char* kTimeShowPopup = "Time_Show_Popup_Current_Day_Tournament";
    static constexpr const char* kHasShowPopupBeforeJoin = "Has_Show_Popup_Before_Join_Tournament";
    static constexpr const char* kScoreChangeAmount = "Amount_Score_Change_Since_Last_Open";

    void SetHasJoinTournamentDataPrefs(int v) const;
    int GetHasJoinTournamentDataPrefs() const;
    void SetPlayerCurrentScorePrefs(int v) const;
    int GetPlayerCurrentScorePrefs() const;
    void SetPlayerNamePrefs(const std::string& v) const;
    std::string GetPlayerNamePrefs() const;
    void SetPlayerCountryPrefs(const std::string& v) const;
    std::string GetPlayerCountryPrefs() const;
    void SetPlayerLastScorePrefs(int v) const;
    int GetPlayerLastScore() const;
    void SetLastTournamentIndexPrefs(int v) const;
    int GetLastTournamentIndex() const;
    void SetCurrentTournamentIndexPrefs(int v) const;
    int GetCurrentTournamentIndex() const;
    void SetCurrentTournamentStartDate(const std::string& v) const;
    std::string GetCurrentStartDate() const;
    void SetHasClaimRewardPrefs(int v) const;
    int GetHasClaimRewardPrefs() const;
    void SetCurrentDayShowPopupPrefs(const std::string& v) const;
    std::string GetCurrentDayShow() const;
    void SetTimeShowPopupPrefs(int v) const;
    int GetTimeShowPopUp() const;
    void SetHasOpenPopupBeforeJoin(int v) const;
    int GetHasShowPopupBeforeJoin() const;
    void SetScoreChangeAmountSinceLastClose(int v) const;
    int GetAmountScoreChangeSinceLastOpen() const;
    void SetHasShowFinished(int v) const;
    int GetHasShowFinished() const;

    void IncreaseCurrentScorePrefs(int amount) const;
    void IncreaseTimeShowPopup() const;
    // The joined flag, both scores and the opening counters back to 0; nothing else.
    void RestartTournamentData() const;
};

// The record of the remote value "StarTournament"; JSON members are the field names.
struct TournamentDataRemoteConfig {
    int LevelOpenTournament = 0;
    int MaxUsersAllow = 0;
    int MaxUpdateCoefficient = 0;
    TimeInput timeInput;
    RewardTable rewardTable;

    TournamentDataRemoteConfig() = default;
    TournamentDataRemoteConfig(RewardTable table, TimeInput time, int levelOpen, int maxUsers,
                               int maxCoefficient)
        : LevelOpenTournament(levelOpen),
          MaxUsersAllow(maxUsers),
          MaxUpdateCoefficient(maxCoefficient),
          timeInput(std::move(time)),
          rewardTable(std::move(table)) {}

    std::string ToJson() const;
    // None for an empty text; `wronglyFormed` is set when any member fails to read (what reads
    // is kept, as the serializer goes on past an error).
    static std::optional<TournamentDataRemoteConfig> FromJson(const std::string& text,
                                                              bool& wronglyFormed);
};

// The host's callbacks; the game fills them.
struct TournamentActionsRequired {
    static inline std::function<void()> OnOpenTourSound;
    static inline std::function<void()> OnOpenGiftBoxSound;
    static inline std::function<void(RewardType, int)> OnReceiveReward;
    static inline std::function<int()> GetCurrentLevel;
    static inline std::function<void(int)> TrackPlacement;
    static inline std::function<void()> TrackJoinTournamentEvent;
    static inline std::function<void(const std::string&)> ShowPanel;
    static inline std::function<void()> HidePanel;
    static void Clear();
};

// The tuning asset. The built-in values are in TournamentConfigBuiltIn.cpp.
struct TournamentConfig {
    RewardIconsList rewardIconsList;
    TournamentDataPrefs tournamentDataPrefs;
    UserLabels userLabels;
    CountryFlagCollection countryFlagCollection;
    std::string FileName;
    int InitRandomScoreMin = 1;
    int UpdateScoreMin = 1;
    engine::Vec2 MaxVectorInitUserScore{0, 0};
    engine::Vec2 InitStartScore{0, 0};
    float PercentToBeMin = 0;
    float LimitBeforeRandom = 0;
    float SecondsBeforeUseAllLocal = 0;
    int MinutesPassBeforeUpdateLeaderboard = 0;
    std::string UserNameDefault = "YOU";
    std::string CountryCodeDefault = "OTH";
    int UserBaseScore = 0;
    int LevelToStartTemp = 0;
    int MaxUserAmountTemp = 0;
    int MaxUpdateCoefficientTemp = 0;
    RewardTable rewardTable;
    TimeInput timeInput;

    // The game's tuning, with the flags of the fake-player countries and "OTH".
    static std::shared_ptr<TournamentConfig> BuiltIn();
};

// The scene's holder of the tuning asset.
class TournamentConfigLoader : public AFramework::SingletonMono<TournamentConfigLoader> {
public:
    std::shared_ptr<TournamentConfig> tournamentConfig = TournamentConfig::BuiltIn();
};

// Base of every tournament component: the first one created fetches the shared tuning asset.
class TournamentBaseClass : public engine::Behaviour {
public:
    static std::shared_ptr<TournamentConfig>& Config();
    // The shared tuning; the built-in one when no component has fetched it yet.
    static TournamentConfig& Tuning();

protected:
    void Awake() override;
};

}  // namespace Tournament
