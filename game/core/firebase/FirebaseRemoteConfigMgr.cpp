#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

#include "game/analytics/LevelDependentEventChecker.h"

#include <charconv>
#include <cstdlib>
#include <exception>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/ads/AudioAdRemoteConfigManager.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/firebase/FirebaseInstance.h"
#include "game/postbid/core/BannerConfig.h"
#include "game/postbid/offlineads/OfflineAdsConfig.h"
#include "sdk/attribution/ICostCenterConfig.h"
#include "sdk/offlinead/OfflineAdNetwork.h"
#include "sdk/publisherservices/IPublisherServices.h"
#include "sdk/remoteconfig/IRemoteConfig.h"

FirebaseRemoteConfigMgr::Values FirebaseRemoteConfigMgr::values_;
FirebaseRemoteConfigMgr::FetchedEvent FirebaseRemoteConfigMgr::OnFetchedData;

namespace {

using Mgr = FirebaseRemoteConfigMgr;

// Deployment settings: read from the environment, with the shipped values as fallbacks. No key
// or secret is built into the program; without TESSERA_IP_API_KEY the key stays empty.
std::string Setting(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string(fallback);
}

std::string CampaignPairsDefault() {
    // Four install-campaign identifiers that open the linking mini-game.
    std::string ids = Setting("TESSERA_LINKING_CAMPAIGNS",
                              "tessera_linking_campaign_1,tessera_linking_campaign_2,"
                              "tessera_linking_campaign_3,tessera_linking_campaign_4");
    nlohmann::ordered_json pairs;
    pairs["DefaultOrNotFound"] = "Null";
    size_t start = 0;
    while (start <= ids.size()) {
        size_t comma = ids.find(',', start);
        if (comma == std::string::npos) comma = ids.size();
        std::string id = ids.substr(start, comma - start);
        if (!id.empty()) pairs[id] = "Linking";
        start = comma + 1;
    }
    return pairs.dump();
}

constexpr const char* kPalvineBurstDefault = R"({"is_enable":false,"start_level":999999})";
constexpr const char* kConfigLevelSettingDefault =
    R"({"StorageLocation":"","Version":"0","UseCsvConfig":false,"UseLocalCsv":false})";
constexpr const char* kAudioAdSettingsDefault = R"({"enable":false,"start_level":12,"pacing":120})";
constexpr const char* kOfflineAdsDefault =
    R"({"enable":false,"provider":"None","coinInterValue":25,"starInterValue":120,"dailyInterCap":10})";
constexpr const char* kMiniGameLevelUnlockDefault =
    R"({"unlockLevelsData":[{"from":1,"to":3,"step":0,"reward":2},{"from":4,"to":5,"step":2,"reward":2},)"
    R"({"from":6,"to":10,"step":5,"reward":5},{"from":11,"to":17,"step":10,"reward":5},)"
    R"({"from":18,"to":32,"step":20,"reward":5},{"from":33,"to":37,"step":30,"reward":5},)"
    R"({"from":38,"to":40,"step":50,"reward":10}]})";
constexpr const char* kLevelDependentEventsDefault = LevelDependentEventChecker::kDefaultConfig;
namespace PostBid = QvxSDK::PostBidSDK;

int Int32(int64_t v) { return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(v))); }

std::string FloatText(double v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

std::string BoolText(bool b) { return b ? "true" : "false"; }

// Typed rules shared by the service and the vendor: a value not of the key's type keeps the field.
void IntAsFloat(const sdk::ConfigValue& v, float& field) {
    if (auto l = v.TryLong()) field = static_cast<float>(Int32(*l));
}
void Int(const sdk::ConfigValue& v, int& field) {
    if (auto l = v.TryLong()) field = Int32(*l);
}
void Double(const sdk::ConfigValue& v, float& field) {
    if (auto d = v.TryDouble()) field = static_cast<float>(*d);
}
void Bool(const sdk::ConfigValue& v, bool& field) {
    if (auto b = v.TryBoolean()) field = *b;
}
void Text(const sdk::ConfigValue& v, std::string& field) { field = v.StringValue(); }

}  // namespace

