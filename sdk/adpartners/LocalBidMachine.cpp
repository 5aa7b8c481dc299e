/*
 * Plays the ad SDK's part locally by turning each ad or banner load into a queued auction and
 * later reporting its outcome to listeners. An ad object's Load hands itself and its request to
 * StartAuction, and the entry then waits in pending_ until the deferred answer or TakeAuction
 * removes it. Succeed or Fail tells the request's listener first and the ad's or banner's listener
 * second. A factory has to be installed before Initialize or any of the New methods can produce
 * something. The ad, the banner and the auction list each guard their state with their own mutex,
 * and listeners are called with none of these held.
 */
#include "sdk/adpartners/LocalBidMachine.h"

#include "engine/core/PerEngine.h"
#include "sdk/cloud/Deferred.h"

namespace sdk::bidmachine {

namespace {
struct State {
    std::shared_ptr<LocalBidMachine> shared;
};

// Outside the lock: a listener may call back into the ad.
template <class F>
void Notify(const std::shared_ptr<AdListener>& l, F&& f) {
    // The caller passes its own shared_ptr copy, so the listener stays alive through the call even
    // if it is replaced or the ad is destroyed meanwhile. An empty pointer means nobody is
    // listening and the event is dropped.
    if (l) f(*l);
}
}  // namespace

LocalBidMachine& LocalBidMachine::Shared() {
    // The instance is created on first use and kept in the engine's own slot, so state set under
    // one engine is not seen by another.
    auto& s = engine::PerEngine<State>().shared;
    if (!s) s = std::make_shared<LocalBidMachine>();
    return *s;
}

void LocalBidMachine::SetClientFactory(std::shared_ptr<IClientFactory> factory) {
    factory_ = std::move(factory);
}

void LocalBidMachine::Initialize(const std::string& sellerId) {
    // Calls are counted even when no factory is installed and nothing else happens.
    ++initCalls_;
    if (!factory_) return;
    // The core is made once and reused, so a repeated call only overwrites its seller id and flag.
    if (!core_) core_ = factory_->CreateCore();
    if (!core_) return;
    core_->sellerId = sellerId;
    // An empty seller id leaves the core uninitialised, and also clears the flag set by an earlier
    // successful call.
    core_->initialized = !sellerId.empty();
}

const std::string& LocalBidMachine::sellerId() const {
    // The method returns a reference, so the value used before a core exists has to outlive the
    // call.
    static const std::string none;
    return core_ ? core_->sellerId : none;
}

std::shared_ptr<FullScreenAd> LocalBidMachine::NewInterstitialAd() {
    return factory_ ? factory_->CreateInterstitialAd() : nullptr;
}
std::shared_ptr<FullScreenAd> LocalBidMachine::NewRewardedAd() {
    return factory_ ? factory_->CreateRewardedAd() : nullptr;
}
std::shared_ptr<BannerView> LocalBidMachine::NewBannerView() {
    return factory_ ? factory_->CreateBannerView() : nullptr;
}
std::shared_ptr<RequestBuilder> LocalBidMachine::NewRequestBuilder(AdKind kind) {
    if (!factory_) return nullptr;
    switch (kind) {
        case AdKind::Banner: return factory_->CreateBannerRequestBuilder();
        case AdKind::Interstitial: return factory_->CreateInterstitialRequestBuilder();
        case AdKind::Rewarded: return factory_->CreateRewardedRequestBuilder();
    }
    // Reached only by a value outside the enumerators, since each of the three cases returns.
    return nullptr;
}

void LocalBidMachine::StartAuction(PendingAuction auction) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        history_.push_back(auction.request);
        pending_.push_back(auction);
    }
    if (!autoAnswer_) return;
    // The fill choice is read when the auction starts, so a later SetAutoAnswer does not alter
    // answers already posted.
    const bool fill = *autoAnswer_;
    std::weak_ptr<AdRequest> weak = auction.request;
    Deferred::Post(0.2, [this, fill, weak] {
        const auto request = weak.lock();
        std::optional<PendingAuction> found;
        {
            // The entry is found by request identity and removed under the lock before it is
            // answered. If TakeAuction got there first, nothing is found and the deferred answer
            // does nothing, so the two cannot both answer one entry.
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto it = pending_.begin(); it != pending_.end(); ++it) {
                if (it->request != request) continue;
                found = *it;
                pending_.erase(it);
                break;
            }
        }
        if (!found) return;
        if (!fill) return Fail(*found);
        const double floor = request->priceFloors.empty() ? 0 : request->priceFloors[0].second;
        AuctionResult r;
        // The bid beats the floor by a tenth: a floor of 2.0 gives 2.2, while a missing, zero or
        // negative floor counts as 1.0 and gives 1.1.
        r.price = (floor > 0 ? floor : 1.0) * 1.1;
        r.bidId = "local-bid";
        r.campaignId = "local-campaign";
        r.creativeId = "local-creative";
        r.demandSource = "local-demand";
        Succeed(*found, r);
    });
}

