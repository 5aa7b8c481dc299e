#include "game/ads/AdsManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"
#include "game/ads/AdSDKObject.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/AdsListenerHub.h"
#include "game/ads/AdsMonitorListenerInstaller.h"
#include "game/ads/AppResumeManager.h"
#include "game/ads/AudioAdListenerInstaller.h"
#include "game/ads/BannerCalculator.h"
#include "game/ads/CrossPromotionAdManager.h"
#include "game/ads/PostBidSDKListenerInstaller.h"
#include "game/ads/TqLevelEndTracker.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/connectivity/IPDetector.h"
#include "game/core/data/GameData.h"
#include "game/core/data/SaveGameManager.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/postbid/core/EventLogger.h"
#include "game/postbid/core/PostBidManager.h"
#include "game/postbid/partners/admob/AdmobDynamicFloor.h"
#include "game/postbid/partners/bidmachine/BidMachineDirect.h"
#include "game/postbid/partners/knorex/KnorexPrebid.h"
#include "sdk/ads/IAdMediation.h"

namespace {

struct Paused {
    bool isPause = false;
};

sdk::AdFormat ToFormat(AdsType type) {
    switch (type) {
        case AdsType::Banner: return sdk::AdFormat::Banner;
        case AdsType::RewardedVideo: return sdk::AdFormat::Rewarded;
        default: return sdk::AdFormat::Interstitial;
    }
}

const char* AdsTypeName(AdsType type) {
    switch (type) {
        case AdsType::Banner: return "banner";
        case AdsType::RewardedVideo: return "rewarded";
        default: return "interstitial";
    }
}

// The manager as it is now, on the main thread; null once its object is gone.
AdsManager* Live() { return AdsManager::IsInstanceValid() ? AdsManager::instance() : nullptr; }

sdk::IAdMediation& Mediation() { return sdk::IAdMediation::Current(); }

namespace PB = QvxSDK::PostBidSDK;

PB::AdType ToPostBidType(sdk::AdFormat format) {
    switch (format) {
        case sdk::AdFormat::Banner: return PB::AdType::Banner;
        case sdk::AdFormat::Rewarded: return PB::AdType::Rewarded;
        default: return PB::AdType::Interstitial;
    }
}

}  // namespace

bool& AdsManager::isPause = engine::PerEngine<Paused>().isPause;

// ---- save record ----

std::string AdsManager::GetData() {
    nlohmann::json j;
    j["isRemoveAds"] = _data.isRemoveAds;
    return j.dump();
}

bool AdsManager::CanRead(const std::string& data) const {
    const auto j = engine::ParseUntrusted(data);
    if (j.is_discarded() || !j.is_object()) return false;
    const auto it = j.find("isRemoveAds");
    return it != j.end() && it->is_boolean();
}

void AdsManager::SetData(const std::string& data) {
    bool fresh = data.empty();
    _data = AdsData{};
    if (!fresh) {
        const auto j = engine::ParseUntrusted(data);
        if (j.is_discarded() || !j.is_object()) {
            engine::Log::Error("AdsManager - saved record does not parse; starting from defaults");
            fresh = true;
        } else {
            const auto it = j.find("isRemoveAds");
            _data.isRemoveAds = it != j.end() && it->is_boolean() && it->get<bool>();
        }
    }
    if (fresh) {
        DataChanged(true);
        // Saved a frame later: the store is still handing out the other records' texts, and a
        // write now would store their defaults over their saved data.
        StartRoutine(SaveNextFrame());
    }
    if (_data.isRemoveAds) GameData::SetRemoveAds();
    StartAdStack();
}

engine::Routine AdsManager::SaveNextFrame() {
    co_await engine::Wait::NextFrame();
    SaveRecord();
}

void AdsManager::RegisterSaveData() {
    AFramework::SaveGameManager::instance().RegisterMandatoryData("ads", this);
}

void AdsManager::SaveRecord() { AFramework::SaveGameManager::instance().Save(true, true, true); }

// ---- ad stack ----

bool AdsManager::HasAdapter() {
    AdsManager* m = Live();
    return m && m->_stackStarted && Mediation().IsInitialized();
}