const std::vector<std::pair<const char*, FirebaseRemoteConfigMgr::KeyRule>>&
FirebaseRemoteConfigMgr::Rules() {
    static const std::vector<std::pair<const char*, KeyRule>> rules = {
        {Mgr::TIME_BETWEEN_2_INTERS_GAMEPLAY,
         [](const sdk::ConfigValue& v) { IntAsFloat(v, Mgr::values_.timeBetween2IntersGameplay); }},
        {Mgr::TIME_BETWEEN_2_INTERS_BLOOM_MERGE,
         [](const sdk::ConfigValue& v) {
             IntAsFloat(v, Mgr::values_.timeBetween2IntersVeradEvezu);
         }},
        {Mgr::TIME_BETWEEN_2_INTERS_GENERAL,
         [](const sdk::ConfigValue& v) { IntAsFloat(v, Mgr::values_.timeBetween2IntersGeneral); }},
        {Mgr::COIN_TO_CONTINUE,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::values_.coinToContinue); }},
        {Mgr::EVENT_OFFER, [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.eventOffer); }},
        {Mgr::OPTIONLIMITCONTINUEVIDEO,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::values_.optionLimitContinueVideo); }},
        {Mgr::ENABLE_FREE_CONTINUE_FROM_1_TO_1O,
         [](const sdk::ConfigValue& v) { Bool(v, Mgr::values_.enableFreeContinueLevel1To10); }},
        {Mgr::SPECIAL_WEEK,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.specialWeekData); }},
        {Mgr::SOCIAL_SERVICE,
         [](const sdk::ConfigValue& v) { Bool(v, Mgr::values_.socialServices); }},
        {Mgr::LEADERBOARD_ENABLE,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::values_.leaderboardEnable); }},
        {Mgr::EXTRA_BOX_CONDITION,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.ExtraBoxCondition); }},
        {Mgr::MATCH_PASS, [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.matchPassData); }},
        {Mgr::TOURNAMENT_REMOTE_VALUE,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.tournament_remote_value); }},
        {Mgr::CUSTOM_LEVEL, [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.customLevel); }},
        {Mgr::TUTORIAL_DRAG, [](const sdk::ConfigValue& v) { Int(v, Mgr::values_.tutorialDrag); }},
        {Mgr::DAILY_REWARD, [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.DailyReward); }},
        {Mgr::MINI_GAME, [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.miniGame); }},
        {Mgr::FORCE_UPDATE, [](const sdk::ConfigValue& v) { Int(v, Mgr::values_.forceUpdate); }},
        {Mgr::PALVINE_BURST, [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.PalvineBurst); }},
        {Mgr::OBJECT_SIZE,
         [](const sdk::ConfigValue& v) {
             auto l = v.TryLong();
             if (!l) return;
             const int n = Int32(*l);
             const float f = static_cast<float>(n);
             Mgr::values_.objectSize = (n < 100 || f > 150.0f) ? 100.0f : f;
         }},
        {Mgr::PRIVACY_LINK,
         [](const sdk::ConfigValue& v) {
             if (!v.StringValue().empty()) Mgr::values_.privacyLink = v.StringValue();
         }},
        // The rating prompt reads its thresholds from this text whenever it changes.
        {Mgr::LEVEL_SHOW_RATING,
         [](const sdk::ConfigValue& v) { Mgr::values_.LevelShowRating = v.StringValue(); }},
        {Mgr::SHOP_GET_FREE_COIN,
         [](const sdk::ConfigValue& v) {
             auto l = v.TryLong();
             if (l && Int32(*l) >= 1) Mgr::values_.ShopGetFreeCoin = Int32(*l);
         }},
        {Mgr::CONTINUE_GET_FREE_COIN,
         [](const sdk::ConfigValue& v) {
             auto l = v.TryLong();
             if (l && Int32(*l) >= 1) Mgr::values_.ContinueGetFreeCoin = Int32(*l);
         }},
        {Mgr::APPSFLYER_CLIENT_AD_REVENUE_TIMEFRAME,
         [](const sdk::ConfigValue& v) {
             Double(v, Mgr::values_.appsflyer_client_ad_revenue_timeframe);
         }},
        {Mgr::APPSFLYER_CLIENT_AD_REVENUE_THRESHOLD,
         [](const sdk::ConfigValue& v) {
             Double(v, Mgr::values_.appsflyer_client_ad_revenue_threshold);
         }},
        {Mgr::IP_API_KEY,
         [](const sdk::ConfigValue& v) {
             if (!v.StringValue().empty()) Mgr::values_.IP_API_Key = v.StringValue();
         }},
        {Mgr::ENABLE_SPLASH_AD,
         [](const sdk::ConfigValue& v) { Bool(v, Mgr::values_.EnableSplashAd); }},
        {Mgr::LEVEL_START_SHOW_INTER,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::values_.LevelStartShowInter); }},
        {Mgr::LEVEL_START_SHOW_AD_BREAK,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::values_._LevelStartShowAdBreak); }},
        {Mgr::LEVEL_START_SHOW_SPLASH_AD,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::values_._LevelStartShowSplashAd); }},
        {Mgr::FORCE_OFF_AUDIO_ADS,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::values_.ForceOffAudioAds); }},
        {Mgr::ENABLE_DOUBLE_CHEST,
         [](const sdk::ConfigValue& v) { Bool(v, Mgr::values_.enableDoubleChest); }},
        {Mgr::CONFIG_LEVEL_SETTING,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.ConfigLevelSetting); }},
        {Mgr::AUDIO_AD_SETTINGS,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.audioAdSettings); }},
        {Mgr::MINIGAME_FOR_CAMPAIGN,
         [](const sdk::ConfigValue& v) { Bool(v, Mgr::values_.MiniGameForCampaign); }},
        {Mgr::MINIGAME_FOR_CAMPAIGN_PAIRS,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.MiniGameForCampaignPairs); }},
        {Mgr::MINIGAME_LEVEL_UNLOCK,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.MiniGameLevelUnlock); }},
        {Mgr::OFFLINE_ADS, [](const sdk::ConfigValue&) {}},  // handed on after all keys are read
        {Mgr::INITIAL_COIN_VALUE,
         [](const sdk::ConfigValue& v) {
             auto l = v.TryLong();
             if (l && Int32(*l) >= 0) Mgr::values_.InitialCoinValue = Int32(*l);
         }},
        {Mgr::AUTO_HINT_CONFIG,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.AutoHintConfig); }},
        {Mgr::BANNER_MANUAL_ENABLE,
         [](const sdk::ConfigValue& v) { Bool(v, PostBid::BannerConfig::BannerManualEnable); }},
        {Mgr::BANNER_MANUAL_REFRESH_RATE,
         [](const sdk::ConfigValue& v) { Int(v, PostBid::BannerConfig::BannerManualRefreshRate); }},
        {Mgr::CUSTOM_SEGMENT,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.customSegment); }},
        {Mgr::FORCE_INTERNET_TO_PLAY,
         [](const sdk::ConfigValue& v) { Bool(v, Mgr::values_.ForceInternetToPlay); }},
        {Mgr::FAKE_RATING, [](const sdk::ConfigValue& v) { Bool(v, Mgr::values_.FakeRating); }},
        {Mgr::LEVEL_DEPENDENT_EVENTS,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.LevelDependentEvents); }},
        {Mgr::CROSS_PROMO_INTERSTITIAL,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.crossPromoInterstitial); }},
        {Mgr::CROSS_PROMO_REWARDED,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::values_.crossPromoRewarded); }},
    };
    return rules;
}

