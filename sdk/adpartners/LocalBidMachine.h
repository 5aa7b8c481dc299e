#pragma once
// Local stand-in for the BidMachine SDK as the direct partner uses it: a client-factory hook
// through which the SDK makes its objects, test mode, initialisation with a seller id, request
// builders (placement, loading time-out, one price floor, custom parameters, banner size), and
// interstitial, rewarded and banner objects with their listeners.
//
// Loading an ad with a request runs its auction. In a game run (auto-answer on, the default)
// the auction answers a little later by itself, a success or, on demand, a failure; the ad then
// loads, and a shown ad reports its impression and closes by itself. With auto-answer off the
// test answers each auction and raises each ad event, from any thread: the SDK makes no promise
// about the thread its callbacks arrive on. One state per engine.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk::bidmachine {

enum class AdKind { Banner, Interstitial, Rewarded };

struct AuctionResult {
    double price = 0;  // per thousand impressions, US dollars
    std::optional<std::string> bidId, campaignId, creativeId, demandSource;
};

struct BMError {
    int code = 0;
    std::string message;
};

class AdRequest;
class FullScreenAd;
class BannerView;

class AdRequestListener {
public:
    virtual ~AdRequestListener() = default;
    virtual void OnRequestSuccess(AdRequest& request, const AuctionResult& result) = 0;
    virtual void OnRequestFailed(AdRequest& request, const BMError& error) = 0;
    virtual void OnRequestExpired(AdRequest& request) = 0;
};

// The ad events of every format; the rewarded event only reaches rewarded ads' listeners.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdLoaded() {}
    virtual void OnAdLoadFailed(const BMError&) {}
    virtual void OnAdShown() {}
    virtual void OnAdShowFailed(const BMError&) {}
    virtual void OnAdImpression() {}
    virtual void OnAdClicked() {}
    virtual void OnAdExpired() {}
    virtual void OnAdClosed() {}
    virtual void OnAdRewarded() {}
};

// A built request: what the partner set on its builder.
class AdRequest : public std::enable_shared_from_this<AdRequest> {
public:
    AdKind kind = AdKind::Interstitial;
    std::string placementId;
    int loadingTimeOutMs = 0;
    std::vector<std::pair<std::string, double>> priceFloors;  // (id, floor per thousand)
    std::map<std::string, std::string> customParams;
    int width = 0, height = 0;  // banners
    std::shared_ptr<AdRequestListener> listener;
};

class RequestBuilder {
public:
    explicit RequestBuilder(AdKind kind) { request_.kind = kind; }
    RequestBuilder& SetPlacementId(std::string id) {
        request_.placementId = std::move(id);
        return *this;
    }
    RequestBuilder& SetLoadingTimeOut(int ms) {
        request_.loadingTimeOutMs = ms;
        return *this;
    }
    RequestBuilder& SetListener(std::shared_ptr<AdRequestListener> l) {
        request_.listener = std::move(l);
        return *this;
    }
    // One floor per request: a second call replaces the first.
    RequestBuilder& SetPriceFloor(std::string id, double floor) {
        request_.priceFloors = {{std::move(id), floor}};
        return *this;
    }
    RequestBuilder& SetCustomParams(std::map<std::string, std::string> params) {
        request_.customParams = std::move(params);
        return *this;
    }
    RequestBuilder& SetSize(int width, int height) {
        request_.width = width;
        request_.height = height;
        return *this;
    }
    std::shared_ptr<AdRequest> Build() const { return std::make_shared<AdRequest>(request_); }

private:
    AdRequest request_;
};

// An interstitial or rewarded ad.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    explicit FullScreenAd(AdKind kind) : kind_(kind) {}
    AdKind kind() const { return kind_; }
    void SetListener(std::shared_ptr<AdListener> l);
    std::shared_ptr<AdListener> listener() const;
    // Runs the request's auction; the ad loads once it is won.
    void Load(std::shared_ptr<AdRequest> request);
    bool CanShow() const;
    void Show();
    void Destroy();
    bool destroyed() const;
    bool loaded() const;
    int shows() const;
    std::shared_ptr<AdRequest> request() const;

    // ---- the test's (or the auto-answer's) side; any thread ----
    void MarkLoaded();
    void RaiseShown();
    void RaiseShowFailed();
    void RaiseImpression();
    void RaiseClicked();
    void RaiseClosed();
    void RaiseRewarded();
    void RaiseExpired();

