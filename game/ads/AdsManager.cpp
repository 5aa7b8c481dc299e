#include "game/ads/AdsManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/AppResumeManager.h"
#include "game/ads/AudioAdListenerInstaller.h"
#include "game/ads/BannerCalculator.h"
#include "game/ads/CrossPromotionAdManager.h"
#include "game/ads/TqLevelEndTracker.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/GameData.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/RestorePanel.h"
#include "game/core/SaveGameManager.h"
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
    AFramework::Ads::CrossPromotionAdManager::StartUp();
    InitAdapter();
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
        const auto format = info.format;
        MainThreadDispatcher::Enqueue([format] {
            if (auto* m = Live()) m->HandleLoaded(format);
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
        const double revenue = info.revenue;
        MainThreadDispatcher::Enqueue([revenue] {
            if (auto* m = Live()) m->HandleRevenuePaid(revenue);
        });
    };

    Mediation().Init(options, std::move(l));
    if (options.interstitial) Mediation().Load(sdk::AdFormat::Interstitial);
    Mediation().Load(sdk::AdFormat::Rewarded);
}

void AdsManager::HandleLoaded(sdk::AdFormat format) {
    _loadRetries[static_cast<int>(format)] = 0;
    engine::Log::Info("AdsManager - loaded ", sdk::AdFormatName(format));
}

void AdsManager::HandleLoadFailed(sdk::AdFormat format, const std::string& error) {
    engine::Log::Warning("AdsManager - ", sdk::AdFormatName(format), " failed to load: ", error);
    RetryLoad(format);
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

void AdsManager::HandleRevenuePaid(double revenue) { TqLevelEndTracker::AddAdRevenue(revenue); }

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
    return IsMediationRewardReady() || AdsGameHooks::OfflineCanShowAds(AdsType::RewardedVideo);
}

bool AdsManager::IsInterstitialAvailabie() {
    if (HasAdapter() && Mediation().IsReady(sdk::AdFormat::Interstitial)) return true;
    return AdsGameHooks::OfflineCanShowAds(AdsType::Interstitial);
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
    Mediation().ShowBanner();
}

void AdsManager::HideBanner() {
    if (!HasAdapter()) return;
    Mediation().HideBanner();
}

// ---- interstitial ----

void AdsManager::ShowInterstitial(std::function<void(bool)> callback, const std::string& reason,
                                  bool showLoading, AdCheckMap adCheckParamDict) {
    AdsManager* m = instance();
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

    const bool offline = !(HasAdapter() && Mediation().IsReady(sdk::AdFormat::Interstitial));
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
    AdCheckMap map = adCheckParamDict.value_or(AdCheckMap{});
    const bool adapter = HasAdapter();
    const bool mediationReady = adapter && Mediation().IsReady(sdk::AdFormat::Rewarded);
    const bool busy = m->_rewardShowing;
    map["ad_adapter_not_null"] = adapter;
    map["is_ad_available"] =
        !busy && (mediationReady || AdsGameHooks::OfflineCanShowAds(AdsType::RewardedVideo));

    if (busy || !map["is_ad_available"]) {
        engine::Log::Info("AdsManager - no rewarded video for ", reason);
        TrackAdCheck(map, AdsType::RewardedVideo, reason);
        // No caller may wait forever for an ad that will not come.
        if (callback) callback(false);
        return;
    }

    engine::AudioListener::pause = true;
    AdsGameHooks::ResetInterTimeCounter(false);
    if (!mediationReady) {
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