namespace {

// Calls into modules that are not part of the program yet say so and do nothing.
void FetchCsv() { FirebaseRemoteConfigMgr::FetchDownloadedLevelTable(); }
void ApplyLevelDependentEvents(const std::string& text) {
    LevelDependentEventChecker::ApplyLevelDependentEventConfig(text);
}
void FetchGameEventConfig() {
    engine::Log::Info("FirebaseRemoteConfigMgr - GameEventManager::FetchConfig");
    FirebaseRemoteConfigMgr::GameEventFetch();
}

const bool kRegistered = [] {
    engine::Engine::RegisterReset([] { FirebaseRemoteConfigMgr::ResetToDefaults(); });
    FirebaseRemoteConfigMgr::ResetToDefaults();
    return true;
}();

}  // namespace

int FirebaseRemoteConfigMgr::FetchedEvent::Subscribe(std::function<void()> fn) {
    handlers.emplace_back(next, std::move(fn));
    return next++;
}

void FirebaseRemoteConfigMgr::FetchedEvent::Unsubscribe(int token) {
    std::erase_if(handlers, [token](const auto& h) { return h.first == token; });
}

void FirebaseRemoteConfigMgr::FetchedEvent::Invoke() const {
    const auto snapshot = handlers;
    for (const auto& h : snapshot)
        if (h.second) h.second();
}

