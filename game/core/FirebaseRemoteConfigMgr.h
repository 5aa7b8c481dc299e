#pragma once
// The program's view of remote configuration: 47 values with built-in defaults in static fields
// that the rest of the program reads directly. Once per start, after the cloud backend's app
// exists, it sets the defaults, fetches (cache age 0), reads every key even when the fetch
// failed, parses a few JSON sub-records, raises OnFetchedData, runs the actions queued by
// WaitForLoaded and tells the live-event framework to read its own configuration. Until then
// every field is its default. The attribution vendor may later override ten values
// (UpdateParamsFromCCSdk); its values go through the same rules as the remote ones.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/Hook.h"

namespace sdk {
class ConfigValue;
enum class FetchStatus;
}  // namespace sdk

class FirebaseRemoteConfigMgr : public engine::Behaviour {
public:
    // Raised once the values are read; Subscribe returns a token for Unsubscribe.
    struct FetchedEvent {
        int Subscribe(std::function<void()> fn);
        void Unsubscribe(int token);
        void Invoke() const;
        std::vector<std::pair<int, std::function<void()>>> handlers;
        int next = 1;
    };

    // Key names, in the order of the key list.
    static constexpr const char* TIME_BETWEEN_2_INTERS_GAMEPLAY = "TimeBetween2IntersGameplay";
    static constexpr const char* TIME_BETWEEN_2_INTERS_BLOOM_MERGE = "TimeBetween2IntersVeradEvezu";
    static constexpr const char* TIME_BETWEEN_2_INTERS_GENERAL = "TimeBetween2IntersGeneral";
    static constexpr const char* COIN_TO_CONTINUE = "CoinToContinue";
    static constexpr const char* EVENT_OFFER = "EventOffer";
    static constexpr const char* OPTIONLIMITCONTINUEVIDEO = "OptionLimitContinueVideo";
    static constexpr const char* ENABLE_FREE_CONTINUE_FROM_1_TO_1O =
        "EnableFreeContinueFromLvl1To10";
    static constexpr const char* SPECIAL_WEEK = "SpecialWeek";
    static constexpr const char* SOCIAL_SERVICE = "SocialServices";
    static constexpr const char* LEADERBOARD_ENABLE = "LeaderboardEnable";
    static constexpr const char* EXTRA_BOX_CONDITION = "ExtraBoxCondition";
    static constexpr const char* MATCH_PASS = "MatchPass";
    static constexpr const char* TOURNAMENT_REMOTE_VALUE = "StarTournament";
    static constexpr const char* CUSTOM_LEVEL = "CustomLevel";
    static constexpr const char* TUTORIAL_DRAG = "TutorialDrag";
    static constexpr const char* DAILY_REWARD = "DailyReward";
    static constexpr const char* MINI_GAME = "MiniGame";
    static constexpr const char* FORCE_UPDATE = "ForceUpdate";
    static constexpr const char* OBJECT_SIZE = "ObjectSize";
    static constexpr const char* PRIVACY_LINK = "PrivacyLink";
    static constexpr const char* LEVEL_SHOW_RATING = "LevelShowRating";
    static constexpr const char* SHOP_GET_FREE_COIN = "ShopGetFreeCoin";
    static constexpr const char* CONTINUE_GET_FREE_COIN = "ContinueGetFreeCoin";
    static constexpr const char* APPSFLYER_CLIENT_AD_REVENUE_TIMEFRAME =
        "appsflyer_client_ad_revenue_timeframe";
    static constexpr const char* APPSFLYER_CLIENT_AD_REVENUE_THRESHOLD =
        "appsflyer_client_ad_revenue_threshold";
    static constexpr const char* IP_API_KEY = "IP_API_Key";
    static constexpr const char* ENABLE_SPLASH_AD = "EnableSplashAd";
    static constexpr const char* LEVEL_START_SHOW_INTER = "LevelStartShowInter";
    static constexpr const char* LEVEL_START_SHOW_AD_BREAK = "LevelStartShowAdBreak";
    static constexpr const char* LEVEL_START_SHOW_SPLASH_AD = "LevelStartShowSplashAd";
    static constexpr const char* FORCE_OFF_AUDIO_ADS = "ForceOffAudioAds";
    static constexpr const char* OFFLINE_ADS = "OfflineAds";
    static constexpr const char* AUDIO_AD_SETTINGS = "AudioAdSettings";
    static constexpr const char* CONFIG_LEVEL_SETTING = "ConfigLevelSetting";
    static constexpr const char* ENABLE_DOUBLE_CHEST = "EnableDoubleChest";
    static constexpr const char* PALVINE_BURST = "ZiradiDadodur";
    static constexpr const char* MINIGAME_LEVEL_UNLOCK = "MiniGameLevelUnlock";
    static constexpr const char* MINIGAME_FOR_CAMPAIGN = "MiniGameForCampaign";
    static constexpr const char* MINIGAME_FOR_CAMPAIGN_PAIRS = "MiniGameForCampaignPairs";
    static constexpr const char* INITIAL_COIN_VALUE = "InitialCoinValue";
    static constexpr const char* AUTO_HINT_CONFIG = "AutoHintConfig";
    static constexpr const char* BANNER_MANUAL_ENABLE = "BannerManualEnable";
    static constexpr const char* BANNER_MANUAL_REFRESH_RATE = "BannerManualRefreshRate";
    static constexpr const char* CUSTOM_SEGMENT = "CustomSegment";
    static constexpr const char* FORCE_INTERNET_TO_PLAY = "ForceInternetToPlay";
    static constexpr const char* FAKE_RATING = "FakeRating";
    static constexpr const char* LEVEL_DEPENDENT_EVENTS = "LevelDependentEvents";
    // The cross-promotion records, read as text (no built-in defaults).
    static constexpr const char* CROSS_PROMO_INTERSTITIAL = "CrossPromoInterstitial";
    static constexpr const char* CROSS_PROMO_REWARDED = "CrossPromoRewarded";