// Entries are appended at the back, so the front is the oldest. Once taken, an auction gets no
// automatic answer, and the caller reports its outcome through Succeed, Fail or Expire.
std::optional<LocalBidMachine::PendingAuction> LocalBidMachine::TakeAuction() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (pending_.empty()) return std::nullopt;
    auto a = pending_.front();
    pending_.erase(pending_.begin());
    return a;
}

size_t LocalBidMachine::PendingAuctions() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

// With loadAd false only the request's listener hears of the win, and the ad stays unloaded, which
// lets a test separate winning from loading.
void LocalBidMachine::Succeed(const PendingAuction& a, const AuctionResult& r, bool loadAd) {
    if (a.request && a.request->listener) a.request->listener->OnRequestSuccess(*a.request, r);
    if (!loadAd) return;
    if (a.ad) a.ad->MarkLoaded();
    if (a.banner) a.banner->RaiseLoaded();
}

void LocalBidMachine::Fail(const PendingAuction& a, const BMError& e) {
    if (a.request && a.request->listener) a.request->listener->OnRequestFailed(*a.request, e);
    const BMError loadError{e.code, e.message};
    if (a.ad) Notify(a.ad->listener(), [&](AdListener& l) { l.OnAdLoadFailed(loadError); });
    if (a.banner) Notify(a.banner->listener(), [&](AdListener& l) { l.OnAdLoadFailed(loadError); });
}

void LocalBidMachine::Expire(const PendingAuction& a) {
    if (a.request && a.request->listener) a.request->listener->OnRequestExpired(*a.request);
}

// ---- full-screen ads ----

void FullScreenAd::SetListener(std::shared_ptr<AdListener> l) {
    std::lock_guard<std::mutex> lock(mutex_);
    listener_ = std::move(l);
}
std::shared_ptr<AdListener> FullScreenAd::listener() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return listener_;
}
// The ad must be owned by a shared_ptr, because shared_from_this throws otherwise. Reloading
// clears loaded_ but not shown_, so an ad that was shown once cannot be shown again even after a
// new load.
void FullScreenAd::Load(std::shared_ptr<AdRequest> request) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (destroyed_) return;
        request_ = request;
        loaded_ = false;
    }
    // Called after the lock is released, so the ad's mutex and the auction list's mutex are not
    // held together.
    LocalBidMachine::Shared().StartAuction({std::move(request), shared_from_this(), nullptr});
}
bool FullScreenAd::CanShow() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loaded_ && !shown_ && !destroyed_;
}
void FullScreenAd::Show() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Repeats the CanShow test under the same lock that sets shown_, so of two competing calls
        // only one counts as a show.
        if (!loaded_ || shown_ || destroyed_) return;
        shown_ = true;
        ++shows_;
    }
    // A game run: the ad plays and closes by itself.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    // A weak pointer keeps the posted events from prolonging the ad's life; if the last owner lets
    // go first, they are skipped.
    Deferred::Post(0, [weak] {
        if (auto ad = weak.lock()) {
            ad->RaiseShown();
            ad->RaiseImpression();
        }
    });
    Deferred::Post(0.5, [weak] {
        auto ad = weak.lock();
        if (!ad) return;
        // The reward is reported before the close, so a listener that finishes up on close already
        // knows of it.
        if (ad->kind() == AdKind::Rewarded) ad->RaiseRewarded();
        ad->RaiseClosed();
    });
}
// Dropping the listener silences events still queued from Show, and the flag makes later Load,
// Show and MarkLoaded calls return early.
void FullScreenAd::Destroy() {
    std::lock_guard<std::mutex> lock(mutex_);
    destroyed_ = true;
    listener_.reset();
}
bool FullScreenAd::destroyed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return destroyed_;
}
bool FullScreenAd::loaded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loaded_;
}
int FullScreenAd::shows() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return shows_;
}
std::shared_ptr<AdRequest> FullScreenAd::request() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return request_;
}