void FirebaseRemoteConfigMgr::ResetToDefaults() {
    (void)kRegistered;
    values_.timeBetween2IntersGameplay = 120.0f;
    values_.timeBetween2IntersVeradEvezu = 120.0f;
    values_.timeBetween2IntersGeneral = 30.0f;
    values_.coinToContinue = 100;
    values_.eventOffer.clear();
    values_.optionLimitContinueVideo = 1;
    values_.enableFreeContinueLevel1To10 = false;
    values_.specialWeekData.clear();
    values_.socialServices = true;
    values_.leaderboardEnable = 5;
    values_.ExtraBoxCondition.clear();
    values_.ConnectivityGateSwitch = false;
    values_.crossPromoInterstitial.clear();
    values_.crossPromoRewarded.clear();
    values_.matchPassData.clear();
    values_.tournament_remote_value.clear();
    values_.customLevel.clear();
    values_.tutorialDrag = 0;
    values_.DailyReward.clear();
    values_.miniGame.clear();
    values_.forceUpdate = 0;
    values_.PalvineBurst = kPalvineBurstDefault;
    values_.objectSize = 100.0f;
    values_.privacyLink =
        Setting("TESSERA_PRIVACY_LINK", "https://tessera.example.com/privacy-policy");
    values_.LevelShowRating = "10|10";
    values_.ShopGetFreeCoin = 10;
    values_.ContinueGetFreeCoin = 10;
    values_.appsflyer_client_ad_revenue_timeframe = 24.0f;
    values_.appsflyer_client_ad_revenue_threshold = 50.0f;
    values_.IP_API_Key = Setting("TESSERA_IP_API_KEY", "");
    values_.EnableSplashAd = true;
    values_.LevelStartShowInter = 10;
    values_._LevelStartShowAdBreak = -1;
    values_._LevelStartShowSplashAd = -1;
    values_.ForceOffAudioAds = 0;
    values_.enableDoubleChest = false;
    values_.ConfigLevelSetting = kConfigLevelSettingDefault;
    values_.audioAdSettings = kAudioAdSettingsDefault;
    values_.MiniGameForCampaign = false;
    values_.MiniGameForCampaignPairs = CampaignPairsDefault();
    values_.MiniGameLevelUnlock = kMiniGameLevelUnlockDefault;
    values_.InitialCoinValue = 0;
    values_.AutoHintConfig = "-1|0";
    values_.customSegment.clear();
    values_.ForceInternetToPlay = false;
    values_.FakeRating = false;
    values_.LevelDependentEvents = kLevelDependentEventsDefault;

    values_.audioAdEnable = false;
    values_.audioAdStartLevel = 12;
    values_.audioAdPacing = 120;
    values_.PalvineBurstEnable = false;
    values_.PalvineBurstStartLevel = 20;
    values_.UseLocalCsv = true;
    values_.UseCsvConfig = false;
    values_.isFinish = false;
    OnFetchedData = FetchedEvent{};
    ActionOnFetchedData.clear();
}

