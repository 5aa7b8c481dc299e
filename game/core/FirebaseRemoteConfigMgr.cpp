#include "game/core/FirebaseRemoteConfigMgr.h"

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
#include "game/core/MainThreadDispatcher.h"
#include "game/core/firebase/FirebaseInstance.h"
#include "game/postbid/core/BannerConfig.h"
#include "game/postbid/offlineads/OfflineAdsConfig.h"
#include "sdk/attribution/ICostCenterConfig.h"
#include "sdk/offlinead/OfflineAdNetwork.h"
#include "sdk/publisherservices/IPublisherServices.h"
#include "sdk/remoteconfig/IRemoteConfig.h"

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

using Rule = void (*)(const sdk::ConfigValue&);

// Every key with its rule, in the order the keys are read after a fetch.
const std::vector<std::pair<const char*, Rule>>& Rules() {
    static const std::vector<std::pair<const char*, Rule>> rules = {
        {Mgr::TIME_BETWEEN_2_INTERS_GAMEPLAY,
         [](const sdk::ConfigValue& v) { IntAsFloat(v, Mgr::timeBetween2IntersGameplay); }},
        {Mgr::TIME_BETWEEN_2_INTERS_BLOOM_MERGE,
         [](const sdk::ConfigValue& v) { IntAsFloat(v, Mgr::timeBetween2IntersVeradEvezu); }},
        {Mgr::TIME_BETWEEN_2_INTERS_GENERAL,
         [](const sdk::ConfigValue& v) { IntAsFloat(v, Mgr::timeBetween2IntersGeneral); }},
        {Mgr::COIN_TO_CONTINUE, [](const sdk::ConfigValue& v) { Int(v, Mgr::coinToContinue); }},
        {Mgr::EVENT_OFFER, [](const sdk::ConfigValue& v) { Text(v, Mgr::eventOffer); }},
        {Mgr::OPTIONLIMITCONTINUEVIDEO,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::optionLimitContinueVideo); }},
        {Mgr::ENABLE_FREE_CONTINUE_FROM_1_TO_1O,
         [](const sdk::ConfigValue& v) { Bool(v, Mgr::enableFreeContinueLevel1To10); }},
        {Mgr::SPECIAL_WEEK, [](const sdk::ConfigValue& v) { Text(v, Mgr::specialWeekData); }},
        {Mgr::SOCIAL_SERVICE, [](const sdk::ConfigValue& v) { Bool(v, Mgr::socialServices); }},
        {Mgr::LEADERBOARD_ENABLE,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::leaderboardEnable); }},
        {Mgr::EXTRA_BOX_CONDITION,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::ExtraBoxCondition); }},
        {Mgr::MATCH_PASS, [](const sdk::ConfigValue& v) { Text(v, Mgr::matchPassData); }},
        {Mgr::TOURNAMENT_REMOTE_VALUE,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::tournament_remote_value); }},
        {Mgr::CUSTOM_LEVEL, [](const sdk::ConfigValue& v) { Text(v, Mgr::customLevel); }},
        {Mgr::TUTORIAL_DRAG, [](const sdk::ConfigValue& v) { Int(v, Mgr::tutorialDrag); }},
        {Mgr::DAILY_REWARD, [](const sdk::ConfigValue& v) { Text(v, Mgr::DailyReward); }},
        {Mgr::MINI_GAME, [](const sdk::ConfigValue& v) { Text(v, Mgr::miniGame); }},
        {Mgr::FORCE_UPDATE, [](const sdk::ConfigValue& v) { Int(v, Mgr::forceUpdate); }},
        {Mgr::PALVINE_BURST, [](const sdk::ConfigValue& v) { Text(v, Mgr::PalvineBurst); }},
        {Mgr::OBJECT_SIZE,
         [](const sdk::ConfigValue& v) {
             auto l = v.TryLong();
             if (!l) return;
             const int n = Int32(*l);
             const float f = static_cast<float>(n);
             Mgr::objectSize = (n < 100 || f > 150.0f) ? 100.0f : f;
         }},
        {Mgr::PRIVACY_LINK,
         [](const sdk::ConfigValue& v) {
             if (!v.StringValue().empty()) Mgr::privacyLink = v.StringValue();
         }},
        // The rating prompt reads its thresholds from this text whenever it changes.
        {Mgr::LEVEL_SHOW_RATING,
         [](const sdk::ConfigValue& v) { Mgr::LevelShowRating = v.StringValue(); }},
        {Mgr::SHOP_GET_FREE_COIN,
         [](const sdk::ConfigValue& v) {
             auto l = v.TryLong();
             if (l && Int32(*l) >= 1) Mgr::ShopGetFreeCoin = Int32(*l);
         }},
        {Mgr::CONTINUE_GET_FREE_COIN,
         [](const sdk::ConfigValue& v) {
             auto l = v.TryLong();
             if (l && Int32(*l) >= 1) Mgr::ContinueGetFreeCoin = Int32(*l);
         }},
        {Mgr::APPSFLYER_CLIENT_AD_REVENUE_TIMEFRAME,
         [](const sdk::ConfigValue& v) { Double(v, Mgr::appsflyer_client_ad_revenue_timeframe); }},
        {Mgr::APPSFLYER_CLIENT_AD_REVENUE_THRESHOLD,
         [](const sdk::ConfigValue& v) { Double(v, Mgr::appsflyer_client_ad_revenue_threshold); }},
        {Mgr::IP_API_KEY,
         [](const sdk::ConfigValue& v) {
             if (!v.StringValue().empty()) Mgr::IP_API_Key = v.StringValue();
         }},
        {Mgr::ENABLE_SPLASH_AD, [](const sdk::ConfigValue& v) { Bool(v, Mgr::EnableSplashAd); }},
        {Mgr::LEVEL_START_SHOW_INTER,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::LevelStartShowInter); }},
        {Mgr::LEVEL_START_SHOW_AD_BREAK,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::_LevelStartShowAdBreak); }},
        {Mgr::LEVEL_START_SHOW_SPLASH_AD,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::_LevelStartShowSplashAd); }},
        {Mgr::FORCE_OFF_AUDIO_ADS,
         [](const sdk::ConfigValue& v) { Int(v, Mgr::ForceOffAudioAds); }},
        {Mgr::ENABLE_DOUBLE_CHEST,
         [](const sdk::ConfigValue& v) { Bool(v, Mgr::enableDoubleChest); }},
        {Mgr::CONFIG_LEVEL_SETTING,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::ConfigLevelSetting); }},
        {Mgr::AUDIO_AD_SETTINGS, [](const sdk::ConfigValue& v) { Text(v, Mgr::audioAdSettings); }},
        {Mgr::MINIGAME_FOR_CAMPAIGN,
         [](const sdk::ConfigValue& v) { Bool(v, Mgr::MiniGameForCampaign); }},
        {Mgr::MINIGAME_FOR_CAMPAIGN_PAIRS,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::MiniGameForCampaignPairs); }},
        {Mgr::MINIGAME_LEVEL_UNLOCK,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::MiniGameLevelUnlock); }},
        {Mgr::OFFLINE_ADS, [](const sdk::ConfigValue&) {}},  // handed on after all keys are read
        {Mgr::INITIAL_COIN_VALUE,
         [](const sdk::ConfigValue& v) {
             auto l = v.TryLong();
             if (l && Int32(*l) >= 0) Mgr::InitialCoinValue = Int32(*l);
         }},
        {Mgr::AUTO_HINT_CONFIG, [](const sdk::ConfigValue& v) { Text(v, Mgr::AutoHintConfig); }},
        {Mgr::BANNER_MANUAL_ENABLE,
         [](const sdk::ConfigValue& v) { Bool(v, PostBid::BannerConfig::BannerManualEnable); }},
        {Mgr::BANNER_MANUAL_REFRESH_RATE,
         [](const sdk::ConfigValue& v) { Int(v, PostBid::BannerConfig::BannerManualRefreshRate); }},
        {Mgr::CUSTOM_SEGMENT, [](const sdk::ConfigValue& v) { Text(v, Mgr::customSegment); }},
        {Mgr::FORCE_INTERNET_TO_PLAY,
         [](const sdk::ConfigValue& v) { Bool(v, Mgr::ForceInternetToPlay); }},
        {Mgr::FAKE_RATING, [](const sdk::ConfigValue& v) { Bool(v, Mgr::FakeRating); }},
        {Mgr::LEVEL_DEPENDENT_EVENTS,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::LevelDependentEvents); }},
        {Mgr::CROSS_PROMO_INTERSTITIAL,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::crossPromoInterstitial); }},
        {Mgr::CROSS_PROMO_REWARDED,
         [](const sdk::ConfigValue& v) { Text(v, Mgr::crossPromoRewarded); }},
    };
    return rules;
}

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
    timeBetween2IntersGameplay = 120.0f;
    timeBetween2IntersVeradEvezu = 120.0f;
    timeBetween2IntersGeneral = 30.0f;
    coinToContinue = 100;
    eventOffer.clear();
    optionLimitContinueVideo = 1;
    enableFreeContinueLevel1To10 = false;
    specialWeekData.clear();
    socialServices = true;
    leaderboardEnable = 5;
    ExtraBoxCondition.clear();
    ConnectivityGateSwitch = false;
    crossPromoInterstitial.clear();
    crossPromoRewarded.clear();
    matchPassData.clear();
    tournament_remote_value.clear();
    customLevel.clear();
    tutorialDrag = 0;
    DailyReward.clear();
    miniGame.clear();
    forceUpdate = 0;
    PalvineBurst = kPalvineBurstDefault;
    objectSize = 100.0f;
    privacyLink = Setting("TESSERA_PRIVACY_LINK", "https://tessera.example.com/privacy-policy");
    LevelShowRating = "10|10";
    ShopGetFreeCoin = 10;
    ContinueGetFreeCoin = 10;
    appsflyer_client_ad_revenue_timeframe = 24.0f;
    appsflyer_client_ad_revenue_threshold = 50.0f;
    IP_API_Key = Setting("TESSERA_IP_API_KEY", "");
    EnableSplashAd = true;
    LevelStartShowInter = 10;
    _LevelStartShowAdBreak = -1;
    _LevelStartShowSplashAd = -1;
    ForceOffAudioAds = 0;
    enableDoubleChest = false;
    ConfigLevelSetting = kConfigLevelSettingDefault;
    audioAdSettings = kAudioAdSettingsDefault;
    MiniGameForCampaign = false;
    MiniGameForCampaignPairs = CampaignPairsDefault();
    MiniGameLevelUnlock = kMiniGameLevelUnlockDefault;
    InitialCoinValue = 0;
    AutoHintConfig = "-1|0";
    customSegment.clear();
    ForceInternetToPlay = false;
    FakeRating = false;
    LevelDependentEvents = kLevelDependentEventsDefault;

    audioAdEnable = false;
    audioAdStartLevel = 12;
    audioAdPacing = 120;
    PalvineBurstEnable = false;
    PalvineBurstStartLevel = 20;
    UseLocalCsv = true;
    UseCsvConfig = false;
    isFinish = false;
    OnFetchedData = FetchedEvent{};
    ActionOnFetchedData.clear();
}

