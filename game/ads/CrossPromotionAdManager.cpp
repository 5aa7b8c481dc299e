#include "game/ads/CrossPromotionAdManager.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/TextAsset.h"
#include "game/ads/AdsManager.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/postbid/crosspromo/CrossPromotionAdManager.h"
#include "sdk/analytics/LocalAppInstanceId.h"
#include "sdk/cloud/ICloudApp.h"

namespace AFramework::Ads {
namespace {

using SdkManager = CrossPromotion::CrossPromotionAdManager;
using CrossPromotion::AdFormat;
using CrossPromotion::CrossPromotionAdEvents;
using CrossPromotion::NativeRewardedVideoEventInfo;

struct State {
    bool completed = false;
    std::function<void(bool)> interstitialCallback;
    std::function<void(bool)> rewardedCallback;
    std::string cloudProjectId;
    std::string analyticsAppInstanceId;
    bool initialized = false;
};

State& S() { return engine::PerEngine<State>(); }

std::function<void(bool)> Take(std::function<void(bool)>& slot) {
    auto cb = std::move(slot);
    slot = nullptr;
    return cb;
}

void Finish(AdFormat format, bool result) {
    auto cb =
        Take(format == AdFormat::Interstitial ? S().interstitialCallback : S().rewardedCallback);
    if (cb) cb(result);
    AdsManager::ResumeGame();
}

void OnCompleted(const NativeRewardedVideoEventInfo&) { S().completed = true; }

void OnClosed(const NativeRewardedVideoEventInfo& info) {
    const bool result = info.adFormat() == AdFormat::Interstitial ? true : S().completed;
    Finish(info.adFormat(), result);
    S().completed = false;
}

void OnShowFailed(const NativeRewardedVideoEventInfo& info) { Finish(info.adFormat(), false); }

}  // namespace

std::string CrossPromotionAdManager::BrandName() {
    const char* v = std::getenv("TESSERA_BRAND_NAME");
    return v && *v ? std::string(v) : std::string("Qorvex");
}

void CrossPromotionAdManager::Init() {
    if (S().initialized) return;
    S().initialized = true;
    SdkManager::SetAdLabelText("Ad by " + BrandName());
    SdkManager::SetEndCardFullscreenTapEnabled(false);
    auto& p = CrossPromotion::CrossPromotionListener::Parameter::GetSourceProjectId();
    p = [] { return S().cloudProjectId; };
    CrossPromotion::CrossPromotionListener::Parameter::GetSourceAnalyticsId() = [] {
        return S().analyticsAppInstanceId;
    };
    CrossPromotion::CrossPromotionListener::Parameter::GetSourceAuthId() = [] {
        return SdkManager::GetGuid();
    };
    CrossPromotionAdEvents::Completed().Subscribe(&OnCompleted);
    CrossPromotionAdEvents::Closed().Subscribe(&OnClosed);
    CrossPromotionAdEvents::ShowFailed().Subscribe(&OnShowFailed);
}

void CrossPromotionAdManager::StartUp() {
    Init();
    sdk::AppInstanceId::Current().GetAppInstanceId(
        [](std::string id, bool cancelled, std::string error) {
            if (cancelled || !error.empty() || id.empty()) return;
            SetAnalyticsAppInstanceId(id);
        });
    // Remote values are fetched only once the cloud app exists, so its project id is known by
    // then.
    FirebaseRemoteConfigMgr::WaitForLoaded([] {
        if (sdk::ICloudApp::Current().HasDefaultApp())
            SetCloudProjectId(sdk::ICloudApp::Current().ProjectId());
        ApplyRemoteConfig();
    });
}

void CrossPromotionAdManager::ApplyRemoteConfig() {
    // Both texts stay empty until the remote values have been read.
    const engine::TextAsset inter(FirebaseRemoteConfigMgr::CROSS_PROMO_INTERSTITIAL,
                                  FirebaseRemoteConfigMgr::crossPromoInterstitial);
    const engine::TextAsset rewarded(FirebaseRemoteConfigMgr::CROSS_PROMO_REWARDED,
                                     FirebaseRemoteConfigMgr::crossPromoRewarded);
    SdkManager::ApplyInterstitialConfig(&inter);
    SdkManager::ApplyRewardedConfig(&rewarded);
    SdkManager::TryAutoLoadRewarded();
    SdkManager::TryAutoLoadInterstitial();
}

bool CrossPromotionAdManager::IsInterstitialAdAvailable() {
    return SdkManager::IsInterstitialAdAvailable();
}

bool CrossPromotionAdManager::IsRewardedAdAvailable() {
    return SdkManager::IsRewardedAdAvailable();
}

void CrossPromotionAdManager::ShowInterstitial(std::function<void(bool)> callback) {
    S().interstitialCallback = std::move(callback);
    if (SdkManager::IsInterstitialAdAvailable()) {
        SdkManager::ShowInterstitialAd(kInterstitialCloseDelay);
        return;
    }
    Finish(AdFormat::Interstitial, false);
}

void CrossPromotionAdManager::ShowRewarded(std::function<void(bool)> callback) {
    S().rewardedCallback = std::move(callback);
    S().completed = false;
    if (SdkManager::IsRewardedAdAvailable()) {
        SdkManager::ShowRewardedAd(kRewardedCloseDelay);
        return;
    }
    Finish(AdFormat::Rewarded, false);
}

void CrossPromotionAdManager::SetCloudProjectId(const std::string& id) {
    S().cloudProjectId = id;
    SdkManager::SetSourceProjectId(id);
}

const std::string& CrossPromotionAdManager::CloudProjectId() { return S().cloudProjectId; }

void CrossPromotionAdManager::SetAnalyticsAppInstanceId(const std::string& id) {
    if (id.empty()) return;
    S().analyticsAppInstanceId = id;
    SdkManager::SetSourceAnalyticsId(id);
}

const std::string& CrossPromotionAdManager::AnalyticsAppInstanceId() {
    return S().analyticsAppInstanceId;
}

bool CrossPromotionAdManager::completed() { return S().completed; }

}  // namespace AFramework::Ads