void FirebaseRemoteConfigMgr::SetUseLocalCsv(bool on) { values_.UseLocalCsv = on; }

void FirebaseRemoteConfigMgr::SetUseCsvConfig(bool on) { values_.UseCsvConfig = on; }

int FirebaseRemoteConfigMgr::LevelStartShowAdBreak() {
    return values_._LevelStartShowAdBreak < 0 ? values_.LevelStartShowInter
                                              : values_._LevelStartShowAdBreak;
}

int FirebaseRemoteConfigMgr::LevelStartShowSplashAd() {
    return values_._LevelStartShowSplashAd < 0 ? values_.LevelStartShowInter
                                               : values_._LevelStartShowSplashAd;
}

void FirebaseRemoteConfigMgr::WaitForLoaded(std::function<void()> action) {
    if (!action) return;
    if (values_.isFinish) {
        action();
        return;
    }
    ActionOnFetchedData.push_back(std::move(action));
}

bool FirebaseRemoteConfigMgr::GetBooleanValue(const std::string& key, bool defaultValue) {
    if (!values_.isFinish) return defaultValue;
    try {
        return sdk::IRemoteConfig::Current().GetValue(key).BooleanValue();
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - GetBooleanValue ", key, ": ", e.what());
        return defaultValue;
    }
}

int64_t FirebaseRemoteConfigMgr::GetLongValue(const std::string& key, int64_t defaultValue) {
    if (!values_.isFinish) return defaultValue;
    try {
        return sdk::IRemoteConfig::Current().GetValue(key).LongValue();
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - GetLongValue ", key, ": ", e.what());
        return defaultValue;
    }
}

int FirebaseRemoteConfigMgr::GetIntValue(const std::string& key, int defaultValue) {
    if (!values_.isFinish) return defaultValue;
    try {
        return Int32(sdk::IRemoteConfig::Current().GetValue(key).LongValue());
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - GetIntValue ", key, ": ", e.what());
        return defaultValue;
    }
}

const char* FirebaseRemoteConfigMgr::MiniGameLevelUnlockDefault() {
    return kMiniGameLevelUnlockDefault;
}

std::string FirebaseRemoteConfigMgr::GetStringValue(const std::string& key,
                                                    const std::string& defaultValue) {
    if (!values_.isFinish) return defaultValue;
    try {
        return sdk::IRemoteConfig::Current().GetValue(key).StringValue();
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - GetStringValue ", key, ": ", e.what());
        return defaultValue;
    }
}

std::string FirebaseRemoteConfigMgr::GetAudioAdsConfigJsonString() {
    return std::string("{\"enable\":") + (values_.audioAdEnable ? "true" : "false") +
           ",\"start_level\":" + std::to_string(values_.audioAdStartLevel) +
           ",\"pacing\":" + std::to_string(values_.audioAdPacing) + "}";
}