int FirebaseRemoteConfigMgr::LevelStartShowAdBreak() {
    return _LevelStartShowAdBreak < 0 ? LevelStartShowInter : _LevelStartShowAdBreak;
}

int FirebaseRemoteConfigMgr::LevelStartShowSplashAd() {
    return _LevelStartShowSplashAd < 0 ? LevelStartShowInter : _LevelStartShowSplashAd;
}

void FirebaseRemoteConfigMgr::WaitForLoaded(std::function<void()> action) {
    if (!action) return;
    if (isFinish) {
        action();
        return;
    }
    ActionOnFetchedData.push_back(std::move(action));
}

bool FirebaseRemoteConfigMgr::GetBooleanValue(const std::string& key, bool defaultValue) {
    if (!isFinish) return defaultValue;
    try {
        return sdk::IRemoteConfig::Current().GetValue(key).BooleanValue();
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - GetBooleanValue ", key, ": ", e.what());
        return defaultValue;
    }
}

int64_t FirebaseRemoteConfigMgr::GetLongValue(const std::string& key, int64_t defaultValue) {
    if (!isFinish) return defaultValue;
    try {
        return sdk::IRemoteConfig::Current().GetValue(key).LongValue();
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - GetLongValue ", key, ": ", e.what());
        return defaultValue;
    }
}

