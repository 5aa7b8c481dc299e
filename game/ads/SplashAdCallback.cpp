#include "game/ads/SplashAdCallback.h"

#include "engine/core/Log.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/GameEventLog.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

void SplashAdCallback::OnApplicationPause(bool paused) {
    if (!paused) DidEnterForeground();
}

AdCheckMap SplashAdCallback::BuildConditions() {
    AdCheckMap map;
    map["enough_cool_down_general"] = true;
    map["not_present_state_offline_ads"] = !AdsGameHooks::IsOfflineAdsScreenPresenting();
    map["session_flag_value"] = GameEventLog::sessionFlag;
    map["ads_manager_has_instance"] = AdsManager::IsInstanceValid();
    map["no_ad_removed"] = !AdsManager::IsAdsRemoved();
    map["is_not_showing_rewarded_ad"] = !AdsManager::IsRewardShowing();
    map["enable_splash_ad_config"] = FirebaseRemoteConfigMgr::EnableSplashAd;
    map["enough_level_to_show_splash_ad"] =
        GameData::GetCurrentLevel() + 1 >= FirebaseRemoteConfigMgr::LevelStartShowSplashAd();
    return map;
}

void SplashAdCallback::DidEnterForeground() {
    if (!AdsGameHooks::EnoughCDTimeToShowInterGeneral()) {
        GameEventLog::sessionFlag = true;
        return;
    }
    AdCheckMap map = BuildConditions();
    bool all = true;
    for (const auto& [name, value] : map) all = all && value;
    if (!all) {
        AdsManager::TrackAdCheck(map, AdsType::Interstitial, "SplashAd");
        GameEventLog::sessionFlag = true;
        return;
    }
    GameData::IncreaseSession();
    // The overlay it shows clears the session flag, so the return from this ad shows no other.
    AdsManager::ShowInterstitial([](bool shown) { engine::Log::Info("SplashAd - shown: ", shown); },
                                 "SplashAd", false, std::move(map));
}