void FirebaseRemoteConfigMgr::UpdateAudioAdsJsonValue(const std::string& text) {
    auto doc = engine::ParseUntrusted(text);
    if (doc.is_discarded()) {
        engine::Log::Error("Parse error: Audio ads json");
        return;
    }
    if (!doc.is_object() || !doc.contains("enable") || !doc.contains("start_level") ||
        !doc.contains("pacing")) {
        engine::Log::Info("Json AudioAdSettings failed");
        return;
    }
    const auto& enable = doc["enable"];
    const auto& start = doc["start_level"];
    const auto& pacing = doc["pacing"];
    if (enable.is_boolean()) values_.audioAdEnable = enable.get<bool>();
    if (start.is_number() && Int32(start.get<int64_t>()) > 0)
        values_.audioAdStartLevel = Int32(start.get<int64_t>());
    if (pacing.is_number()) values_.audioAdPacing = Int32(pacing.get<int64_t>());
    AudioAdRemoteConfigManager::SetCurrent(
        {values_.audioAdEnable, values_.audioAdStartLevel, values_.audioAdPacing});
}

void FirebaseRemoteConfigMgr::UpdatePalvineBurst(const std::string& text) {
    auto doc = engine::ParseUntrusted(text);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("is_enable") ||
        !doc.contains("start_level")) {
        engine::Log::Info("Json PalvineBurst failed");
        return;
    }
    const auto& enable = doc["is_enable"];
    const auto& start = doc["start_level"];
    if (enable.is_boolean()) values_.PalvineBurstEnable = enable.get<bool>();
    if (start.is_number() && Int32(start.get<int64_t>()) > 0)
        values_.PalvineBurstStartLevel = Int32(start.get<int64_t>());
}

void FirebaseRemoteConfigMgr::UpdateOfflineAdsJsonValue(const std::string& text) {
    OfflineAdsRuntimeConfig::ApplyJson(text);
    BeforeOfflineAdNetworkSwitch();
    sdk::IOfflineAdNetwork::Current().SetMediationIntegration(
        OfflineAdsRuntimeConfig::Current().IsEnabled(OfflineAdsConfig::Provider::PlayGap));
}

void FirebaseRemoteConfigMgr::ReadKey(const std::string& key, const sdk::ConfigValue& value) {
    for (const auto& [name, rule] : Rules())
        if (key == name) {
            rule(value);
            return;
        }
}

void FirebaseRemoteConfigMgr::ReadAllKeys() {
    auto& service = sdk::IRemoteConfig::Current();
    for (const auto& [name, rule] : Rules()) {
        try {
            rule(service.GetValue(name));
        } catch (const std::exception& e) {
            engine::Log::Error("FirebaseRemoteConfigMgr - reading ", name, ": ", e.what());
        }
    }
}