    // The values (built-in defaults until the fetch has finished).
    static inline float timeBetween2IntersGameplay = 120.0f;
    static inline float timeBetween2IntersVeradEvezu = 120.0f;
    static inline float timeBetween2IntersGeneral = 30.0f;
    static inline int coinToContinue = 100;
    static inline std::string eventOffer;
    static inline int optionLimitContinueVideo = 1;
    static inline bool enableFreeContinueLevel1To10 = false;
    static inline std::string specialWeekData;
    static inline bool socialServices = true;
    static inline int leaderboardEnable = 5;
    static inline std::string ExtraBoxCondition;
    static inline std::string matchPassData;
    static inline std::string tournament_remote_value;
    static inline std::string customLevel;
    static inline int tutorialDrag = 0;
    static inline std::string DailyReward;
    static inline std::string miniGame;
    static inline int forceUpdate = 0;
    static inline std::string PalvineBurst;
    static inline float objectSize = 100.0f;
    static inline std::string privacyLink;
    static inline std::string LevelShowRating = "10|10";
    static inline int ShopGetFreeCoin = 10;
    static inline int ContinueGetFreeCoin = 10;
    static inline float appsflyer_client_ad_revenue_timeframe = 24.0f;
    static inline float appsflyer_client_ad_revenue_threshold = 50.0f;
    static inline std::string IP_API_Key;
    static inline bool EnableSplashAd = true;
    static inline int LevelStartShowInter = 10;
    static inline int _LevelStartShowAdBreak = -1;
    static inline int _LevelStartShowSplashAd = -1;
    static inline int ForceOffAudioAds = 0;
    static inline bool enableDoubleChest = false;
    static inline std::string ConfigLevelSetting;
    static inline std::string audioAdSettings;
    static inline bool MiniGameForCampaign = false;
    static inline std::string MiniGameForCampaignPairs;
    static inline std::string MiniGameLevelUnlock;
    // The built-in "MiniGameLevelUnlock", for a remote value that cannot be used.
    static const char* MiniGameLevelUnlockDefault();
    static inline int InitialCoinValue = 0;
    static inline std::string AutoHintConfig = "-1|0";
    static inline std::string customSegment;
    static inline bool ForceInternetToPlay = false;
    // The connectivity gate's own switch (ForceInternetChecker::ForceInternetToPlay), kept here as
    // only the vendor override sets it.
    static inline bool ConnectivityGateSwitch = false;
    // Asks the downloaded level table to look for a newer file (the table's service is above
    // core; the parts list connects it).
    static inline Hook<void()> FetchDownloadedLevelTable;
    static inline bool FakeRating = false;
    static inline std::string LevelDependentEvents;
    static inline std::string crossPromoInterstitial;
    static inline std::string crossPromoRewarded;

    // Parsed and state fields.
    static inline bool audioAdEnable = false;
    static inline int audioAdStartLevel = 12;
    static inline int audioAdPacing = 120;
    static inline bool PalvineBurstEnable = false;
    static inline int PalvineBurstStartLevel = 20;
    static inline bool UseLocalCsv = true;
    static inline bool UseCsvConfig = false;
    static inline bool isFinish = false;

    static FetchedEvent OnFetchedData;

    // Their own value, or LevelStartShowInter while their own is negative.
    static int LevelStartShowAdBreak();
    static int LevelStartShowSplashAd();

    // Runs at once when loaded, else when the values are read. Empty actions are ignored.
    static void WaitForLoaded(std::function<void()> action);

    // The default while not loaded; afterwards the service's active value for any key.
    static bool GetBooleanValue(const std::string& key, bool defaultValue);
    static int GetIntValue(const std::string& key, int defaultValue);
    static int64_t GetLongValue(const std::string& key, int64_t defaultValue);
    static std::string GetStringValue(const std::string& key, const std::string& defaultValue);

    // {"enable":..,"start_level":..,"pacing":..} from the parsed fields, without spaces.
    static std::string GetAudioAdsConfigJsonString();
    static void UpdateAudioAdsJsonValue(const std::string& text);
    static void UpdateOfflineAdsJsonValue(const std::string& text);
    // The attribution vendor's override of ten values; called by the analytics manager once it
    // holds conversion data, the vendor's configuration exists and isFinish is set.
    static void UpdateParamsFromCCSdk();

    // Puts every field back to its built-in default (each new engine does this).
    static void ResetToDefaults();

    void Awake() override;

    // One key's rule, applied to a value from the service or from the vendor.
    static void ReadKey(const std::string& key, const sdk::ConfigValue& value);

private:
    engine::Routine WaitUntilFirebaseInitialized();
    static void FetchData();
    static void StartFetch();
    static void OnFetchEnded(sdk::FetchStatus status);
    static void ReadAllKeys();
    static void UpdatePalvineBurst(const std::string& text);
    static std::vector<std::pair<std::string, std::string>> DefaultsDictionary();

    static inline std::vector<std::function<void()>> ActionOnFetchedData;

public:
    // Run after every fetch, last: the live events read their list (their hub connects it, so
    // a fetch before the hub exists is kept for its creation).
    static inline Hook<void()> GameEventFetch;
};