void FullScreenAd::MarkLoaded() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (destroyed_) return;
        loaded_ = true;
    }
    // The lock above must end first: listener() takes the same mutex, which is not recursive, and
    // the callback may well ask CanShow.
    Notify(listener(), [](AdListener& l) { l.OnAdLoaded(); });
}
void FullScreenAd::RaiseShown() {
    Notify(listener(), [](AdListener& l) { l.OnAdShown(); });
}
void FullScreenAd::RaiseShowFailed() {
    Notify(listener(), [](AdListener& l) { l.OnAdShowFailed({2, "show failed"}); });
}
void FullScreenAd::RaiseImpression() {
    Notify(listener(), [](AdListener& l) { l.OnAdImpression(); });
}
void FullScreenAd::RaiseClicked() {
    Notify(listener(), [](AdListener& l) { l.OnAdClicked(); });
}
void FullScreenAd::RaiseClosed() {
    Notify(listener(), [](AdListener& l) { l.OnAdClosed(); });
}
void FullScreenAd::RaiseRewarded() {
    // Interstitials share this class, so the check keeps a reward from reaching their listeners.
    if (kind_ != AdKind::Rewarded) return;
    Notify(listener(), [](AdListener& l) { l.OnAdRewarded(); });
}
void FullScreenAd::RaiseExpired() {
    Notify(listener(), [](AdListener& l) { l.OnAdExpired(); });
}

// ---- banners ----

void BannerView::SetListener(std::shared_ptr<AdListener> l) {
    std::lock_guard<std::mutex> lock(mutex_);
    listener_ = std::move(l);
}
std::shared_ptr<AdListener> BannerView::listener() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return listener_;
}
// Unlike a full-screen ad, a banner keeps no loaded flag; the outcome reaches only the listeners.
void BannerView::Load(std::shared_ptr<AdRequest> request) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (destroyed_) return;
        request_ = request;
    }
    LocalBidMachine::Shared().StartAuction({std::move(request), nullptr, shared_from_this()});
}
// Records the placement without requiring a finished load. Hide leaves position and size as they
// were, so they can still be read afterwards.
void BannerView::Show(VerticalPosition v, HorizontalPosition h, int width, int height) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (destroyed_) return;
    visible_ = true;
    v_ = v;
    h_ = h;
    width_ = width;
    height_ = height;
}
void BannerView::Hide() {
    std::lock_guard<std::mutex> lock(mutex_);
    visible_ = false;
}
// Destruction is permanent: Load and Show return early from then on, and the listener is released.
void BannerView::Destroy() {
    std::lock_guard<std::mutex> lock(mutex_);
    destroyed_ = true;
    visible_ = false;
    listener_.reset();
}
bool BannerView::visible() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return visible_;
}
bool BannerView::destroyed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return destroyed_;
}
int BannerView::width() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return width_;
}
int BannerView::height() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return height_;
}
VerticalPosition BannerView::vertical() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return v_;
}
HorizontalPosition BannerView::horizontal() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return h_;
}
std::shared_ptr<AdRequest> BannerView::request() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return request_;
}
void BannerView::RaiseLoaded() {
    Notify(listener(), [](AdListener& l) { l.OnAdLoaded(); });
}
void BannerView::RaiseImpression() {
    Notify(listener(), [](AdListener& l) { l.OnAdImpression(); });
}
void BannerView::RaiseClicked() {
    Notify(listener(), [](AdListener& l) { l.OnAdClicked(); });
}

}  // namespace sdk::bidmachine