int FirebaseRemoteConfigMgr::GetIntValue(const std::string& key, int defaultValue) {
    if (!isFinish) return defaultValue;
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
    if (!isFinish) return defaultValue;
    try {
        return sdk::IRemoteConfig::Current().GetValue(key).StringValue();
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - GetStringValue ", key, ": ", e.what());
        return defaultValue;
    }
}

std::string FirebaseRemoteConfigMgr::GetAudioAdsConfigJsonString() {
    return std::string("{\"enable\":") + (audioAdEnable ? "true" : "false") +
           ",\"start_level\":" + std::to_string(audioAdStartLevel) +
           ",\"pacing\":" + std::to_string(audioAdPacing) + "}";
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
    if (enable.is_boolean()) audioAdEnable = enable.get<bool>();
    if (start.is_number() && Int32(start.get<int64_t>()) > 0)
        audioAdStartLevel = Int32(start.get<int64_t>());
    if (pacing.is_number()) audioAdPacing = Int32(pacing.get<int64_t>());
    AudioAdRemoteConfigManager::SetCurrent({audioAdEnable, audioAdStartLevel, audioAdPacing});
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
    if (enable.is_boolean()) PalvineBurstEnable = enable.get<bool>();
    if (start.is_number() && Int32(start.get<int64_t>()) > 0)
        PalvineBurstStartLevel = Int32(start.get<int64_t>());
}

