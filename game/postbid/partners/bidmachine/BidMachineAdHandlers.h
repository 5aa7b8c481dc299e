#pragma once
// The BidMachine partner's format handlers and the SDK listeners that answer them. A handler
// sends one BidMachine request per auction round (the previous ad destroyed first); its
// listeners hand every SDK callback to the host's main-thread queue, where the price, the
// stored auction result, the ready flag and the end callbacks change. Interstitial and rewarded
// share one handler and one pair of listeners, told apart by the format.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/postbid/core/AdInfo.h"
#include "game/postbid/partners/admob/IAdHandler.h"
#include "game/postbid/partners/bidmachine/BidMachineDirect.h"
#include "sdk/adpartners/LocalBidMachine.h"

namespace QvxSDK::PostBidSDK {

namespace bm = sdk::bidmachine;

class IBidMachineAdHandler : public IAdHandler {
public:
    explicit IBidMachineAdHandler(BidMachineDirect* owner) : BidMachineDirect_(owner) {}
    BidMachineDirect* GetBidMachineDirect() const { return BidMachineDirect_; }
    void SetBidMachineDirect(BidMachineDirect* owner) { BidMachineDirect_ = owner; }
    virtual void DestroyAd() = 0;
    const std::optional<bm::AuctionResult>& GetActionResult() const { return auctionResult_; }
    void SetActionResult(std::optional<bm::AuctionResult> r) { auctionResult_ = std::move(r); }

    // ---- reached from the listeners, on the main thread ----
    // The request the handler sent last; answers to older ones are stale.
    virtual bool IsCurrent(const bm::AdRequest& request) const = 0;
    virtual void OnAuctionSuccess(const bm::AuctionResult& r) = 0;
    virtual void OnAuctionFailed();
    virtual void OnAuctionExpired() = 0;

protected:
    // The bid per impression of a won auction (a made-up one in test mode).
    virtual float BidPrice(const bm::AuctionResult& r) const;
    virtual AdType Type() const = 0;

    BidMachineDirect* BidMachineDirect_;
    std::optional<bm::AuctionResult> auctionResult_;
};

// Interstitial and rewarded: one ad object per request, shown once.
class BidMachineFullScreenAdHandler : public IBidMachineAdHandler {
public:
    BidMachineFullScreenAdHandler(BidMachineDirect* owner, AdType type)
        : IBidMachineAdHandler(owner), type_(type) {}

    void RequestAds(PostBidPartner::BannerCallback callback, double bidValue, bool modifyBid,
                    const std::string& partner) override;
    bool ShowAds(PostBidPartner::ShowCallback callback, const std::string& reason) override;
    bool IsAvailable() const override;
    void DestroyAd() override;

    bool IsCurrent(const bm::AdRequest& request) const override;
    void OnAuctionSuccess(const bm::AuctionResult& r) override;
    void OnAuctionExpired() override;

    // The ad events, on the main thread.
    void OnShown();
    void OnShowFailed();
    void OnImpression();
    void OnClicked();
    void OnClosed();
    void OnRewarded();

    const std::shared_ptr<bm::FullScreenAd>& ad() const { return ad_; }

protected:
    AdType Type() const override { return type_; }

private:
    // Each show is answered once; the callback is then dropped.
    void Answer(bool result);
    BidMachineAdInfo Info() const;

    AdType type_;
    std::shared_ptr<bm::FullScreenAd> ad_;
    PostBidPartner::ShowCallback endCallback_;
};

class BidMachineInterstitialAdHandler : public BidMachineFullScreenAdHandler {
public:
    explicit BidMachineInterstitialAdHandler(BidMachineDirect* owner)
        : BidMachineFullScreenAdHandler(owner, AdType::Interstitial) {}
};

class BidMachineRewardedAdHandler : public BidMachineFullScreenAdHandler {
public:
    explicit BidMachineRewardedAdHandler(BidMachineDirect* owner)
        : BidMachineFullScreenAdHandler(owner, AdType::Rewarded) {}
};

class BannerListener;
class BannerRequestListener;

class BidMachineBannerAdHandler : public IBidMachineAdHandler {
public:
    explicit BidMachineBannerAdHandler(BidMachineDirect* owner);

    void RequestAds(PostBidPartner::BannerCallback callback, double bidValue, bool modifyBid,
                    const std::string& partner) override;
    bool ShowAds(PostBidPartner::ShowCallback, const std::string&) override { return false; }
    bool IsAvailable() const override { return true; }
    void DestroyAd() override;

    bool IsCurrent(const bm::AdRequest& request) const override;
    void OnAuctionSuccess(const bm::AuctionResult& r) override;
    void OnAuctionExpired() override {}
    void OnViewLoaded();
    void OnImpression();

