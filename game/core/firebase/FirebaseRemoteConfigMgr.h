#pragma once
// The program's view of remote configuration: 47 values with built-in defaults in static fields
// that the rest of the program reads directly (and only this class writes). Once per start, after the cloud backend's app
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
#include "game/core/base/Hook.h"

namespace testing_support {
struct RemoteConfigProbe;
}  // namespace testing_support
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

    // What the values below show: written by this class (a fetch, the vendor, a reset) and by
    // the tests' probe only; the rest of the program reads them through those names.
    struct Values {
        float timeBetween2IntersGameplay = 120.0f;
        float timeBetween2IntersVeradEvezu = 120.0f;
        float timeBetween2IntersGeneral = 30.0f;
        int coinToContinue = 100;
        std::string eventOffer;
        int optionLimitContinueVideo = 1;
        bool enableFreeContinueLevel1To10 = false;
        std::string specialWeekData;
        bool socialServices = true;
        int leaderboardEnable = 5;
        std::string ExtraBoxCondition;
        std::string matchPassData;
        std::string tournament_remote_value;
        std::string customLevel;
        int tutorialDrag = 0;
        std::string DailyReward;
        std::string miniGame;
        int forceUpdate = 0;
        std::string PalvineBurst;
        float objectSize = 100.0f;
        std::string privacyLink;
        std::string LevelShowRating = "10|10";
        int ShopGetFreeCoin = 10;
        int ContinueGetFreeCoin = 10;
        float appsflyer_client_ad_revenue_timeframe = 24.0f;
        float appsflyer_client_ad_revenue_threshold = 50.0f;
        std::string IP_API_Key;
        bool EnableSplashAd = true;
        int LevelStartShowInter = 10;
        int _LevelStartShowAdBreak = -1;
        int _LevelStartShowSplashAd = -1;
        int ForceOffAudioAds = 0;
        bool enableDoubleChest = false;
        std::string ConfigLevelSetting;
        std::string audioAdSettings;
        bool MiniGameForCampaign = false;
        std::string MiniGameForCampaignPairs;
        std::string MiniGameLevelUnlock;
        int InitialCoinValue = 0;
        std::string AutoHintConfig = "-1|0";
        std::string customSegment;
        bool ForceInternetToPlay = false;
        bool ConnectivityGateSwitch = false;
        bool FakeRating = false;
        std::string LevelDependentEvents;
        std::string crossPromoInterstitial;
        std::string crossPromoRewarded;
        bool audioAdEnable = false;
        int audioAdStartLevel = 12;
        int audioAdPacing = 120;
        bool PalvineBurstEnable = false;
        int PalvineBurstStartLevel = 20;
        bool UseLocalCsv = true;
        bool UseCsvConfig = false;
        bool isFinish = false;
    };

private:
    static Values values_;
    friend struct testing_support::RemoteConfigProbe;