void AdsManager::StartAdStack() {
    if (_stackStarted) return;
    _stackStarted = true;
    // Answers are handed over through the dispatcher, which must exist on the main thread.
    MainThreadDispatcher::instance();
    engine::Log::Info("AdsManager - starting the ad stack, ads removed: ", IsAdsRemoved());
    StartPostBid();
    AFramework::Ads::CrossPromotionAdManager::StartUp();
    InitAdapter();
}

void AdsManager::StartPostBid() {
    PostBidSDKListenerInstaller::Install();
    AdsMonitorListenerInstaller::Install();
    if (!PB::PostBidManager::I()) {
        // The bidding partners sit on the manager's object; the AdMob dynamic floor is held
        // apart.
        auto* manager =
            engine::GameObject::Create("PostBidManager")->AddComponent<PB::PostBidManager>();
        manager->SetConfig(PB::PostBidSDKConfig::BuiltIn());
        manager->SetAdmobDynamicFloor(manager->gameObject().AddComponent<PB::AdmobDynamicFloor>());
        manager->SetPartners({manager->gameObject().AddComponent<PB::BidMachineDirect>(),
                              manager->gameObject().AddComponent<PB::KnorexPrebid>()});
    }
    // A post-bid ad on screen pauses the game like the mediation's; its show callback ends it.
    auto& hub = AdsListenerHub::Get();
    hub.onInterstitialDisplayed.push_back([] { PauseGameAtBackground(); });
    hub.onRewardedDisplayed.push_back([] { PauseGameAtBackground(); });
    gameObject().AddComponent<AdSDKObject>()->StartWaitFirebaseRemoteConfigToInitSdk();
}

void AdsManager::InitAdapter() {
    const bool removed = IsAdsRemoved();
    sdk::AdMediationOptions options;
    options.banner = !removed;
    options.interstitial = !removed;
    options.rewarded = true;

    // Each answer is queued as it arrives (on the service's thread) and handled on the main one.
    sdk::AdMediationListener l;
    l.onLoaded = [](const sdk::AdInfo& info) {
        MainThreadDispatcher::Enqueue([info] {
            if (auto* m = Live()) m->HandleLoaded(info);
        });
    };
    l.onLoadFailed = [](sdk::AdFormat format, const std::string& error) {
        MainThreadDispatcher::Enqueue([format, error] {
            if (auto* m = Live()) m->HandleLoadFailed(format, error);
        });
    };
    l.onOpened = [](const sdk::AdInfo& info) {
        const auto format = info.format;
        MainThreadDispatcher::Enqueue([format] {
            if (auto* m = Live()) m->HandleOpened(format);
        });
    };
    l.onShowFailed = [](sdk::AdFormat format, const std::string& error) {
        MainThreadDispatcher::Enqueue([format, error] {
            if (auto* m = Live()) m->HandleShowFailed(format, error);
        });
    };
    l.onRewarded = [](const sdk::AdInfo&) {
        MainThreadDispatcher::Enqueue([] {
            if (auto* m = Live()) m->HandleRewarded();
        });
    };
    l.onClosed = [](const sdk::AdInfo& info) {
        const auto format = info.format;
        MainThreadDispatcher::Enqueue([format] {
            if (auto* m = Live()) m->HandleClosed(format);
        });
    };
    l.onRevenuePaid = [](const sdk::AdInfo& info) {
        MainThreadDispatcher::Enqueue([info] {
            if (auto* m = Live()) m->HandleRevenuePaid(info);
        });
    };

    Mediation().Init(options, std::move(l));
    if (options.interstitial) Mediation().Load(sdk::AdFormat::Interstitial);
    Mediation().Load(sdk::AdFormat::Rewarded);
}

void AdsManager::HandleLoaded(const sdk::AdInfo& info) {
    const auto format = info.format;
    _loadRetries[static_cast<int>(format)] = 0;
    _loaded[static_cast<int>(format)] = info;
    engine::Log::Info("AdsManager - loaded ", sdk::AdFormatName(format));
    // The partners are asked to beat the ad just loaded.
    if (format == sdk::AdFormat::Banner) {
        RequestPostBidBanner(info.revenue);
    } else if (auto* pb = PB::PostBidManager::I(); pb && info.revenue > 0) {
        if (format == sdk::AdFormat::Interstitial)
            pb->RequestInterstitialAds(info.revenue);
        else
            pb->RequestRewardedAds(info.revenue);
    }
}