void FirebaseRemoteConfigMgr::UpdateOfflineAdsJsonValue(const std::string& text) {
    OfflineAdsRuntimeConfig::ApplyJson(text);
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
        {TIME_BETWEEN_2_INTERS_GAMEPLAY, FloatText(timeBetween2IntersGameplay)},
        {TIME_BETWEEN_2_INTERS_BLOOM_MERGE, FloatText(timeBetween2IntersVeradEvezu)},
        {TIME_BETWEEN_2_INTERS_GENERAL, FloatText(timeBetween2IntersGeneral)},
        {COIN_TO_CONTINUE, std::to_string(coinToContinue)},
        {EVENT_OFFER, eventOffer},
        {OPTIONLIMITCONTINUEVIDEO, std::to_string(optionLimitContinueVideo)},
        {ENABLE_FREE_CONTINUE_FROM_1_TO_1O, BoolText(enableFreeContinueLevel1To10)},
        {SPECIAL_WEEK, specialWeekData},
        {SOCIAL_SERVICE, BoolText(socialServices)},
        {LEADERBOARD_ENABLE, std::to_string(leaderboardEnable)},
        {EXTRA_BOX_CONDITION, ExtraBoxCondition},
        {MATCH_PASS, matchPassData},
        {TOURNAMENT_REMOTE_VALUE, tournament_remote_value},
        {CUSTOM_LEVEL, customLevel},
        {TUTORIAL_DRAG, std::to_string(tutorialDrag)},
        {DAILY_REWARD, DailyReward},
        {MINI_GAME, miniGame},
        {FORCE_UPDATE, std::to_string(forceUpdate)},
        {PALVINE_BURST, PalvineBurst},
        {OBJECT_SIZE, FloatText(objectSize)},
        {PRIVACY_LINK, privacyLink},
        {LEVEL_SHOW_RATING, LevelShowRating},
        {SHOP_GET_FREE_COIN, std::to_string(ShopGetFreeCoin)},
        {CONTINUE_GET_FREE_COIN, std::to_string(ContinueGetFreeCoin)},
        {APPSFLYER_CLIENT_AD_REVENUE_TIMEFRAME, FloatText(appsflyer_client_ad_revenue_timeframe)},
        {APPSFLYER_CLIENT_AD_REVENUE_THRESHOLD, FloatText(appsflyer_client_ad_revenue_threshold)},
        {IP_API_KEY, IP_API_Key},
        {ENABLE_SPLASH_AD, BoolText(EnableSplashAd)},
        {LEVEL_START_SHOW_INTER, std::to_string(LevelStartShowInter)},
        {LEVEL_START_SHOW_AD_BREAK, std::to_string(_LevelStartShowAdBreak)},
        {LEVEL_START_SHOW_SPLASH_AD, std::to_string(_LevelStartShowSplashAd)},
        {FORCE_OFF_AUDIO_ADS, std::to_string(ForceOffAudioAds)},
        {OFFLINE_ADS, kOfflineAdsDefault},
        {AUDIO_AD_SETTINGS, audioAdSettings},
        {CONFIG_LEVEL_SETTING, ConfigLevelSetting},
        {ENABLE_DOUBLE_CHEST, BoolText(enableDoubleChest)},
        {MINIGAME_LEVEL_UNLOCK, MiniGameLevelUnlock},
        {MINIGAME_FOR_CAMPAIGN, BoolText(MiniGameForCampaign)},
        {MINIGAME_FOR_CAMPAIGN_PAIRS, MiniGameForCampaignPairs},
        {INITIAL_COIN_VALUE, std::to_string(InitialCoinValue)},
        {AUTO_HINT_CONFIG, AutoHintConfig},
        {BANNER_MANUAL_ENABLE, BoolText(PostBid::BannerConfig::BannerManualEnable)},
        {BANNER_MANUAL_REFRESH_RATE,
         std::to_string(PostBid::BannerConfig::BannerManualRefreshRate)},
        {CUSTOM_SEGMENT, customSegment},
        {FORCE_INTERNET_TO_PLAY, BoolText(ForceInternetToPlay)},
        {FAKE_RATING, BoolText(FakeRating)},
        {LEVEL_DEPENDENT_EVENTS, LevelDependentEvents},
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
    UpdateAudioAdsJsonValue(audioAdSettings);
    UpdatePalvineBurst(PalvineBurst);
    // Read from the service itself: the typed getters answer their default until isFinish.
    std::string offlineAds = kOfflineAdsDefault;
    try {
        offlineAds = sdk::IRemoteConfig::Current().GetValue(OFFLINE_ADS).StringValue();
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseRemoteConfigMgr - ", OFFLINE_ADS, ": ", e.what());
    }
    UpdateOfflineAdsJsonValue(offlineAds);
    ApplyLevelDependentEvents(LevelDependentEvents);

    isFinish = true;
    OnFetchedData.Invoke();
    auto actions = std::move(ActionOnFetchedData);
    ActionOnFetchedData.clear();
    for (auto& a : actions) a();
    FetchGameEventConfig();
}

