#include "game/postbid/partners/admob/AdmobAdHandlers.h"

#include "engine/core/Object.h"
#include "engine/core/PlayerPrefs.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/Utilities.h"
#include "game/postbid/partners/admob/AdmobDynamicFloor.h"

namespace QvxSDK::PostBidSDK {

namespace {

using sdk::admob::AdError;
using sdk::admob::AdRequest;
using sdk::admob::AdValue;
using sdk::admob::FullScreenAd;
using Ads = PostBidListener::AdsListener;

bool TestMode() {
    const auto* s = AdmobDynamicFloor::Settings();
    return s && s->IsTestMode(Partner::Admob);
}

// The handler of the format while its partner lives; SDK events may come after the partner went.
template <class H>
H* Live(const engine::Ref<AdmobDynamicFloor>& owner, AdType type) {
    return owner ? dynamic_cast<H*>(owner->GetAdHandler(type)) : nullptr;
}

void ReportIdle(AdType type) {
    auto& hook = AdsMonitorListener::OnUpdateAdFormatStatus();
    if (!hook.Empty())
        hook.Invoke(BiddingStrategy::PostBid, Partner::Admob, type, Status::Idle, "", "");
}

float Dollars(const AdValue& v) { return static_cast<float>(v.micros) / 1000000.0f; }

}  // namespace

// ---- interstitial ----

std::vector<std::string> AdmobInterstitialAdHandler::GetIds() const {
    return AdmobDynamicFloor::Setting().AndroidInterstitialIds;
}

void AdmobInterstitialAdHandler::UpdateKeyAdIndex() {
    if (engine::PlayerPrefs::HasKey(KEY_CURRENT_INTER_IDX))
        mCurrentInterIdx = engine::PlayerPrefs::GetInt(KEY_CURRENT_INTER_IDX);
}

void AdmobInterstitialAdHandler::RequestAds(PostBidPartner::BannerCallback, double bidValue,
                                            bool modifyBid, const std::string& partner) {
    auto* p = admobDynamicFloor;
    if (!p->CheckCanUsePostBid(AdType::Interstitial) || mInterstitialLoading) return;
    mCurrentIntPartner = partner;
    if (mInterstitialData) {
        mInterstitialData->Destroy();
        mInterstitialData.reset();
    }
    const double floor = TestMode() ? 0 : bidValue;
    MediationPrice = mLatestIntBidValueCache = floor;
    const auto extra = AdmobDynamicFloor::FloorExtra(floor, modifyBid, AdType::Interstitial, false);
    if (!extra.request) return;
    const auto ids = GetIds();
    if (ids.empty()) return;
    if (floor >= 0) p->TrackSend(AdType::Interstitial, MediationPrice, mCurrentIntPartner);
    AdRequest request;
    if (extra.rusd) request.extras["rusd"] = *extra.rusd;
    mInterstitialLoading = true;

    const auto* s = AdmobDynamicFloor::Settings();
    const int32_t step = s ? s->GetRotateStep(AdType::Interstitial) : 0;
    if (step < 1) {
        mCurrentInterId = ids[0];
    } else {
        if (mCurrentInterIdx < 0 || static_cast<size_t>(mCurrentInterIdx) >= ids.size())
            mCurrentInterIdx = 0;
        mCurrentInterId = ids[static_cast<size_t>(mCurrentInterIdx)];
    }
    const int generation = ++generation_;
    engine::Ref<AdmobDynamicFloor> owner(p);
    sdk::admob::LocalAdMob::Shared().LoadInterstitial(
        mCurrentInterId, request,
        [owner, generation](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            auto* h = Live<AdmobInterstitialAdHandler>(owner, AdType::Interstitial);
            if (!h || h->generation_ != generation) {
                if (ad) ad->Destroy();
                return;
            }
            h->OnLoaded(std::move(ad), std::move(error));
        });
}

void AdmobInterstitialAdHandler::OnLoaded(std::shared_ptr<FullScreenAd> ad,
                                          std::optional<AdError> error) {
    auto* p = admobDynamicFloor;
    if (ad && !error) {
        p->TrackResponse(AdType::Interstitial, true, MediationPrice, 0, mCurrentIntPartner,
                         std::nullopt);
        mInterstitialData = std::move(ad);
        AdvanceRotation();
        RegisterEvents();
        return;
    }
    p->TrackResponse(AdType::Interstitial, false, MediationPrice, 0, mCurrentIntPartner,
                     error ? error->message : std::nullopt);
    mInterstitialData.reset();
    mInterstitialLoading = false;
}

void AdmobInterstitialAdHandler::AdvanceRotation() {
    const auto* s = AdmobDynamicFloor::Settings();
    const int32_t step = s ? s->GetRotateStep(AdType::Interstitial) : 0;
    if (step < 1) return;
    if (++mCurrentInterSteps < step) return;
    mCurrentInterSteps = 0;
    const auto count = static_cast<int32_t>(GetIds().size());
    mCurrentInterIdx = count > 0 ? (mCurrentInterIdx + 1) % count : 0;
    engine::PlayerPrefs::SetInt(KEY_CURRENT_INTER_IDX, mCurrentInterIdx);
}

void AdmobInterstitialAdHandler::RegisterEvents() {
    if (!mInterstitialData) return;
    engine::Ref<AdmobDynamicFloor> owner(admobDynamicFloor);
    auto self = [owner] { return Live<AdmobInterstitialAdHandler>(owner, AdType::Interstitial); };
    std::weak_ptr<FullScreenAd> weak = mInterstitialData;
    auto& ad = *mInterstitialData;
    ad.onClosed = [self] {
        if (auto* h = self()) h->mInterstitialLoading = false;
    };
    ad.onPaid = [self, weak](const AdValue& value) {
        auto* h = self();
        if (!h) return;
        auto held = weak.lock();
        h->admobDynamicFloor->TrackPaidAdEvents(value, h->mCurrentInterId, AdType::Interstitial,
                                                held ? held->responseInfo : std::nullopt);
        h->admobDynamicFloor->TrackShown(AdType::Interstitial, h->mLatestIntBidValueCache,
                                         Dollars(value), h->mCurrentIntPartner);
    };
    ad.onImpression = [self] {
        auto* h = self();
        if (!h) return;
        h->mInterstitialLoading = false;
        if (auto cb = std::move(h->mInterstitialEndCallback)) {
            h->mInterstitialEndCallback = nullptr;
            cb(true);
        }
        Ads::AdInterstitial::OnAdClosed().Invoke(h->LocationShowAd);
    };
    ad.onClicked = [] { Ads::AdInterstitial::OnAdClicked().Invoke(); };
    ad.onOpened = [] { Ads::AdInterstitial::OnAdDisplayed().Invoke(); };
    ad.onShowFailed = [self](const AdError&) {
        auto* h = self();
        if (!h) return;
        h->mInterstitialLoading = false;
        if (auto cb = std::move(h->mInterstitialEndCallback)) {
            h->mInterstitialEndCallback = nullptr;
            cb(false);
        }
    };
}

bool AdmobInterstitialAdHandler::ShowAds(PostBidPartner::ShowCallback callback,
                                         const std::string& reason) {
    if (mInterstitialData && mInterstitialData->CanShowAd()) {
        mInterstitialEndCallback = std::move(callback);
        LocationShowAd = reason;
        mInterstitialData->Show();
        return true;
    }
    if (callback) callback(false);
    return false;
}

bool AdmobInterstitialAdHandler::IsAvailable() const {
    return admobDynamicFloor->CheckCanUsePostBid(AdType::Interstitial) && mInterstitialData &&
           mInterstitialData->CanShowAd();
}

void AdmobInterstitialAdHandler::DestroyAd() {
    mInterstitialLoading = false;
    ++generation_;
    if (mInterstitialData) {
        mInterstitialData->Destroy();
        mInterstitialData.reset();
    }
    ReportIdle(AdType::Interstitial);
}

void AdmobInterstitialAdHandler::ClearRequestAds() {
    admobDynamicFloor->SetCurrentPrice(AdType::Interstitial, 0);
    DestroyAd();
}

// ---- rewarded ----

std::vector<std::string> AdmobRewardedAdHandler::GetIds() const {
    return AdmobDynamicFloor::Setting().AndroidRewardedIds;
}

void AdmobRewardedAdHandler::RequestAds(PostBidPartner::BannerCallback, double bidValue,
                                        bool modifyBid, const std::string& partner) {
    auto* p = admobDynamicFloor;
    if (!p->CheckCanUsePostBid(AdType::Rewarded) || mRewardedLoading) return;
    mCurrentRvPartner = partner;
    if (mRewardedData) {
        mRewardedData->Destroy();
        mRewardedData.reset();
    }
    const double floor = TestMode() ? 0 : bidValue;
    MediationPrice = mLatestRvBidValueCache = floor;
    const auto extra = AdmobDynamicFloor::FloorExtra(floor, modifyBid, AdType::Rewarded, false);
    if (!extra.request) return;
    const auto ids = GetIds();
    if (ids.empty()) return;
    if (floor >= 0) p->TrackSend(AdType::Rewarded, MediationPrice, mCurrentRvPartner);
    AdRequest request;
    if (extra.rusd) request.extras["rusd"] = *extra.rusd;
    mRewardedLoading = true;
    mCurrentRvId = ids[0];
    auto& hook = AdsMonitorListener::OnUpdateAdFormatStatus();
    if (!hook.Empty())
        hook.Invoke(BiddingStrategy::PostBid, Partner::Admob, AdType::Rewarded, Status::Loading, "",
                    "");
    const int generation = ++generation_;
    engine::Ref<AdmobDynamicFloor> owner(p);
    sdk::admob::LocalAdMob::Shared().LoadRewarded(
        mCurrentRvId, request,
        [owner, generation](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            auto* h = Live<AdmobRewardedAdHandler>(owner, AdType::Rewarded);
            if (!h || h->generation_ != generation) {
                if (ad) ad->Destroy();
                return;
            }
            h->OnLoaded(std::move(ad), std::move(error));
        });
}

void AdmobRewardedAdHandler::OnLoaded(std::shared_ptr<FullScreenAd> ad,
                                      std::optional<AdError> error) {
    auto* p = admobDynamicFloor;
    if (ad && !error) {
        p->TrackResponse(AdType::Rewarded, true, MediationPrice, 0, mCurrentRvPartner,
                         std::nullopt);
        mRewardedData = std::move(ad);
        RegisterEvents();
        return;
    }
    p->TrackResponse(AdType::Rewarded, false, MediationPrice, 0, mCurrentRvPartner,
                     error ? error->message : std::nullopt);
    mRewardedData.reset();
    mRewardedLoading = false;
}

// The show's outcome is whether the reward was granted, given once.
void AdmobRewardedAdHandler::Answer(bool rewarded) {
    if (auto cb = std::move(mRewardedEndCallback)) {
        mRewardedEndCallback = nullptr;
        cb(rewarded);
    }
}

void AdmobRewardedAdHandler::RegisterEvents() {
    if (!mRewardedData) return;
    engine::Ref<AdmobDynamicFloor> owner(admobDynamicFloor);
    auto self = [owner] { return Live<AdmobRewardedAdHandler>(owner, AdType::Rewarded); };
    std::weak_ptr<FullScreenAd> weak = mRewardedData;
    auto& ad = *mRewardedData;
    ad.onClosed = [self] {
        auto* h = self();
        if (!h) return;
        h->mRewardedLoading = false;
        h->Answer(false);  // closed without the reward
        Ads::AdRewarded::OnAdClosed().Invoke(h->mRewardGranted, h->LocationShowAd);
    };
    ad.onPaid = [self, weak](const AdValue& value) {
        auto* h = self();
        if (!h) return;
        auto held = weak.lock();
        h->admobDynamicFloor->TrackPaidAdEvents(value, h->mCurrentRvId, AdType::Rewarded,
                                                held ? held->responseInfo : std::nullopt);
        h->admobDynamicFloor->TrackShown(AdType::Rewarded, h->mLatestRvBidValueCache,
                                         Dollars(value), h->mCurrentRvPartner);
    };
    ad.onImpression = [self] {
        if (auto* h = self()) h->mRewardedLoading = false;
    };
    ad.onClicked = [] { Ads::AdRewarded::OnAdClicked().Invoke(); };
    ad.onOpened = [] { Ads::AdRewarded::OnAdDisplayed().Invoke(); };
    ad.onShowFailed = [self](const AdError&) {
        auto* h = self();
        if (!h) return;
        h->mRewardedLoading = false;
        h->Answer(false);
    };
}

bool AdmobRewardedAdHandler::ShowAds(PostBidPartner::ShowCallback callback,
                                     const std::string& reason) {
    if (mRewardedData && mRewardedData->CanShowAd()) {
        mRewardedEndCallback = std::move(callback);
        mRewardGranted = false;
        LocationShowAd = reason;
        engine::Ref<AdmobDynamicFloor> owner(admobDynamicFloor);
        mRewardedData->Show([owner] {
            auto* h = Live<AdmobRewardedAdHandler>(owner, AdType::Rewarded);
            if (!h) return;
            h->mRewardGranted = true;
            h->Answer(true);
        });
        return true;
    }
    if (callback) callback(false);
    return false;
}

bool AdmobRewardedAdHandler::IsAvailable() const {
    return admobDynamicFloor->CheckCanUsePostBid(AdType::Rewarded) && mRewardedData &&
           mRewardedData->CanShowAd();
}

void AdmobRewardedAdHandler::DestroyAd() {
    mRewardedLoading = false;
    ++generation_;
    if (mRewardedData) {
        mRewardedData->Destroy();
        mRewardedData.reset();
    }
    ReportIdle(AdType::Rewarded);
}

void AdmobRewardedAdHandler::ClearRequestAds() {
    admobDynamicFloor->SetCurrentPrice(AdType::Rewarded, 0);
    DestroyAd();
}

// ---- banner ----

std::vector<std::string> AdmobBannerAdHandler::GetIds() const {
    return AdmobDynamicFloor::Setting().AndroidBannerIds;
}

void AdmobBannerAdHandler::RequestAds(PostBidPartner::BannerCallback callback, double bidValue,
                                      bool modifyBid, const std::string&) {
    if (!admobDynamicFloor->CheckCanUsePostBid(AdType::Banner) || GetIds().empty()) {
        if (callback) callback(nullptr);
        return;
    }
    MediationPrice = bidValue;
    const double floor = TestMode() ? 0 : bidValue;
    const auto extra = AdmobDynamicFloor::FloorExtra(floor, modifyBid, AdType::Banner, true);
    if (!extra.request) {
        // This request's caller is answered; a banner already on screen stays there.
        if (callback) callback(nullptr);
        return;
    }
    _mBannerLoadedCallback = std::move(callback);
    _bannerViewReady = false;
    if (!_bannerView) CreateNewBannerView();
    AdRequest request;
    request.extras["rusd"] = extra.rusd.value_or("0");
    _bannerView->Hide();
    _bannerView->LoadAd(request);
}

void AdmobBannerAdHandler::CreateNewBannerView() {
    if (_bannerView) return;
    const bool tablet = PostBidSDKUtilities::IsTablet();
    _bannerView = sdk::admob::LocalAdMob::Shared().CreateBanner(GetIds().at(0), tablet ? 728 : 320,
                                                                tablet ? 90 : 50, true);
    RegisterEvents();
}

void AdmobBannerAdHandler::RegisterEvents() {
    if (!_bannerView) return;
    engine::Ref<AdmobDynamicFloor> owner(admobDynamicFloor);
    auto self = [owner] { return Live<AdmobBannerAdHandler>(owner, AdType::Banner); };
    std::weak_ptr<sdk::admob::BannerView> weak = _bannerView;
    auto& view = *_bannerView;
    view.onLoaded = [self] {
        auto* h = self();
        if (!h) return;
        h->_bannerViewReady = true;
        if (h->_mBannerLoadedCallback) h->_mBannerLoadedCallback(h->admobDynamicFloor);
    };
    view.onLoadFailed = [self](const AdError&) {
        auto* h = self();
        if (h && h->_mBannerLoadedCallback) h->_mBannerLoadedCallback(nullptr);
    };
    view.onPaid = [self, weak](const AdValue& value) {
        auto* h = self();
        if (!h) return;
        auto held = weak.lock();
        h->admobDynamicFloor->TrackPaidAdEvents(value, held ? held->unitId : "", AdType::Banner,
                                                held ? held->responseInfo : std::nullopt);
    };
    view.onImpression = [] { Ads::AdBanner::OnAdLoaded().Invoke(); };
    view.onClicked = [] { Ads::AdBanner::OnAdClicked().Invoke(); };
}

bool AdmobBannerAdHandler::ShowBannerAds() {
    if (!_bannerView || !_bannerViewReady) return false;
    _bannerView->Show();
    return true;
}

bool AdmobBannerAdHandler::HideBannerAds() {
    if (_bannerView) _bannerView->Hide();
    return true;
}

void AdmobBannerAdHandler::DestroyAd() {
    if (_bannerView) {
        _bannerView->Destroy();
        _bannerView.reset();
    }
}

}  // namespace QvxSDK::PostBidSDK