void AdsManager::HandleLoadFailed(sdk::AdFormat format, const std::string& error) {
    engine::Log::Warning("AdsManager - ", sdk::AdFormatName(format), " failed to load: ", error);
    _loaded[static_cast<int>(format)].reset();
    if (format == sdk::AdFormat::Banner) {
        RequestPostBidBanner(0);
    } else if (auto* pb = PB::PostBidManager::I()) {
        // With no mediation ad the partners bid against a floor of 0.
        pb->UpdateAdInfo(ToPostBidType(format), std::nullopt);
        if (format == sdk::AdFormat::Interstitial)
            pb->RequestInterstitialAds(0);
        else
            pb->RequestRewardedAds(0);
    }
    RetryLoad(format);
}

// ---- post-bid ----

std::optional<PB::MediationAdInfo> AdsManager::CompetingAd(sdk::AdFormat format) const {
    const auto& loaded = _loaded[static_cast<int>(format)];
    if (!loaded || !(HasAdapter() && Mediation().IsReady(format))) return std::nullopt;
    PB::MediationAdInfo info;
    info.Revenue = loaded->revenue;
    info.AdNetwork = loaded->network;
    info.AdUnitId = loaded->adUnitId;
    return info;
}

bool AdsManager::PostBidReady(sdk::AdFormat format) {
    auto* pb = PB::PostBidManager::I();
    if (!pb) return false;
    return format == sdk::AdFormat::Rewarded ? pb->IsRewardedAdsAvailable()
                                             : pb->IsInterstitialAvailable();
}

bool AdsManager::TryShowPostBid(sdk::AdFormat format, const std::string& reason) {
    auto* pb = PB::PostBidManager::I();
    if (!pb) return false;
    const auto type = ToPostBidType(format);
    pb->UpdateAdInfo(type, CompetingAd(format));
    const bool rewarded = format == sdk::AdFormat::Rewarded;
    const double price = rewarded ? pb->GetRewardedPrice() : pb->GetInterstitialPrice();
    const bool available = rewarded ? pb->IsRewardedAdsAvailable() : pb->IsInterstitialAvailable();
    if (!(price > 0 && available)) return false;
    engine::Log::Info("AdsManager - post-bid ", sdk::AdFormatName(format), " at ", price);
    if (rewarded) {
        pb->ShowRewardedAds(
            [](bool earned) {
                auto* m = Live();
                if (!m) return;
                m->_rewardEarned = earned;
                m->_rewardClosed = true;
                m->FinishRewarded();
            },
            reason);
    } else {
        pb->ShowInterstitialAds(
            [](bool shown) {
                if (auto* m = Live()) m->FinishInterstitial(shown);
            },
            reason);
    }
    return true;
}

void AdsManager::RequestPostBidBanner(double revenue) {
    auto* pb = PB::PostBidManager::I();
    if (!pb || IsAdsRemoved()) return;
    // False: no auction; the mediation's banner stays.
    pb->RequestBannerAds(
        [](PB::PostBidPartner* winner) {
            if (auto* m = Live()) m->OnPostBidBanner(winner);
        },
        revenue);
}

void AdsManager::OnPostBidBanner(PB::PostBidPartner* winner) {
    auto* pb = PB::PostBidManager::I();
    if (!pb) return;
    if (!_bannerWanted) {
        // A screen hid the banner while the auction ran: neither banner comes back over it.
        pb->HideBannerAds(nullptr);
        return;
    }
    if (!winner) {
        if (HasAdapter()) Mediation().ShowBanner();
        pb->HideBannerAds(nullptr);
        return;
    }
    if (HasAdapter()) Mediation().HideBanner();
    pb->HideBannerAds(winner);
    winner->ShowBannerAds();
}

void AdsManager::RetryLoad(sdk::AdFormat format) {
    if (format == sdk::AdFormat::Banner) return;  // the next ShowBanner asks again
    int& tries = _loadRetries[static_cast<int>(format)];
    // 2, 4, 8 ... seconds, at most a minute between tries.
    const float delay = static_cast<float>(std::min(64, 2 << std::min(tries, 5)));
    ++tries;
    StartRoutine(RetryLoadAfter(delay, format));
}