private:
    AdKind kind_;
    mutable std::mutex mutex_;
    std::shared_ptr<AdListener> listener_;
    std::shared_ptr<AdRequest> request_;
    bool loaded_ = false, shown_ = false, destroyed_ = false;
    int shows_ = 0;
};

enum class VerticalPosition { Top, Bottom };
enum class HorizontalPosition { Left, Center, Right };

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    void SetListener(std::shared_ptr<AdListener> l);
    std::shared_ptr<AdListener> listener() const;
    void Load(std::shared_ptr<AdRequest> request);
    void Show(VerticalPosition v, HorizontalPosition h, int width, int height);
    void Hide();
    void Destroy();

    bool visible() const;
    bool destroyed() const;
    int width() const;
    int height() const;
    VerticalPosition vertical() const;
    HorizontalPosition horizontal() const;
    std::shared_ptr<AdRequest> request() const;

    void RaiseLoaded();
    void RaiseImpression();
    void RaiseClicked();

private:
    mutable std::mutex mutex_;
    std::shared_ptr<AdListener> listener_;
    std::shared_ptr<AdRequest> request_;
    bool visible_ = false, destroyed_ = false;
    int width_ = 0, height_ = 0;
    VerticalPosition v_ = VerticalPosition::Bottom;
    HorizontalPosition h_ = HorizontalPosition::Center;
};

// The SDK core: what initialisation sets.
class Core {
public:
    std::string sellerId;
    bool initialized = false;
};

// How the SDK makes its objects; the host installs one before the first use.
class IClientFactory {
public:
    virtual ~IClientFactory() = default;
    virtual std::shared_ptr<Core> CreateCore() = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView() = 0;
    virtual std::shared_ptr<RequestBuilder> CreateBannerRequestBuilder() = 0;
    virtual std::shared_ptr<FullScreenAd> CreateInterstitialAd() = 0;
    virtual std::shared_ptr<RequestBuilder> CreateInterstitialRequestBuilder() = 0;
    virtual std::shared_ptr<FullScreenAd> CreateRewardedAd() = 0;
    virtual std::shared_ptr<RequestBuilder> CreateRewardedRequestBuilder() = 0;
};

class LocalBidMachine {
public:
    // An auction that a load started and nobody has answered yet.
    struct PendingAuction {
        std::shared_ptr<AdRequest> request;
        std::shared_ptr<FullScreenAd> ad;  // or
        std::shared_ptr<BannerView> banner;
    };

    static LocalBidMachine& Shared();

    void SetClientFactory(std::shared_ptr<IClientFactory> factory);
    IClientFactory* ClientFactory() const { return factory_.get(); }
    void SetTestMode(bool on) { testMode_ = on; }
    bool testMode() const { return testMode_; }
    // Needs the factory; without one nothing is initialised.
    void Initialize(const std::string& sellerId);
    bool IsInitialized() const { return core_ && core_->initialized; }
    const std::string& sellerId() const;
    int initializeCalls() const { return initCalls_; }

    // Made through the installed factory; none without one.
    std::shared_ptr<FullScreenAd> NewInterstitialAd();
    std::shared_ptr<FullScreenAd> NewRewardedAd();
    std::shared_ptr<BannerView> NewBannerView();
    std::shared_ptr<RequestBuilder> NewRequestBuilder(AdKind kind);

    // Called by the ad objects.
    void StartAuction(PendingAuction auction);

    // ---- the test's side ----
    // Auctions answer by themselves a little later (a bid, or a failure when fill is false);
    // on by default, as in a game run. None: the test answers each.
    void SetAutoAnswer(std::optional<bool> fill) { autoAnswer_ = fill; }
    // Takes the oldest unanswered auction out of the list (main thread).
    std::optional<PendingAuction> TakeAuction();
    size_t PendingAuctions() const;
    const std::vector<std::shared_ptr<AdRequest>>& history() const { return history_; }
    // Answer one auction; safe from any thread. A won auction loads its ad when loadAd holds.
    static void Succeed(const PendingAuction& a, const AuctionResult& r, bool loadAd = true);
    static void Fail(const PendingAuction& a, const BMError& e = {1, "no fill"});
    static void Expire(const PendingAuction& a);

private:
    std::shared_ptr<IClientFactory> factory_;
    std::shared_ptr<Core> core_;
    bool testMode_ = false;
    int initCalls_ = 0;
    std::optional<bool> autoAnswer_ = true;
    mutable std::mutex mutex_;
    std::vector<PendingAuction> pending_;
    std::vector<std::shared_ptr<AdRequest>> history_;
};

}  // namespace sdk::bidmachine