std::vector<std::pair<std::string, std::string>> FirebaseRemoteConfigMgr::DefaultsDictionary() {
    return {
        {TIME_BETWEEN_2_INTERS_GAMEPLAY, FloatText(values_.timeBetween2IntersGameplay)},
        {TIME_BETWEEN_2_INTERS_BLOOM_MERGE, FloatText(values_.timeBetween2IntersVeradEvezu)},
        {TIME_BETWEEN_2_INTERS_GENERAL, FloatText(values_.timeBetween2IntersGeneral)},
        {COIN_TO_CONTINUE, std::to_string(values_.coinToContinue)},
        {EVENT_OFFER, values_.eventOffer},
        {OPTIONLIMITCONTINUEVIDEO, std::to_string(values_.optionLimitContinueVideo)},
        {ENABLE_FREE_CONTINUE_FROM_1_TO_1O, BoolText(values_.enableFreeContinueLevel1To10)},
        {SPECIAL_WEEK, values_.specialWeekData},
        {SOCIAL_SERVICE, BoolText(values_.socialServices)},
        {LEADERBOARD_ENABLE, std::to_string(values_.leaderboardEnable)},
        {EXTRA_BOX_CONDITION, values_.ExtraBoxCondition},
        {MATCH_PASS, values_.matchPassData},
        {TOURNAMENT_REMOTE_VALUE, values_.tournament_remote_value},
        {CUSTOM_LEVEL, values_.customLevel},
        {TUTORIAL_DRAG, std::to_string(values_.tutorialDrag)},
        {DAILY_REWARD, values_.DailyReward},
        {MINI_GAME, values_.miniGame},
        {FORCE_UPDATE, std::to_string(values_.forceUpdate)},
        {PALVINE_BURST, values_.PalvineBurst},
        {OBJECT_SIZE, FloatText(values_.objectSize)},
        {PRIVACY_LINK, values_.privacyLink},
        {LEVEL_SHOW_RATING, values_.LevelShowRating},
        {SHOP_GET_FREE_COIN, std::to_string(values_.ShopGetFreeCoin)},
        {CONTINUE_GET_FREE_COIN, std::to_string(values_.ContinueGetFreeCoin)},
        {APPSFLYER_CLIENT_AD_REVENUE_TIMEFRAME,
         FloatText(values_.appsflyer_client_ad_revenue_timeframe)},
        {APPSFLYER_CLIENT_AD_REVENUE_THRESHOLD,
         FloatText(values_.appsflyer_client_ad_revenue_threshold)},
        {IP_API_KEY, values_.IP_API_Key},
        {ENABLE_SPLASH_AD, BoolText(values_.EnableSplashAd)},
        {LEVEL_START_SHOW_INTER, std::to_string(values_.LevelStartShowInter)},
        {LEVEL_START_SHOW_AD_BREAK, std::to_string(values_._LevelStartShowAdBreak)},
        {LEVEL_START_SHOW_SPLASH_AD, std::to_string(values_._LevelStartShowSplashAd)},
        {FORCE_OFF_AUDIO_ADS, std::to_string(values_.ForceOffAudioAds)},
        {OFFLINE_ADS, kOfflineAdsDefault},
        {AUDIO_AD_SETTINGS, values_.audioAdSettings},
        {CONFIG_LEVEL_SETTING, values_.ConfigLevelSetting},
        {ENABLE_DOUBLE_CHEST, BoolText(values_.enableDoubleChest)},
        {MINIGAME_LEVEL_UNLOCK, values_.MiniGameLevelUnlock},
        {MINIGAME_FOR_CAMPAIGN, BoolText(values_.MiniGameForCampaign)},
        {MINIGAME_FOR_CAMPAIGN_PAIRS, values_.MiniGameForCampaignPairs},
        {INITIAL_COIN_VALUE, std::to_string(values_.InitialCoinValue)},
        {AUTO_HINT_CONFIG, values_.AutoHintConfig},
        {BANNER_MANUAL_ENABLE, BoolText(PostBid::BannerConfig::BannerManualEnable)},
        {BANNER_MANUAL_REFRESH_RATE,
         std::to_string(PostBid::BannerConfig::BannerManualRefreshRate)},
        {CUSTOM_SEGMENT, values_.customSegment},
        {FORCE_INTERNET_TO_PLAY, BoolText(values_.ForceInternetToPlay)},
        {FAKE_RATING, BoolText(values_.FakeRating)},
        {LEVEL_DEPENDENT_EVENTS, values_.LevelDependentEvents},
    };
}

void FirebaseRemoteConfigMgr::Awake() {
    MainThreadDispatcher::instance();
    StartRoutine(WaitUntilFirebaseInitialized());
}

engine::Routine FirebaseRemoteConfigMgr::WaitUntilFirebaseInitialized() {
    engine::Log::Info("Firebase Remote Config - WaitUntilFirebaseInitialized");
    // Joins the shared wait for the backend's app (starting it when nobody has yet).
    AFramework::FirebaseService::FirebaseInstance::ChecAndTryInit({});
    while (!AFramework::FirebaseService::FirebaseInstance::HasInstance())
        co_await engine::Wait::NextFrame();
    FetchData();
}