engine::Routine AdsManager::RetryLoadAfter(float delay, sdk::AdFormat format) {
    co_await engine::Wait::RealSeconds(delay);
    Mediation().Load(format);
}

void AdsManager::HandleOpened(sdk::AdFormat format) {
    engine::Log::Info("AdsManager - ", sdk::AdFormatName(format), " opened");
    if (format != sdk::AdFormat::Banner) PauseGameAtBackground();
}

void AdsManager::HandleShowFailed(sdk::AdFormat format, const std::string& error) {
    engine::Log::Warning("AdsManager - ", sdk::AdFormatName(format), " failed to show: ", error);
    if (format == sdk::AdFormat::Interstitial) {
        FinishInterstitial(false);
    } else if (format == sdk::AdFormat::Rewarded) {
        _rewardEarned = false;
        _rewardClosed = true;
        FinishRewarded();
    }
    Mediation().Load(format);
}

void AdsManager::HandleRewarded() {
    engine::Log::Info("AdsManager - reward earned");
    _rewardEarned = true;
    // A reward reported after its ad closed ends the wait.
    if (_rewardClosed) FinishRewarded();
}

void AdsManager::HandleClosed(sdk::AdFormat format) {
    engine::Log::Info("AdsManager - ", sdk::AdFormatName(format), " closed");
    // The mediation's own ad was shown: it competes no more, and no post-bid win is kept.
    if (auto* pb = PB::PostBidManager::I(); pb && format != sdk::AdFormat::Banner) {
        pb->UpdateAdInfo(ToPostBidType(format), std::nullopt);
        pb->ResetAdInfoRequest(ToPostBidType(format));
    }
    if (format == sdk::AdFormat::Interstitial) {
        FinishInterstitial(true);
        if (!IsAdsRemoved()) Mediation().Load(format);
        return;
    }
    if (format != sdk::AdFormat::Rewarded) return;
    _rewardClosed = true;
    Mediation().Load(format);
    if (_rewardEarned) {
        FinishRewarded();
        return;
    }
    // Some networks report the reward just after the close: wait for it a little.
    RestorePanel::instance()->Show("LOADING");
    _rewardWait = StartRoutine(WaitForRewardThenFinish());
}

engine::Routine AdsManager::WaitForRewardThenFinish() {
    co_await engine::Wait::RealSeconds(kRewardWaitAfterClose);
    _rewardWait = {};
    FinishRewarded();
}

void AdsManager::HandleRevenuePaid(const sdk::AdInfo& info) {
    TqLevelEndTracker::AddAdRevenue(info.revenue);
    // The impression's revenue record, with the mediation ad that competed with the partners.
    PB::StringParameters p;
    p.Set(PB::AdRevenueScheme::COUNTRY, IPDetector::Instance().GetCountryCode());
    p.Set(PB::AdRevenueScheme::AD_TYPE, sdk::AdFormatName(info.format));
    p.Set(PB::AdRevenueScheme::AD_UNIT, info.adUnitId);
    p.Set(PB::AdRevenueScheme::PLACEMENT, _lastLocation);
    if (auto* pb = PB::PostBidManager::I(); pb && info.format != sdk::AdFormat::Banner) {
        if (const auto competing = pb->GetAdInfo(ToPostBidType(info.format))) {
            p.Set("postbid_ad_network", competing->AdNetwork);
            p.Set("postbid_value", engine::Text::FormatInvariant(competing->Revenue.value_or(0.0)));
        }
    }
    PB::EventLogger::TrackEventDUD360Appsflyer(p, info.revenue, info.network, "USD",
                                               PB::MediationNetwork::IronSource);
}

// ---- remove-ads ----

bool AdsManager::IsAdsRemoved() {
    AdsManager* m = Live();
    return (m && m->_data.isRemoveAds) || GameData::IsRemovedAds();
}

void AdsManager::GrantRemoveAds() {
    AdsManager* m = instance();
    BannerCalculator::HideBannerBackground();
    HideBanner();
    m->_data.isRemoveAds = true;
    m->DataChanged(true);
    m->SaveRecord();
    GameData::SetRemoveAds();
    engine::Log::Info("AdsManager - ads removed");
    if (m->_stackStarted) m->InitAdapter();
}