    bool ShowBannerAds() override;
    bool HideBannerAds() override;
    void ShowAdWhenReady();
    void CheckToShowAdWhenReady();
    void SetAdReady() { _bannerViewReady = true; }
    static std::pair<int, int> GetBannerSize();

    const std::shared_ptr<bm::BannerView>& view() const { return _bannerView; }
    bool showWhenReady() const { return _bannerShowWhenReady; }

protected:
    float BidPrice(const bm::AuctionResult& r) const override;
    AdType Type() const override { return AdType::Banner; }

private:
    std::shared_ptr<bm::BannerView> _bannerView;
    bool _bannerViewReady = false;
    bool _bannerShowWhenReady = false;
    PostBidPartner::BannerCallback mBannerLoadedCallback;
    std::shared_ptr<BannerListener> bannerListener;
    std::shared_ptr<bm::AdRequest> _bannerRequest;
    std::shared_ptr<BannerRequestListener> bannerRequestListener;
};

// ---- listeners: each SDK callback goes to the main thread, then finds its handler there ----

class BidMachineRequestListener : public bm::AdRequestListener {
public:
    BidMachineRequestListener(BidMachineDirect* owner, AdType type)
        : _bidMachineDirect(owner), type_(type) {}
    void OnRequestSuccess(bm::AdRequest& request, const bm::AuctionResult& result) override;
    void OnRequestFailed(bm::AdRequest& request, const bm::BMError& error) override;
    void OnRequestExpired(bm::AdRequest& request) override;

private:
    // Hands the request's answer to the format's handler on the main thread, unless the handler
    // has sent a newer request since.
    void Deliver(bm::AdRequest& request, std::function<void(IBidMachineAdHandler&)> answer);

    engine::Ref<BidMachineDirect> _bidMachineDirect;
    AdType type_;
};

class InterstitialRequestListener : public BidMachineRequestListener {
public:
    explicit InterstitialRequestListener(BidMachineDirect* owner)
        : BidMachineRequestListener(owner, AdType::Interstitial) {}
};
class RewardedRequestListener : public BidMachineRequestListener {
public:
    explicit RewardedRequestListener(BidMachineDirect* owner)
        : BidMachineRequestListener(owner, AdType::Rewarded) {}
};
class BannerRequestListener : public BidMachineRequestListener {
public:
    explicit BannerRequestListener(BidMachineDirect* owner)
        : BidMachineRequestListener(owner, AdType::Banner) {}
};

class FullScreenAdListener : public bm::AdListener {
public:
    FullScreenAdListener(BidMachineDirect* owner, AdType type)
        : _bidMachineDirect(owner), type_(type) {}
    void OnAdShown() override;
    void OnAdShowFailed(const bm::BMError&) override;
    void OnAdImpression() override;
    void OnAdClicked() override;
    void OnAdClosed() override;
    void OnAdRewarded() override;

private:
    // Runs the reaction on the main thread against the handler, when the partner still lives.
    void OnMain(void (BidMachineFullScreenAdHandler::*reaction)());
    engine::Ref<BidMachineDirect> _bidMachineDirect;
    AdType type_;
};

class InterstitialListener : public FullScreenAdListener {
public:
    explicit InterstitialListener(BidMachineDirect* owner)
        : FullScreenAdListener(owner, AdType::Interstitial) {}
};
class RewardedAdListener : public FullScreenAdListener {
public:
    explicit RewardedAdListener(BidMachineDirect* owner)
        : FullScreenAdListener(owner, AdType::Rewarded) {}
};

class BannerListener : public bm::AdListener {
public:
    explicit BannerListener(BidMachineDirect* owner) : _bidMachineDirect(owner) {}
    void OnAdLoaded() override;
    void OnAdShown() override;
    void OnAdImpression() override;
    void OnAdClicked() override;

private:
    engine::Ref<BidMachineDirect> _bidMachineDirect;
};

// Supplies the SDK with its platform objects.
class ExternalBidMachineClientFactory : public bm::IClientFactory {
public:
    // Installs a new factory when none is installed.
    static void Init();
    std::shared_ptr<bm::Core> CreateCore() override;
    std::shared_ptr<bm::BannerView> CreateBannerView() override;
    std::shared_ptr<bm::RequestBuilder> CreateBannerRequestBuilder() override;
    std::shared_ptr<bm::FullScreenAd> CreateInterstitialAd() override;
    std::shared_ptr<bm::RequestBuilder> CreateInterstitialRequestBuilder() override;
    std::shared_ptr<bm::FullScreenAd> CreateRewardedAd() override;
    std::shared_ptr<bm::RequestBuilder> CreateRewardedRequestBuilder() override;
};

}  // namespace QvxSDK::PostBidSDK
