/*
 * Runs BidMachine auctions for interstitial, rewarded and banner ads and reports their prices,
 * shows and revenue through BidMachineDirect. RequestAds drops the previous ad, sends a new
 * request and sets the price to 0. The SDK's answer reaches a listener, which queues it for the
 * main thread, where the current handler stores the auction result and price and answers the bid.
 * Later ad events take the same route and use that stored result for tracking. A banner answers
 * its bid only once its view has loaded, not when the auction is won.
 */
#include "game/postbid/partners/bidmachine/BidMachineAdHandlers.h"

#include "engine/core/Random.h"
#include "game/postbid/core/EventLogger.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/Utilities.h"

namespace QvxSDK::PostBidSDK {

namespace {

using Ads = PostBidListener::AdsListener;
constexpr const char* kFromMediation = "mediation";

// The action runs later, after the SDK callback may have returned, so it must own what it uses and
// not hold references to callback arguments.
void OnMainThread(std::function<void()> action) {
    PostBidListener::ThreadSafe::EnqueueAction().Invoke(std::move(action));
}

// Gives null when the partner is gone, the format has no handler, or the handler is of another
// class. Callers then drop the event silently.
template <class H>
H* HandlerOf(const engine::Ref<BidMachineDirect>& owner, AdType type) {
    return owner ? dynamic_cast<H*>(owner->GetAdHandler(type)) : nullptr;
}

std::shared_ptr<bm::AdRequest> BuildRequest(bm::AdKind kind, const std::string& placement,
                                            int timeOutMs, double floor,
                                            std::shared_ptr<bm::AdRequestListener> listener,
                                            std::optional<std::pair<int, int>> size) {
    auto builder = bm::LocalBidMachine::Shared().NewRequestBuilder(kind);
    // The null is passed on as a missing request, which RequestAds turns into a failed auction.
    if (!builder) return nullptr;
    builder->SetPlacementId(placement)
        .SetLoadingTimeOut(timeOutMs)
        .SetListener(std::move(listener))
        .SetPriceFloor("floor", floor)
        .SetCustomParams({{"mediation_mode", "pdb_is"}});
    // Only banners pass a size; full-screen requests leave it unset.
    if (size) builder->SetSize(size->first, size->second);
    return builder->Build();
}

}  // namespace

// ---- shared ----

void IBidMachineAdHandler::OnAuctionFailed() {
    // A price of -1 marks no bid, as opposed to the 0 set while a request is open. It is stored
    // before AnswerBid so that whatever the answer sets off already finds the final price.
    BidMachineDirect_->SetCurrentPrice(Type(), -1);
    BidMachineDirect_->AnswerBid(Type());
    BidMachineDirect_->TrackResponse(Type(), false, MediationPrice, 0, kFromMediation,
                                     std::nullopt);
}

float IBidMachineAdHandler::BidPrice(const bm::AuctionResult& r) const {
    // In test mode the bid is made up to land just above the requested floor: a floor of 0.002
    // gives between 0.00204 and 0.0021.
    if (BidMachineDirect::TestMode())
        return static_cast<float>(MediationPrice) * engine::Random::Shared().Range(1.02f, 1.05f);
    // The auction price is per thousand impressions: 2.5 becomes 0.0025 per impression.
    return static_cast<float>(r.price / 1000.0);
}

// ---- interstitial and rewarded ----

void BidMachineFullScreenAdHandler::RequestAds(PostBidPartner::BannerCallback, double bidValue,
                                               bool modifyBid, const std::string&) {
    auto* p = BidMachineDirect_;
    // A refused request returns before anything changes, so the ad and price of the previous round
    // stay as they are.
    if (!p->AdmitRequest(type_, bidValue)) return;
    MediationPrice = bidValue;
    p->SetCurrentPrice(type_, 0);
    // The adjusted floor goes into the request alone; MediationPrice keeps the unadjusted bid for
    // tracking and for test prices.
    const double floor = BidMachineDirect::Floor(type_, bidValue, modifyBid);
    DestroyAd();
    const bool rewarded = type_ == AdType::Rewarded;
    const auto& s = BidMachineDirect::Setting();
    // Two listeners are needed: this one hears the outcome of the auction, the one set on the ad
    // below hears what happens to the ad itself.
    std::shared_ptr<bm::AdRequestListener> requestListener =
        rewarded
            ? std::shared_ptr<bm::AdRequestListener>(std::make_shared<RewardedRequestListener>(p))
            : std::make_shared<InterstitialRequestListener>(p);
    // Rewarded requests may take 10 seconds to load, interstitial ones 5.
    auto request =
        BuildRequest(rewarded ? bm::AdKind::Rewarded : bm::AdKind::Interstitial,
                     rewarded ? s.AndroidRewardedPlacementId : s.AndroidInterstitialPlacementId,
                     rewarded ? 10000 : 5000, floor, requestListener, std::nullopt);
    auto& sdk = bm::LocalBidMachine::Shared();
    ad_ = rewarded ? sdk.NewRewardedAd() : sdk.NewInterstitialAd();
    if (!request || !ad_) {
        // The SDK has no client factory: nothing can be asked.
        ad_.reset();
        // Here the bid is answered before RequestAds returns, not later through the main-thread
        // queue.
        OnAuctionFailed();
        return;
    }
    ad_->SetListener(rewarded
                         ? std::shared_ptr<bm::AdListener>(std::make_shared<RewardedAdListener>(p))
                         : std::make_shared<InterstitialListener>(p));
    ad_->Load(request);
    p->TrackSend(type_, MediationPrice, kFromMediation);
}

// Compares identity, not content: only the very request object loaded into the present ad counts.
// After DestroyAd there is no ad, so every answer is stale.
bool BidMachineFullScreenAdHandler::IsCurrent(const bm::AdRequest& request) const {
    return ad_ && ad_->request().get() == &request;
}

void BidMachineFullScreenAdHandler::OnAuctionSuccess(const bm::AuctionResult& r) {
    auto* p = BidMachineDirect_;
    // Stored first because the impression, click and close events read it long after this call.
    SetActionResult(r);
    const float price = BidPrice(r);
    p->SetCurrentPrice(type_, price);
    p->AnswerBid(type_);
    p->TrackResponse(type_, true, MediationPrice, price, kFromMediation, std::nullopt);
}

// Withdraws the price like a failure does, but sends no response event.
void BidMachineFullScreenAdHandler::OnAuctionExpired() {
    BidMachineDirect_->SetCurrentPrice(type_, -1);
    BidMachineDirect_->AnswerBid(type_);
}

// The callback is answered in either case: at once with false when no ad can be shown, otherwise
// kept until Answer is called by a later ad event. The reason is stored even for a refused show.
bool BidMachineFullScreenAdHandler::ShowAds(PostBidPartner::ShowCallback callback,
                                            const std::string& reason) {
    LocationShowAd = reason;
    if (IsAvailable()) {
        endCallback_ = std::move(callback);
        ad_->Show();
        return true;
    }
    if (callback) callback(false);
    return false;
}

bool BidMachineFullScreenAdHandler::IsAvailable() const { return ad_ && ad_->CanShow(); }

void BidMachineFullScreenAdHandler::DestroyAd() {
    if (!ad_) return;
    // The listener is detached before Destroy, so tearing down the old ad cannot report events for
    // it. A second call finds no ad and does nothing.
    ad_->SetListener(nullptr);
    ad_->Destroy();
    ad_.reset();
}

void BidMachineFullScreenAdHandler::Answer(bool result) {
    // The callback is taken out and the member cleared before the call, so a callback that starts
    // another show can store a new one without losing it. The explicit null is needed because a
    // moved-from std::function has an unspecified state. Later calls for the same show find
    // nothing to answer.
    if (auto cb = std::move(endCallback_)) {
        endCallback_ = nullptr;
        cb(result);
    }
}

// Requires a stored auction result, which is dereferenced unchecked; each caller tests for it
// first.
BidMachineAdInfo BidMachineFullScreenAdHandler::Info() const {
    BidMachineAdInfo info;
    const auto& r = *auctionResult_;
    info.CreativeId = r.creativeId.value_or("");
    info.AdFormat = PostBidPartner::GetFormatPaidAdsName(type_);
    info.AdNetwork = r.demandSource.value_or("");
    return info;
}

// Only tells the host's listeners; the show callback stays open until the ad fails, closes or pays
// its reward.
void BidMachineFullScreenAdHandler::OnShown() {
    if (type_ == AdType::Rewarded)
        Ads::AdRewarded::OnAdDisplayed().Invoke();
    else
        Ads::AdInterstitial::OnAdDisplayed().Invoke();
}

void BidMachineFullScreenAdHandler::OnShowFailed() { Answer(false); }

// Revenue is reported on the impression event and not on OnShown, so it is tied to what the SDK
// counts as an impression.
void BidMachineFullScreenAdHandler::OnImpression() {
    if (!auctionResult_) return;
    BidMachineDirect_->TrackPaidAdEvents(type_, auctionResult_);
    Tracking::EventTracking::TrackEventAdStart(Info());
}

void BidMachineFullScreenAdHandler::OnClicked() {
    if (auctionResult_) Tracking::EventTracking::TrackEventAdClick(Info());
    if (type_ == AdType::Rewarded)
        Ads::AdRewarded::OnAdClicked().Invoke();
    else
        Ads::AdInterstitial::OnAdClicked().Invoke();
}

void BidMachineFullScreenAdHandler::OnClosed() {
    auto* p = BidMachineDirect_;
    // For an interstitial, closing is the successful end of the show. For a rewarded ad it is not,
    // as success there comes from OnRewarded.
    if (type_ == AdType::Interstitial) {
        if (auctionResult_) {
            Tracking::EventTracking::TrackEventAdEnd(Info());
            Answer(true);
            p->TrackShown(type_, MediationPrice, auctionResult_->price / 1000.0, kFromMediation);
        }
        Ads::AdInterstitial::OnAdClosed().Invoke(LocationShowAd);
        return;
    }
    if (auctionResult_) {
        p->TrackShown(type_, MediationPrice, auctionResult_->price / 1000.0, kFromMediation);
        Tracking::EventTracking::TrackEventAdEnd(Info());
    }
    // Closed before any reward: the show earned nothing.
    Answer(false);
}

// Answer(true) uses up the show callback, so the Answer(false) of a close that follows has no
// effect. That keeps a rewarded show from being reported as failed once the reward was earned.
void BidMachineFullScreenAdHandler::OnRewarded() {
    if (type_ != AdType::Rewarded) return;
    Answer(true);
    Ads::AdRewarded::OnAdClosed().Invoke(true, LocationShowAd);
}

// ---- banner ----

BidMachineBannerAdHandler::BidMachineBannerAdHandler(BidMachineDirect* owner)
    : IBidMachineAdHandler(owner),
      bannerListener(std::make_shared<BannerListener>(owner)),
      bannerRequestListener(std::make_shared<BannerRequestListener>(owner)) {}

// Width and height of the standard tablet and phone banners. The pair is sent with the request and
// read back from it when the view is shown.
std::pair<int, int> BidMachineBannerAdHandler::GetBannerSize() {
    return PostBidSDKUtilities::IsTablet() ? std::pair{728, 90} : std::pair{320, 50};
}

void BidMachineBannerAdHandler::RequestAds(PostBidPartner::BannerCallback callback, double bidValue,
                                           bool modifyBid, const std::string& partner) {
    auto* p = BidMachineDirect_;
    if (!p->AdmitRequest(AdType::Banner, bidValue)) return;
    MediationPrice = bidValue;
    p->SetCurrentPrice(AdType::Banner, 0);
    const double floor = BidMachineDirect::Floor(AdType::Banner, bidValue, modifyBid);
    DestroyAd();
    mBannerLoadedCallback = std::move(callback);
    _bannerViewReady = false;
    // A show asked for in an earlier round does not carry over to the new view.
    _bannerShowWhenReady = false;
    _bannerRequest =
        BuildRequest(bm::AdKind::Banner, BidMachineDirect::Setting().AndroidBannerPlacementId, 5000,
                     floor, bannerRequestListener, GetBannerSize());
    _bannerView = bm::LocalBidMachine::Shared().NewBannerView();
    // Both are dropped together, so a half-built pair is never loaded or shown.
    if (!_bannerRequest || !_bannerView) {
        _bannerView.reset();
        _bannerRequest.reset();
        OnAuctionFailed();
        return;
    }
    _bannerView->SetListener(bannerListener);
    _bannerView->Load(_bannerRequest);
    p->TrackSend(AdType::Banner, MediationPrice, partner);
}

// Unlike a full-screen ad, the banner keeps its request in a field of its own. Once that is reset
// the pointer is null and no request matches.
bool BidMachineBannerAdHandler::IsCurrent(const bm::AdRequest& request) const {
    return _bannerRequest.get() == &request;
}

float BidMachineBannerAdHandler::BidPrice(const bm::AuctionResult& r) const {
    if (!BidMachineDirect::TestMode()) return static_cast<float>(r.price / 1000.0);
    // With a floor of 0 the product would be 0 and look like an open request, so 0.01 is used as
    // the base, giving a price between 0.0102 and 0.0105.
    const float base = MediationPrice > 0 ? static_cast<float>(MediationPrice) : 0.01f;
    const float price = base * engine::Random::Shared().Range(1.02f, 1.05f);
    Utilities::Log("PDB - Ban - fake price " + std::to_string(price));
    return price;
}

// Sets the price but leaves the bid unanswered, since a won auction does not yet mean there is a
// view to show. OnViewLoaded gives the answer.
void BidMachineBannerAdHandler::OnAuctionSuccess(const bm::AuctionResult& r) {
    auto* p = BidMachineDirect_;
    SetActionResult(r);
    const float price = BidPrice(r);
    p->SetCurrentPrice(AdType::Banner, price);
    p->TrackResponse(AdType::Banner, true, MediationPrice, price, kFromMediation, std::nullopt);
}

// The ready flag is set before the answer, so a ShowBannerAds call made in response to it
// succeeds.
void BidMachineBannerAdHandler::OnViewLoaded() {
    _bannerViewReady = true;
    BidMachineDirect_->AnswerBid(AdType::Banner);
}

void BidMachineBannerAdHandler::OnImpression() {
    BidMachineDirect_->TrackPaidAdEvents(AdType::Banner, auctionResult_);
}

void BidMachineBannerAdHandler::ShowAdWhenReady() {
    if (!_bannerRequest || _bannerRequest->kind != bm::AdKind::Banner || !_bannerView) return;
    // The size comes from the request, so the view is placed with the dimensions that were
    // auctioned.
    _bannerView->Show(bm::VerticalPosition::Bottom, bm::HorizontalPosition::Center,
                      _bannerRequest->width, _bannerRequest->height);
}

void BidMachineBannerAdHandler::CheckToShowAdWhenReady() {
    _bannerViewReady = true;
    if (_bannerShowWhenReady) ShowAdWhenReady();
}

// When the view is not ready this returns false but leaves the wish to show set, which
// CheckToShowAdWhenReady reads. A successful show clears it.
bool BidMachineBannerAdHandler::ShowBannerAds() {
    _bannerShowWhenReady = true;
    if (!_bannerView || !_bannerViewReady) return false;
    ShowAdWhenReady();
    _bannerShowWhenReady = false;
    return true;
}

bool BidMachineBannerAdHandler::HideBannerAds() {
    if (!_bannerViewReady) return false;
    if (_bannerView) _bannerView->Hide();
    return true;
}

// The request goes with the view, so IsCurrent rejects late answers to it.
void BidMachineBannerAdHandler::DestroyAd() {
    if (!_bannerView) return;
    _bannerView->SetListener(nullptr);
    _bannerView->Destroy();
    _bannerView.reset();
    _bannerRequest.reset();
}

// ---- listeners ----

void BidMachineRequestListener::Deliver(bm::AdRequest& request,
                                        std::function<void(IBidMachineAdHandler&)> answer) {
    auto owner = _bidMachineDirect;
    const auto type = type_;
    // Shares ownership of the request until the queued action has run. This keeps its address from
    // being reused by a newer request, which would fool the identity test in IsCurrent. The
    // request must already be owned by a shared_ptr, or shared_from_this throws.
    auto sent = request.shared_from_this();
    // Captures copies and not the listener itself, which may be gone by the time the queue runs.
    OnMainThread([owner, type, sent, answer = std::move(answer)] {
        auto* h = HandlerOf<IBidMachineAdHandler>(owner, type);
        // Tested when the action runs and not when the SDK calls, because the handler may send a
        // new request in between.
        if (h && h->IsCurrent(*sent)) answer(*h);
    });
}

void BidMachineRequestListener::OnRequestSuccess(bm::AdRequest& request,
                                                 const bm::AuctionResult& result) {
    // The result is copied into the action, as the reference is only good during the SDK's call.
    Deliver(request, [result](IBidMachineAdHandler& h) { h.OnAuctionSuccess(result); });
}

void BidMachineRequestListener::OnRequestFailed(bm::AdRequest& request, const bm::BMError&) {
    Deliver(request, [](IBidMachineAdHandler& h) { h.OnAuctionFailed(); });
}

void BidMachineRequestListener::OnRequestExpired(bm::AdRequest& request) {
    Deliver(request, [](IBidMachineAdHandler& h) { h.OnAuctionExpired(); });
}

// Takes the reaction as a member function pointer, so one method serves all six ad events. The
// handler is looked up when the action runs, not when the event arrives.
void FullScreenAdListener::OnMain(void (BidMachineFullScreenAdHandler::*reaction)()) {
    auto owner = _bidMachineDirect;
    const auto type = type_;
    OnMainThread([owner, type, reaction] {
        if (auto* h = HandlerOf<BidMachineFullScreenAdHandler>(owner, type)) (h->*reaction)();
    });
}

void FullScreenAdListener::OnAdShown() { OnMain(&BidMachineFullScreenAdHandler::OnShown); }
void FullScreenAdListener::OnAdShowFailed(const bm::BMError&) {
    OnMain(&BidMachineFullScreenAdHandler::OnShowFailed);
}
void FullScreenAdListener::OnAdImpression() {
    OnMain(&BidMachineFullScreenAdHandler::OnImpression);
}
void FullScreenAdListener::OnAdClicked() { OnMain(&BidMachineFullScreenAdHandler::OnClicked); }
void FullScreenAdListener::OnAdClosed() { OnMain(&BidMachineFullScreenAdHandler::OnClosed); }
void FullScreenAdListener::OnAdRewarded() { OnMain(&BidMachineFullScreenAdHandler::OnRewarded); }

namespace {
// The reaction is copied into the queued action, so it must not capture references to locals.
template <class F>
void OnBanner(const engine::Ref<BidMachineDirect>& owner, F reaction) {
    OnMainThread([owner, reaction] {
        if (auto* h = HandlerOf<BidMachineBannerAdHandler>(owner, AdType::Banner)) reaction(*h);
    });
}
}  // namespace

void BannerListener::OnAdLoaded() {
    OnBanner(_bidMachineDirect, [](BidMachineBannerAdHandler& h) { h.OnViewLoaded(); });
}
// Showing the banner raises the host's loaded event; the load itself goes to OnViewLoaded, which
// answers the bid.
void BannerListener::OnAdShown() {
    OnBanner(_bidMachineDirect,
             [](BidMachineBannerAdHandler&) { Ads::AdBanner::OnAdLoaded().Invoke(); });
}
void BannerListener::OnAdImpression() {
    OnBanner(_bidMachineDirect, [](BidMachineBannerAdHandler& h) { h.OnImpression(); });
}
void BannerListener::OnAdClicked() {
    OnBanner(_bidMachineDirect,
             [](BidMachineBannerAdHandler&) { Ads::AdBanner::OnAdClicked().Invoke(); });
}

// ---- factory ----

void ExternalBidMachineClientFactory::Init() {
    auto& sdk = bm::LocalBidMachine::Shared();
    // An installed factory is kept, so calling Init again is harmless. It has to come before the
    // first request: without a factory RequestAds ends in a failed auction.
    if (!sdk.ClientFactory())
        sdk.SetClientFactory(std::make_shared<ExternalBidMachineClientFactory>());
}

std::shared_ptr<bm::Core> ExternalBidMachineClientFactory::CreateCore() {
    return std::make_shared<bm::Core>();
}
std::shared_ptr<bm::BannerView> ExternalBidMachineClientFactory::CreateBannerView() {
    return std::make_shared<bm::BannerView>();
}
// ShowAdWhenReady checks the request for this kind and shows nothing if it differs.
std::shared_ptr<bm::RequestBuilder> ExternalBidMachineClientFactory::CreateBannerRequestBuilder() {
    return std::make_shared<bm::RequestBuilder>(bm::AdKind::Banner);
}
std::shared_ptr<bm::FullScreenAd> ExternalBidMachineClientFactory::CreateInterstitialAd() {
    return std::make_shared<bm::FullScreenAd>(bm::AdKind::Interstitial);
}
std::shared_ptr<bm::RequestBuilder>
ExternalBidMachineClientFactory::CreateInterstitialRequestBuilder() {
    return std::make_shared<bm::RequestBuilder>(bm::AdKind::Interstitial);
}
std::shared_ptr<bm::FullScreenAd> ExternalBidMachineClientFactory::CreateRewardedAd() {
    return std::make_shared<bm::FullScreenAd>(bm::AdKind::Rewarded);
}
// The builder's kind must match that of the ad the request is loaded into, as RequestAds picks
// both by the same format.
std::shared_ptr<bm::RequestBuilder>
ExternalBidMachineClientFactory::CreateRewardedRequestBuilder() {
    return std::make_shared<bm::RequestBuilder>(bm::AdKind::Rewarded);
}

}  // namespace QvxSDK::PostBidSDK