void FirebaseRemoteConfigMgr::FetchData() {
    auto pairs = DefaultsDictionary();
    std::map<std::string, std::string> defaults(pairs.begin(), pairs.end());
    try {
        sdk::IPublisherServices::Current().SetRemoteConfigDefaults(defaults);
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - publisher services defaults: ", e.what());
    }
    try {
        sdk::IRemoteConfig::Current().SetDefaults(
            std::move(defaults), [] { MainThreadDispatcher::Enqueue([] { StartFetch(); }); });
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - SetDefaults threw: ", e.what());
    }
}

void FirebaseRemoteConfigMgr::StartFetch() {
    engine::Log::Info("Firebase Remote Config Start Init");
    try {
        sdk::IRemoteConfig::Current().Fetch(0, [](sdk::FetchStatus status) {
            MainThreadDispatcher::Enqueue([status] { OnFetchEnded(status); });
        });
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - Fetch threw: ", e.what());
        OnFetchEnded(sdk::FetchStatus::Failure);
    }
}

void FirebaseRemoteConfigMgr::OnFetchEnded(sdk::FetchStatus status) {
    if (status != sdk::FetchStatus::Success) {
        engine::Log::Warning("Load Config Failed.");
    } else {
        engine::Log::Info("Load Config Completed.");
        try {
            sdk::IRemoteConfig::Current().Activate([](bool) {});
        } catch (const std::exception& e) {
            engine::Log::Error("FirebaseRemoteConfigMgr - Activate threw: ", e.what());
        }
    }
    ReadAllKeys();
    FetchCsv();
    UpdateAudioAdsJsonValue(values_.audioAdSettings);
    UpdatePalvineBurst(values_.PalvineBurst);
    // Read from the service itself: the typed getters answer their default until values_.isFinish.
    std::string offlineAds = kOfflineAdsDefault;
    try {
        offlineAds = sdk::IRemoteConfig::Current().GetValue(OFFLINE_ADS).StringValue();
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - ", OFFLINE_ADS, ": ", e.what());
    }
    UpdateOfflineAdsJsonValue(offlineAds);
    ApplyLevelDependentEvents(values_.LevelDependentEvents);

    values_.isFinish = true;
    OnFetchedData.Invoke();
    auto actions = std::move(ActionOnFetchedData);
    ActionOnFetchedData.clear();
    for (auto& a : actions) a();
    FetchGameEventConfig();
}

void FirebaseRemoteConfigMgr::UpdateParamsFromCCSdk() {
    auto& vendor = sdk::ICostCenterConfig::Current();
    if (!values_.isFinish || !vendor.Exists()) {
        engine::Log::Warning(
            "FirebaseRemoteConfigMgr - vendor override refused: ",
            values_.isFinish ? "no vendor configuration" : "remote configuration not read yet");
        return;
    }
    // A key the vendor does not hold leaves its value alone; the others pass the same rules as
    // the remote values.
    auto apply = [&vendor](const char* key) {
        if (auto v = vendor.GetValue(key)) ReadKey(key, *v);
    };
    if (auto v = vendor.GetValue(FORCE_INTERNET_TO_PLAY); v && v->TryBoolean())
        values_.ConnectivityGateSwitch = *v->TryBoolean();
    if (auto v = vendor.GetValue(AUDIO_AD_SETTINGS)) UpdateAudioAdsJsonValue(v->StringValue());
    apply(LEVEL_START_SHOW_AD_BREAK);
    apply(LEVEL_START_SHOW_INTER);
    apply(TIME_BETWEEN_2_INTERS_GENERAL);
    apply(CONFIG_LEVEL_SETTING);
    apply(TIME_BETWEEN_2_INTERS_GAMEPLAY);
    apply(OPTIONLIMITCONTINUEVIDEO);
    apply(ENABLE_FREE_CONTINUE_FROM_1_TO_1O);
    apply(LEVEL_DEPENDENT_EVENTS);
    ApplyLevelDependentEvents(values_.LevelDependentEvents);
    FetchCsv();
    engine::Log::Info("FirebaseRemoteConfigMgr fetch cc config");
}