void FirebaseRemoteConfigMgr::UpdateParamsFromCCSdk() {
    auto& vendor = sdk::ICostCenterConfig::Current();
    if (!isFinish || !vendor.Exists()) {
        engine::Log::Warning(
            "FirebaseRemoteConfigMgr - vendor override refused: ",
            isFinish ? "no vendor configuration" : "remote configuration not read yet");
        return;
    }
    // A key the vendor does not hold leaves its value alone; the others pass the same rules as
    // the remote values.
    auto apply = [&vendor](const char* key) {
        if (auto v = vendor.GetValue(key)) ReadKey(key, *v);
    };
    if (auto v = vendor.GetValue(FORCE_INTERNET_TO_PLAY); v && v->TryBoolean())
        ConnectivityGateSwitch = *v->TryBoolean();
    if (auto v = vendor.GetValue(AUDIO_AD_SETTINGS)) UpdateAudioAdsJsonValue(v->StringValue());
    apply(LEVEL_START_SHOW_AD_BREAK);
    apply(LEVEL_START_SHOW_INTER);
    apply(TIME_BETWEEN_2_INTERS_GENERAL);
    apply(CONFIG_LEVEL_SETTING);
    apply(TIME_BETWEEN_2_INTERS_GAMEPLAY);
    apply(OPTIONLIMITCONTINUEVIDEO);
    apply(ENABLE_FREE_CONTINUE_FROM_1_TO_1O);
    apply(LEVEL_DEPENDENT_EVENTS);
    ApplyLevelDependentEvents(LevelDependentEvents);
    FetchCsv();
    engine::Log::Info("FirebaseRemoteConfigMgr fetch cc config");
}