public:
    // The values (built-in defaults until the fetch has finished).
    static inline const float& timeBetween2IntersGameplay = values_.timeBetween2IntersGameplay;
    static inline const float& timeBetween2IntersVeradEvezu = values_.timeBetween2IntersVeradEvezu;
    static inline const float& timeBetween2IntersGeneral = values_.timeBetween2IntersGeneral;
    static inline const int& coinToContinue = values_.coinToContinue;
    static inline const std::string& eventOffer = values_.eventOffer;
    static inline const int& optionLimitContinueVideo = values_.optionLimitContinueVideo;
    static inline const bool& enableFreeContinueLevel1To10 = values_.enableFreeContinueLevel1To10;
    static inline const std::string& specialWeekData = values_.specialWeekData;
    static inline const bool& socialServices = values_.socialServices;
    static inline const int& leaderboardEnable = values_.leaderboardEnable;
    static inline const std::string& ExtraBoxCondition = values_.ExtraBoxCondition;
    static inline const std::string& matchPassData = values_.matchPassData;
    static inline const std::string& tournament_remote_value = values_.tournament_remote_value;
    static inline const std::string& customLevel = values_.customLevel;
    static inline const int& tutorialDrag = values_.tutorialDrag;
    static inline const std::string& DailyReward = values_.DailyReward;
    static inline const std::string& miniGame = values_.miniGame;
    static inline const int& forceUpdate = values_.forceUpdate;
    static inline const std::string& PalvineBurst = values_.PalvineBurst;
    static inline const float& objectSize = values_.objectSize;
    static inline const std::string& privacyLink = values_.privacyLink;
    static inline const std::string& LevelShowRating = values_.LevelShowRating;
    static inline const int& ShopGetFreeCoin = values_.ShopGetFreeCoin;
    static inline const int& ContinueGetFreeCoin = values_.ContinueGetFreeCoin;
    static inline const float& appsflyer_client_ad_revenue_timeframe =
        values_.appsflyer_client_ad_revenue_timeframe;
    static inline const float& appsflyer_client_ad_revenue_threshold =
        values_.appsflyer_client_ad_revenue_threshold;
    static inline const std::string& IP_API_Key = values_.IP_API_Key;
    static inline const bool& EnableSplashAd = values_.EnableSplashAd;
    static inline const int& LevelStartShowInter = values_.LevelStartShowInter;
    static inline const int& _LevelStartShowAdBreak = values_._LevelStartShowAdBreak;
    static inline const int& _LevelStartShowSplashAd = values_._LevelStartShowSplashAd;
    static inline const int& ForceOffAudioAds = values_.ForceOffAudioAds;
    static inline const bool& enableDoubleChest = values_.enableDoubleChest;
    static inline const std::string& ConfigLevelSetting = values_.ConfigLevelSetting;
    static inline const std::string& audioAdSettings = values_.audioAdSettings;
    static inline const bool& MiniGameForCampaign = values_.MiniGameForCampaign;
    static inline const std::string& MiniGameForCampaignPairs = values_.MiniGameForCampaignPairs;
    static inline const std::string& MiniGameLevelUnlock = values_.MiniGameLevelUnlock;
    // The built-in "MiniGameLevelUnlock", for a remote value that cannot be used.
    static const char* MiniGameLevelUnlockDefault();
    static inline const int& InitialCoinValue = values_.InitialCoinValue;
    static inline const std::string& AutoHintConfig = values_.AutoHintConfig;
    static inline const std::string& customSegment = values_.customSegment;
    static inline const bool& ForceInternetToPlay = values_.ForceInternetToPlay;
    // The connectivity gate's own switch (ForceInternetChecker::ForceInternetToPlay), kept here as
    // only the vendor override sets it.
    static inline const bool& ConnectivityGateSwitch = values_.ConnectivityGateSwitch;
    // Asks the downloaded level table to look for a newer file (the table's service is above
    // core; the parts list connects it).
    static inline Hook<void()> FetchDownloadedLevelTable;
    static inline const bool& FakeRating = values_.FakeRating;
    static inline const std::string& LevelDependentEvents = values_.LevelDependentEvents;
    static inline const std::string& crossPromoInterstitial = values_.crossPromoInterstitial;
    static inline const std::string& crossPromoRewarded = values_.crossPromoRewarded;

    // Parsed and state fields.
    static inline const bool& audioAdEnable = values_.audioAdEnable;
    static inline const int& audioAdStartLevel = values_.audioAdStartLevel;
    static inline const int& audioAdPacing = values_.audioAdPacing;
    static inline const bool& PalvineBurstEnable = values_.PalvineBurstEnable;
    static inline const int& PalvineBurstStartLevel = values_.PalvineBurstStartLevel;
    static inline const bool& UseLocalCsv = values_.UseLocalCsv;
    static inline const bool& UseCsvConfig = values_.UseCsvConfig;
    static inline const bool& isFinish = values_.isFinish;
    // The level table's service decides, from the stored and the remote storage record, which
    // table is in force.
    static void SetUseLocalCsv(bool on);
    static void SetUseCsvConfig(bool on);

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
    // Every key with its rule, in the order the keys are read after a fetch.
    using KeyRule = void (*)(const sdk::ConfigValue&);
    static const std::vector<std::pair<const char*, KeyRule>>& Rules();

    static inline std::vector<std::function<void()>> ActionOnFetchedData;

public:
    // Run after every fetch, last: the live events read their list (their hub connects it, so
    // a fetch before the hub exists is kept for its creation).
    static inline Hook<void()> GameEventFetch;
    // Run before the offline-ad network's switch is set: its start-up is reported once, so the
    // offline-ads state (which connects it) must already listen.
    static inline Hook<void()> BeforeOfflineAdNetworkSwitch;
};