// ---- pause ----

void AdsManager::PauseGameAtBackground() {
    isPause = true;
    engine::AudioListener::pause = true;
    AdsGameHooks::PauseComboBar();
}

void AdsManager::ResumeGame() {
    isPause = false;
    AdsGameHooks::ResumeComboBarWithDelay(3.0f);
    engine::AudioListener::pause = false;
}

// ---- availability ----

bool AdsManager::IsMediationRewardReady() {
    return HasAdapter() && Mediation().IsReady(sdk::AdFormat::Rewarded);
}

bool AdsManager::IsRewardAvailable() {
    return IsMediationRewardReady() || PostBidReady(sdk::AdFormat::Rewarded) ||
           AdsGameHooks::OfflineCanShowAds(AdsType::RewardedVideo);
}

bool AdsManager::IsInterstitialAvailabie() {
    if (HasAdapter() && Mediation().IsReady(sdk::AdFormat::Interstitial)) return true;
    if (PostBidReady(sdk::AdFormat::Interstitial)) return true;
    return AdsGameHooks::OfflineCanShowAds(AdsType::Interstitial);
}

std::string AdsManager::LastLocationShowAd() {
    AdsManager* m = Live();
    return m ? m->_lastLocation : std::string();
}

bool AdsManager::IsRewardShowing() {
    AdsManager* m = Live();
    return m && m->_rewardShowing;
}

std::string AdsManager::GetCurrentAdContainerId(AdsType adFormat) {
    return Mediation().CurrentAdUnitId(ToFormat(adFormat));
}

// ---- banner ----

void AdsManager::ShowBanner() {
    if (IsAdsRemoved() || !HasAdapter()) return;
    Live()->_bannerWanted = true;
    Mediation().ShowBanner();
    if (auto* pb = PB::PostBidManager::I()) pb->HideBannerAds(nullptr);
}

void AdsManager::HideBanner() {
    if (AdsManager* m = Live()) m->_bannerWanted = false;
    if (!HasAdapter()) return;
    Mediation().HideBanner();
    if (auto* pb = PB::PostBidManager::I()) pb->HideBannerAds(nullptr);
}

// ---- interstitial ----

void AdsManager::ShowInterstitial(std::function<void(bool)> callback, const std::string& reason,
                                  bool showLoading, AdCheckMap adCheckParamDict) {
    AdsManager* m = instance();
    m->_lastLocation = reason;
    const bool available = !IsAdsRemoved() && !m->_interstitialPending && IsInterstitialAvailabie();
    adCheckParamDict["is_ad_available"] = available;
    adCheckParamDict["not_show_loading_ui"] = !showLoading;
    if (!available) {
        engine::Log::Info("AdsManager - no interstitial for ", reason);
        if (callback) callback(false);
        ResumeGame();
        TrackAdCheck(adCheckParamDict, AdsType::Interstitial, reason);
        return;
    }
    m->ShowInterstitialNow(std::move(callback), reason, std::move(adCheckParamDict));
}

void AdsManager::ShowInterstitialNow(std::function<void(bool)> callback, const std::string& reason,
                                     AdCheckMap) {
    _interstitialPending = true;
    _interstitialCallback = std::move(callback);
    AppResumeManager::StartWaitForAutoResume();
    AudioAdListenerInstaller::RemoveAudioAdIcon();

    const bool offline = !(HasAdapter() && Mediation().IsReady(sdk::AdFormat::Interstitial)) &&
                         !PostBidReady(sdk::AdFormat::Interstitial);
    RestorePanel* overlay = RestorePanel::instance();
    overlay->Show(reason == "Match" ? "AD BREAK..." : "LOADING AD...");
    if (offline) {
        const auto [coin, star] = AdsGameHooks::OfflineInterstitialAmounts();
        overlay->SetAmountForOfflineAds(coin, star);
    }
    AdsGameHooks::ResetInterTimeCounter(true);

    const float delay = offline             ? kOfflineAdDelay
                        : reason == "Match" ? kMatchAdBreakDelay
                                            : kLoadingAdDelay;
    StartRoutine(ShowInterstitialAfter(delay, reason, offline));
}

