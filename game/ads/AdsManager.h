#pragma once
// The ads entry point: banner, interstitial and rewarded requests over the mediation service,
// the pause of the game while a full-screen ad shows, and the remove-ads state.
//
// It is the save record "ads" (mandatory group) of the save store; loading that record starts
// the ad stack. Every mediation answer may arrive on another thread and is queued onto the main
// thread (MainThreadDispatcher) before it touches anything. Callbacks of the show requests run
// on the main thread, exactly once each.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/ads/AdsType.h"
#include "game/core/base/Singleton.h"
#include "game/core/data/ISaveData.h"
#include "sdk/ads/IAdMediation.h"

namespace QvxSDK::PostBidSDK {
class PostBidPartner;
class MediationAdInfo;
}  // namespace QvxSDK::PostBidSDK

class AdsManager : public AFramework::SingletonMono<AdsManager>, public AFramework::ISaveData {
public:
    // The saved record.
    struct AdsData {
        bool isRemoveAds = false;
    };

    // True while a full-screen ad has paused the game.
    static bool& isPause;  // per engine

    // How long the overlay stays before the interstitial: "Match" (in a level), others, and
    // when an offline ad stands in.
    static constexpr float kMatchAdBreakDelay = 1.3f;
    static constexpr float kLoadingAdDelay = 0.75f;
    static constexpr float kOfflineAdDelay = 2.0f;
    // The longest wait for a reward that is reported after its ad closed.
    static constexpr float kRewardWaitAfterClose = 2.0f;

    static AdsManager* Instance() { return instance(); }

    // Save record.
    std::string GetData() override;
    void SetData(const std::string& data) override;
    // The record's own JSON: an object whose "isRemoveAds" is a boolean.
    bool CanRead(const std::string& data) const override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return _dataChanged; }
    void DataChanged(bool changed) override { _dataChanged = changed; }
    const AdsData& data() const { return _data; }

    // Remove-ads.
    static bool IsAdsRemoved();
    static void GrantRemoveAds();

    // Full-screen pause: the opening ad pauses audio and the combo bar; closing resumes them
    // (the combo bar 3 s later).
    static void PauseGameAtBackground();
    static void ResumeGame();

    // Availability.
    static bool IsRewardAvailable();
    static bool IsInterstitialAvailabie();
    static bool IsRewardShowing();
    // The mediation has a rewarded video loaded (false before the ad stack starts).
    static bool IsMediationRewardReady();

    // Show (unless ads are removed) or hide the banner; the winner of a banner auction that
    // answers later is shown only while the banner is still wanted.
    static void ShowBanner();
    static void HideBanner();

    // Shows an interstitial for `reason` after the overlay; `callback` gets whether one showed.
    // Adds "is_ad_available" and "not_show_loading_ui" to the map; without an ad it calls back
    // false at once and reports the map.
    static void ShowInterstitial(std::function<void(bool)> callback, const std::string& reason,
                                 bool showLoading, AdCheckMap adCheckParamDict);
    // Shows a rewarded video; `callback` gets whether the reward was earned. Adds
    // "ad_adapter_not_null" and "is_ad_available"; when no ad can show it reports the map and
    // calls back false at once.
    static void ShowRewardVideo(std::function<void(bool)> callback, const std::string& reason,
                                std::optional<AdCheckMap> adCheckParamDict = std::nullopt);

    // Reports the map as the analytics event "ad_check" with "ad_format" and "reason", unless
    // ads are removed.
    static void TrackAdCheck(const AdCheckMap& adCheckParamDict, AdsType adFormat,
                             const std::string& reason);
    // The ad container currently loaded (or last requested) for the format; empty before any.
    static std::string GetCurrentAdContainerId(AdsType adFormat);

    // The ad stack is running (the record was loaded).
    static bool HasAdapter();
    // The reason of the last interstitial or rewarded request; empty before any.
    static std::string LastLocationShowAd();

private:
    void StartAdStack();
    void InitAdapter();
    void SaveRecord();
    engine::Routine SaveNextFrame();

    // Mediation answers, on the main thread.
    void HandleLoaded(const sdk::AdInfo& info);
    void HandleLoadFailed(sdk::AdFormat format, const std::string& error);
    void HandleOpened(sdk::AdFormat format);
    void HandleShowFailed(sdk::AdFormat format, const std::string& error);
    void HandleRewarded();
    void HandleClosed(sdk::AdFormat format);
    void HandleRevenuePaid(const sdk::AdInfo& info);

    // The post-bid auction beside the mediation: its manager and the SDK start-up object, the
    // mediation ad that competes with the partners, the winner of a banner auction.
    void StartPostBid();
    std::optional<QvxSDK::PostBidSDK::MediationAdInfo> CompetingAd(sdk::AdFormat format) const;
    // Shows the post-bid ad instead of the mediation's when it is priced above 0 and beats it.
    bool TryShowPostBid(sdk::AdFormat format, const std::string& reason);
    void RequestPostBidBanner(double revenue);
    void OnPostBidBanner(QvxSDK::PostBidSDK::PostBidPartner* winner);
    static bool PostBidReady(sdk::AdFormat format);

    void ShowInterstitialNow(std::function<void(bool)> callback, const std::string& reason,
                             AdCheckMap adCheckParamDict);
    engine::Routine ShowInterstitialAfter(float delay, std::string reason, bool offline);
    void FinishInterstitial(bool shown);
    void FinishRewarded();
    engine::Routine WaitForRewardThenFinish();
    void RetryLoad(sdk::AdFormat format);
    engine::Routine RetryLoadAfter(float delay, sdk::AdFormat format);

    AdsData _data;
    bool _dataChanged = false;
    bool _stackStarted = false;

    std::function<void(bool)> _interstitialCallback;
    std::function<void(bool)> _rewardedCallback;
    bool _interstitialPending = false;  // between the request and its callback
    bool _rewardShowing = false;
    bool _rewardEarned = false;
    bool _rewardClosed = false;
    engine::RoutineHandle _rewardWait;
    int _loadRetries[3] = {0, 0, 0};
    std::optional<sdk::AdInfo> _loaded[3];  // the mediation's loaded ad per format
    std::string _lastLocation;
    // The screens want the banner on screen: set by ShowBanner, cleared by HideBanner. A banner
    // auction that answers after a screen hid the banner leaves it hidden.
    bool _bannerWanted = false;
};
