/*
 * Declares the handlers that AdmobDynamicFloor builds in its Init and keeps one per ad format,
 * each holding a raw pointer back to that partner. The interstitial and rewarded handlers hold a
 * full-screen ad together with a loading flag and the callback of the show. The banner handler
 * holds a view instead and is shown and hidden through ShowBannerAds and HideBannerAds.
 */
#pragma once
// The AdMob dynamic floor's three format handlers: each builds a request with the "rusd" floor,
// loads one ad, wires the ad's events to the post-bid analytics and the host's ad listeners, and
// shows it when asked. Everything runs on the main thread (the SDK is told to deliver its events
// there).
#include <memory>
#include <string>
#include <vector>

#include "game/postbid/partners/admob/IAdHandler.h"
#include "sdk/adpartners/LocalAdMob.h"

namespace QvxSDK::PostBidSDK {

// The one handler here that overrides UpdateKeyAdIndex; the other two inherit the empty base
// version, so the partner's pass over its handlers at the end of Init matters for interstitials
// alone.
class AdmobInterstitialAdHandler : public IAdmobAdHandler {
public:
    static constexpr const char* KEY_CURRENT_INTER_IDX = "df_current_int_idx";
    using IAdmobAdHandler::IAdmobAdHandler;

    void RequestAds(PostBidPartner::BannerCallback callback, double bidValue, bool modifyBid,
                    const std::string& partner) override;
    bool ShowAds(PostBidPartner::ShowCallback callback, const std::string& reason) override;
    bool IsAvailable() const override;
    void DestroyAd() override;
    void RegisterEvents() override;
    std::vector<std::string> GetIds() const override;
    void UpdateKeyAdIndex() override;
    void ClearRequestAds();

    bool loading() const { return mInterstitialLoading; }
    // Returns a reference to the member, so a caller that needs the id after a later change must
    // copy it.
    const std::string& currentUnit() const { return mCurrentInterId; }

private:
    void OnLoaded(std::shared_ptr<sdk::admob::FullScreenAd> ad,
                  std::optional<sdk::admob::AdError> error);
    void AdvanceRotation();

    std::shared_ptr<sdk::admob::FullScreenAd> mInterstitialData;
    bool mInterstitialLoading = false;
    PostBidPartner::ShowCallback mInterstitialEndCallback;
    double mLatestIntBidValueCache = 0;
    std::string mCurrentIntPartner;
    std::string mCurrentInterId;
    int32_t mCurrentInterSteps = 0;
    int32_t mCurrentInterIdx = 0;
    int generation_ = 0;  // a destroyed or replaced load's answer is stale
};

class AdmobRewardedAdHandler : public IAdmobAdHandler {
public:
    using IAdmobAdHandler::IAdmobAdHandler;

    void RequestAds(PostBidPartner::BannerCallback callback, double bidValue, bool modifyBid,
                    const std::string& partner) override;
    bool ShowAds(PostBidPartner::ShowCallback callback, const std::string& reason) override;
    bool IsAvailable() const override;
    void DestroyAd() override;
    void RegisterEvents() override;
    std::vector<std::string> GetIds() const override;
    void ClearRequestAds();

private:
    void OnLoaded(std::shared_ptr<sdk::admob::FullScreenAd> ad,
                  std::optional<sdk::admob::AdError> error);
    void Answer(bool rewarded);

    std::shared_ptr<sdk::admob::FullScreenAd> mRewardedData;
    bool mRewardedLoading = false;
    PostBidPartner::ShowCallback mRewardedEndCallback;
    // The SDK reports the earned reward and the closing of the ad as separate events, so the
    // reward has to be remembered between them.
    bool mRewardGranted = false;
    double mLatestRvBidValueCache = 0;
    std::string mCurrentRvPartner;
    std::string mCurrentRvId;
    int generation_ = 0;
};

class AdmobBannerAdHandler : public IAdmobAdHandler {
public:
    using IAdmobAdHandler::IAdmobAdHandler;

    void RequestAds(PostBidPartner::BannerCallback callback, double bidValue, bool modifyBid,
                    const std::string& partner) override;
    // Drops the callback without calling it, so a caller must not wait for an answer here.
    bool ShowAds(PostBidPartner::ShowCallback, const std::string&) override { return false; }
    // Constant: it says nothing about whether a view exists or has loaded.
    bool IsAvailable() const override { return true; }
    void DestroyAd() override;
    void RegisterEvents() override;
    std::vector<std::string> GetIds() const override;
    void CreateNewBannerView();
    bool ShowBannerAds() override;
    bool HideBannerAds() override;

    // Null until a view has been created. Copy the pointer to keep the view alive after the
    // handler lets go of it.
    const std::shared_ptr<sdk::admob::BannerView>& view() const { return _bannerView; }

private:
    std::shared_ptr<sdk::admob::BannerView> _bannerView;
    bool _bannerViewReady = false;
    PostBidPartner::BannerCallback _mBannerLoadedCallback;
};

}  // namespace QvxSDK::PostBidSDK