engine::Routine AdsManager::ShowInterstitialAfter(float delay, std::string reason, bool offline) {
    co_await engine::Wait::RealSeconds(delay);
    RestorePanel::instance()->InstantHide();
    if (offline) {
        AdsGameHooks::OfflineShowInterstitial(
            [](bool shown) {
                if (auto* m = Live()) m->FinishInterstitial(shown);
            },
            reason);
        co_return;
    }
    if (TryShowPostBid(sdk::AdFormat::Interstitial, reason)) co_return;
    if (!(HasAdapter() && Mediation().IsReady(sdk::AdFormat::Interstitial))) {
        // The post-bid ad went away during the overlay and there is no mediation ad.
        FinishInterstitial(false);
        co_return;
    }
    // Shows (or fails) later, through the listener.
    Mediation().Show(sdk::AdFormat::Interstitial, reason);
}

void AdsManager::FinishInterstitial(bool shown) {
    if (!_interstitialPending) return;
    _interstitialPending = false;
    AppResumeManager::StopRoutine();
    ResumeGame();
    AdsGameHooks::ResetInterTimeCounter(false);
    auto callback = std::move(_interstitialCallback);
    _interstitialCallback = nullptr;
    if (callback) callback(shown);
}

// ---- rewarded ----

void AdsManager::ShowRewardVideo(std::function<void(bool)> callback, const std::string& reason,
                                 std::optional<AdCheckMap> adCheckParamDict) {
    AdsManager* m = instance();
    m->_lastLocation = reason;
    AdCheckMap map = adCheckParamDict.value_or(AdCheckMap{});
    const bool adapter = HasAdapter();
    const bool mediationReady = adapter && Mediation().IsReady(sdk::AdFormat::Rewarded);
    const bool postBidReady = PostBidReady(sdk::AdFormat::Rewarded);
    const bool busy = m->_rewardShowing;
    map["ad_adapter_not_null"] = adapter;
    map["is_ad_available"] = !busy && (mediationReady || postBidReady ||
                                       AdsGameHooks::OfflineCanShowAds(AdsType::RewardedVideo));

    if (busy || !map["is_ad_available"]) {
        engine::Log::Info("AdsManager - no rewarded video for ", reason);
        TrackAdCheck(map, AdsType::RewardedVideo, reason);
        // No caller may wait forever for an ad that will not come.
        if (callback) callback(false);
        return;
    }

    engine::AudioListener::pause = true;
    AdsGameHooks::ResetInterTimeCounter(false);
    if (!mediationReady && !postBidReady) {
        AdsGameHooks::OfflineShowRewarded(
            [callback = std::move(callback)](bool rewarded) {
                engine::AudioListener::pause = false;
                AdsGameHooks::ResetInterTimeCounter(false);
                if (callback) callback(rewarded);
            },
            reason);
        return;
    }
    m->_rewardShowing = true;
    m->_rewardEarned = false;
    m->_rewardClosed = false;
    m->_rewardedCallback = std::move(callback);
    if (m->TryShowPostBid(sdk::AdFormat::Rewarded, reason)) return;
    if (!mediationReady) {
        m->_rewardEarned = false;
        m->_rewardClosed = true;
        m->FinishRewarded();
        return;
    }
    Mediation().Show(sdk::AdFormat::Rewarded, reason);
}

void AdsManager::FinishRewarded() {
    if (!_rewardShowing) return;
    _rewardShowing = false;
    StopRoutine(_rewardWait);
    RestorePanel::instance()->InstantHide();
    ResumeGame();
    AdsGameHooks::ResetInterTimeCounter(false);
    const bool earned = _rewardEarned;
    auto callback = std::move(_rewardedCallback);
    _rewardedCallback = nullptr;
    if (callback) callback(earned);
}

// ---- analytics ----

void AdsManager::TrackAdCheck(const AdCheckMap& adCheckParamDict, AdsType adFormat,
                              const std::string& reason) {
    if (IsAdsRemoved()) return;
    sdk::AnalyticsParams params;
    for (const auto& [name, value] : adCheckParamDict) params[name] = value;
    params["ad_format"] = std::string(AdsTypeName(adFormat));
    params["reason"] = reason;
    TrackingManager::TrackEvent("ad_check", params);
}
