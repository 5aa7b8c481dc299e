/*
 * Runs the auctions between the mediation ad, the bidding partners and AdMob. For each request it
 * asks the partners at the mediation price, gathers their answers through the callbacks set in
 * SetPartners, and then lets AdMob try to beat the best of them. Interstitial and rewarded ads
 * share one set of methods over an Auction record, while banners keep their own fields and answer
 * through a callback. SetPartners should come before the remote configuration is ready, since that
 * event starts the partners' Init. Availability, price and display are then read from the state
 * the last auction left.
 */
#include "game/postbid/core/PostBidManager.h"

#include "engine/core/PerEngine.h"
#include "game/postbid/core/BannerConfig.h"
#include "game/postbid/core/EventLogger.h"
#include "game/postbid/core/PostBidListener.h"

namespace QvxSDK::PostBidSDK {

namespace {
// A type of its own for the per-engine store, which is fetched by type.
struct Running {
    engine::Ref<PostBidManager> manager;
};
// Returns a reference, so Awake and OnDestroy can assign through it.
engine::Ref<PostBidManager>& Current() { return engine::PerEngine<Running>().manager; }

void ReportStrategy(BiddingStrategy strategy, Status status, Partner partner) {
    auto& hook = AdsMonitorListener::OnUpdateBiddingStrategyStatus();
    if (!hook.Empty()) hook.Invoke(strategy, status, partner);
}

// Passed as the origin of a bid value that came from the mediation side; when a partner's price is
// the bid, that partner's tracking name goes instead.
constexpr const char* kMediation = "mediation";
}  // namespace

PostBidManager* PostBidManager::I() { return Current().get(); }

// ---- start-up ----

void PostBidManager::Awake() {
    Current() = this;
    ReportStrategy(BiddingStrategy::Mediation, Status::Loading, Partner::None);
    // The handlers outlive this call, so they hold a Ref and test it each time they run instead of
    // trusting a raw this.
    engine::Ref<PostBidManager> self(this);
    _rewardReadyToken = AdsMonitorListener::IsPostBidRewardReady().Add(
        [self] { return self && self->IsRewardedAdsAvailable(); });
    _initializedToken = PostBidListener::RemoteConfig::OnInitialized().Add([self] {
        if (self) self->OnRemoteConfigInitialized();
    });
}

// The tokens take out this manager's own handlers and leave others in the slots. The current
// manager is cleared only if it is still this one, so a newer manager that has already run Awake
// stays registered.
void PostBidManager::OnDestroy() {
    AdsMonitorListener::IsPostBidRewardReady().Remove(_rewardReadyToken);
    PostBidListener::RemoteConfig::OnInitialized().Remove(_initializedToken);
    if (Current().get() == this) Current() = nullptr;
}

// Replaces the whole list and skips null entries. Each partner gets three callbacks, for
// interstitial, rewarded and banner in that order, which is how an answer finds its auction. Init
// is not called here but in InitPartners.
void PostBidManager::SetPartners(const std::vector<PostBidPartner*>& list) {
    partners.clear();
    engine::Ref<PostBidManager> self(this);
    for (PostBidPartner* p : list) {
        if (!p) continue;
        partners.emplace_back(p);
        p->SetBidReturnedCallbacks(
            [self](PostBidPartner* answered) {
                if (self) self->OnBidReturned(self->_inter, answered);
            },
            [self](PostBidPartner* answered) {
                if (self) self->OnBidReturned(self->_rv, answered);
            },
            [self](PostBidPartner* answered) {
                if (self) self->OnBannerBidReturned(answered);
            });
    }
}

// FetchData comes first because the JSON report below and the later auctions read what it loads.
// EventLogger::Init is needed here too, as no event is sent before it.
void PostBidManager::OnRemoteConfigInitialized() {
    _remoteConfig.FetchData();
    StartRoutine(InitPartners());
    EventLogger::Init();
    auto& updated = AdsMonitorListener::OnRemoteConfigUpdated();
    if (!updated.Empty()) updated.Invoke(_remoteConfig.ToJson());
    UpdateBannerManualRefreshInfo();
}

// Spreads the start-up over frames, with one Init between two waits. With three partners, Loaded
// is reported after four end-of-frame waits. It means that each Init has been called, not that a
// partner has an ad.
engine::Routine PostBidManager::InitPartners() {
    if (auto* admob = admobDynamicFloor.get()) admob->Init();
    co_await engine::Wait::EndOfFrame();
    // By index: a partner's Init may change nothing of the list, but the list is read afresh.
    for (size_t i = 0; i < partners.size(); ++i) {
        if (auto* p = partners[i].get()) p->Init();
        co_await engine::Wait::EndOfFrame();
    }
    ReportStrategy(BiddingStrategy::Mediation, Status::Loaded, Partner::None);
}

void PostBidManager::UpdateBannerManualRefreshInfo() {
    // Corrects the shared setting itself, even when no monitor listens, so other readers get the
    // same rate: 0 or -5 becomes 15, while 1 stays.
    if (BannerConfig::BannerManualRefreshRate < 1) BannerConfig::BannerManualRefreshRate = 15;
    auto& hook = AdsMonitorListener::OnUpdateBannerRefreshInfo();
    if (!hook.Empty())
        hook.Invoke(BannerConfig::BannerManualEnable, BannerConfig::BannerManualRefreshRate);
}

// ---- the format's view of a partner ----

double PostBidManager::Price(const PostBidPartner& p, AdType adType) {
    // The auctions read 0 as a partner that has not answered yet, a positive number as its bid,
    // and a negative one as an answer without a bid.
    switch (adType) {
        case AdType::Interstitial: return p.GetCurrentInterPrice();
        case AdType::Rewarded: return p.GetCurrentRvPrice();
        case AdType::Banner: return p.GetCurrentBanPrice();
    }
    return -1;
}

// There is no banner case: anything but Interstitial is taken as rewarded, here and in Clear and
// Ask, so these three must be called for the two full-screen formats only.
bool PostBidManager::Ready(const PostBidPartner& p, AdType adType) {
    return adType == AdType::Interstitial ? p.IsInterstitialAvailable()
                                          : p.IsRewardedAdsAvailable();
}

void PostBidManager::Clear(PostBidPartner& p, AdType adType) {
    if (adType == AdType::Interstitial)
        p.ClearRequestInterstitialAds();
    else
        p.ClearRequestRewardedAds();
}

void PostBidManager::Ask(PostBidPartner& p, AdType adType, double bidValue, bool modify,
                         const std::string& from) {
    if (adType == AdType::Interstitial)
        p.RequestInterstitialAds(bidValue, modify, from);
    else
        p.RequestRewardedAds(bidValue, modify, from);
}

bool PostBidManager::AdmobReady(AdType adType) const {
    const auto* admob = admobDynamicFloor.get();
    return admob && _remoteConfig.IsAdFormatEnabled(adType, Partner::Admob) &&
           Ready(*admob, adType);
}

// Null for banners, whose state is not in an Auction; the callers turn that into doing nothing or
// an empty result.
PostBidManager::Auction* PostBidManager::AuctionOf(AdType adType) {
    return adType == AdType::Interstitial ? &_inter : adType == AdType::Rewarded ? &_rv : nullptr;
}
const PostBidManager::Auction* PostBidManager::AuctionOf(AdType adType) const {
    return adType == AdType::Interstitial ? &_inter : adType == AdType::Rewarded ? &_rv : nullptr;
}

PostBidPartner* PostBidManager::HighestPartner(AdType adType) const {
    if (adType == AdType::Banner) return _highestBanPartner.get();
    const Auction* a = AuctionOf(adType);
    return a ? a->highest.get() : nullptr;
}

// ---- interstitial and rewarded auctions ----

void PostBidManager::RequestInterstitialAds(double bidValue) { Request(_inter, bidValue); }
void PostBidManager::RequestRewardedAds(double bidValue) { Request(_rv, bidValue); }

// Starts a new round. If partners are not in use or the list is empty, and AdMob is enabled for
// the format, AdMob is asked directly at the mediation price. Otherwise, when partners are in use,
// all of them are asked first and OnBidReturned brings AdMob in later.
void PostBidManager::Request(Auction& a, double bidValue) {
    if (!_remoteConfig.IsEnabled(a.type)) return;
    // The revenue of the mediation ad a shown post-bid ad beat floors the auctions that follow,
    // until the host resets it.
    if (_remoteConfig.IsKeepLastWinBid() && a.request && a.request->Revenue)
        bidValue = *a.request->Revenue;
    // Stored after the floor above is applied, so the AdMob fallback in OnBidReturned bids with
    // the same value. If the beaten ad earned 2.0 and the host now passes 1.2, both use 2.0.
    a.mediationPrice = bidValue;
    // A ready AdMob ad goes before any partner in IsAvailable and Show, so the last round's must
    // be cleared before the new round.
    if (auto* admob = admobDynamicFloor.get()) Clear(*admob, a.type);

    const bool usePartners = _remoteConfig.IsUsePartner(a.type);
    if ((!usePartners || partners.empty()) &&
        _remoteConfig.IsAdFormatEnabled(a.type, Partner::Admob)) {
        if (auto* admob = admobDynamicFloor.get()) Ask(*admob, a.type, bidValue, true, kMediation);
    } else if (usePartners) {
        // Must happen before the first Ask: a partner can answer inside that call, and its price
        // would otherwise be compared with the last round's winner.
        a.highest = nullptr;
        const auto list = partners;  // a partner may answer before the loop goes on
        for (const auto& ref : list) {
            if (auto* p = ref.get()) {
                Clear(*p, a.type);
                Ask(*p, a.type, bidValue, true, kMediation);
            }
        }
    }
}

// Runs once per partner answer and closes the first stage when nobody is pending. With two
// partners, a bid of 1.5 while the other is at 0 only records the leader; when the other answers
// 2.3 it takes the lead, and AdMob is asked to beat 2.3 under that partner's tracking name.
void PostBidManager::OnBidReturned(Auction& a, PostBidPartner* partner) {
    if (!partner) return;
    PostBidPartner* highest = a.highest.get();
    // An equal price keeps the partner that answered first.
    if (!highest || Price(*partner, a.type) > Price(*highest, a.type)) a.highest = partner;
    // Without AdMob there is no second stage, and the leader recorded above is what IsAvailable
    // and Show use.
    if (!_remoteConfig.IsAdFormatEnabled(a.type, Partner::Admob)) return;
    for (const auto& ref : partners)
        if (ref && Price(*ref, a.type) == 0) return;  // still waiting for that partner
    auto* admob = admobDynamicFloor.get();
    highest = a.highest.get();
    if (!admob || !highest) return;
    // If all partners answered without a bid, for example with -1, the leader's price is no use as
    // a floor, so AdMob is asked as if there were no partners.
    const double best = Price(*highest, a.type);
    if (best > 0)
        Ask(*admob, a.type, best, false, highest->GetTrackingName());
    else
        Ask(*admob, a.type, a.mediationPrice, true, kMediation);
}

// AdMob's ad counts as soon as it is ready, with no comparison here against the mediation ad. A
// partner's ad at 1.50 loses to a mediation revenue of 1.50 and wins at 1.51; with no ad info or
// no revenue to compare, being ready is enough.
bool PostBidManager::IsAvailable(const Auction& a) const {
    if (!_remoteConfig.IsEnabled(a.type)) return false;
    if (AdmobReady(a.type)) return true;
    const PostBidPartner* highest = a.highest.get();
    if (!_remoteConfig.IsUsePartner(a.type) || !highest || !Ready(*highest, a.type)) return false;
    if (!a.adInfo) return true;
    // A partner ad wins only with a price strictly above the mediation ad's revenue.
    return !(a.adInfo->Revenue && Price(*highest, a.type) <= *a.adInfo->Revenue);
}

// Returns -1 when there is nothing to offer. Once IsAvailable has passed and AdMob is not ready,
// the highest partner is known to exist. The order, AdMob before partner, must stay the same as in
// Show, or the price would belong to another ad.
double PostBidManager::GetPrice(const Auction& a) const {
    if (!_remoteConfig.IsEnabled(a.type) || !IsAvailable(a)) return -1;
    if (AdmobReady(a.type)) return Price(*admobDynamicFloor.get(), a.type);
    return Price(*a.highest.get(), a.type);
}

bool PostBidManager::IsInterstitialAvailable() const { return IsAvailable(_inter); }
bool PostBidManager::IsRewardedAdsAvailable() const { return IsAvailable(_rv); }
double PostBidManager::GetInterstitialPrice() const { return GetPrice(_inter); }
double PostBidManager::GetRewardedPrice() const { return GetPrice(_rv); }

// Tests readiness but not the price against the mediation ad, which is IsAvailable's part. When
// nothing is ready it returns without calling the callback.
void PostBidManager::Show(Auction& a, ShowCallback callback, const std::string& reason) {
    PostBidPartner* chosen = nullptr;
    if (AdmobReady(a.type)) {
        chosen = admobDynamicFloor.get();
    } else if (auto* highest = a.highest.get();
               highest && _remoteConfig.IsUsePartner(a.type) && Ready(*highest, a.type)) {
        chosen = highest;
    }
    if (!chosen) return;
    // Remembers the mediation ad that this one beat, as Request may use its revenue as a floor. It
    // is copied before the partner runs, so a later UpdateAdInfo does not alter it.
    a.request = a.adInfo;
    if (a.type == AdType::Interstitial)
        chosen->ShowInterstitialAds(std::move(callback), reason);
    else
        chosen->ShowRewardedAds(std::move(callback), reason);
}

void PostBidManager::ShowInterstitialAds(ShowCallback callback, const std::string& reason) {
    Show(_inter, std::move(callback), reason);
}
void PostBidManager::ShowRewardedAds(ShowCallback callback, const std::string& reason) {
    Show(_rv, std::move(callback), reason);
}

// ---- banners ----

bool PostBidManager::RequestBannerAds(BannerCallback callback, double bidValue) {
    // True means that a request went out and the answer comes through the callback; false tells
    // the host at once that none will come.
    if (!_remoteConfig.IsEnabled(AdType::Banner)) return false;
    _mediationBanPrice = bidValue;
    const bool usePartners = _remoteConfig.IsUsePartner(AdType::Banner);
    if ((!usePartners || partners.empty()) &&
        _remoteConfig.IsAdFormatEnabled(AdType::Banner, Partner::Admob)) {
        // Without the AdMob partner nobody would answer: the host shows its own banner.
        auto* admob = admobDynamicFloor.get();
        if (!admob) return false;
        admob->RequestBannerAds(std::move(callback), bidValue, true, kMediation);
        return true;
    }
    // Nobody to ask: true would leave the host waiting for an answer that never comes.
    if (!usePartners || partners.empty()) return false;
    // The leader is cleared and the callback stored before anyone is asked, because a partner may
    // answer during the loop and OnBannerBidReturned needs both.
    _highestBanPartner = nullptr;
    _banCallback = callback;
    const auto list = partners;
    for (const auto& ref : list)
        if (auto* p = ref.get()) p->RequestBannerAds(callback, bidValue, true, kMediation);
    return true;
}

// The banner form of OnBidReturned, with the same rule that a price of 0 means still waiting. It
// ends by calling the stored callback, since a banner has no later availability check. If partners
// bid 0.4 and 0.7, AdMob is asked at 0.7, and if it answers null the host gets the 0.7 partner.
void PostBidManager::OnBannerBidReturned(PostBidPartner* partner) {
    if (!partner) return;
    PostBidPartner* highest = _highestBanPartner.get();
    if (!highest || partner->GetCurrentBanPrice() > highest->GetCurrentBanPrice())
        _highestBanPartner = partner;
    for (const auto& ref : partners)
        if (ref && ref->GetCurrentBanPrice() == 0) return;
    highest = _highestBanPartner.get();
    const bool priced = highest && highest->GetCurrentBanPrice() > 0;
    engine::Ref<PostBidManager> self(this);
    auto* admob = admobDynamicFloor.get();
    if (admob && _remoteConfig.IsAdFormatEnabled(AdType::Banner, Partner::Admob)) {
        if (priced) {
            // The answer may come after a new request has reset the leader, so the lambda keeps
            // this round's best partner itself.
            engine::Ref<PostBidPartner> best(highest);
            // AdMob's own banner when it beat the best partner, else that partner's.
            admob->RequestBannerAds(
                [self, best](PostBidPartner* winner) {
                    if (self && self->_banCallback)
                        self->_banCallback(winner ? winner : best.get());
                },
                highest->GetCurrentBanPrice(), false, highest->GetTrackingName());
        } else {
            // No partner made a bid, so the floor is the mediation price and there is nobody to
            // fall back on: a null answer goes on to the host as null.
            admob->RequestBannerAds(
                [self](PostBidPartner* winner) {
                    if (self && self->_banCallback) self->_banCallback(winner);
                },
                _mediationBanPrice, true, "");
        }
        return;
    }
    // Without AdMob the partners' result is final; null means that none of them made a bid.
    if (_banCallback) _banCallback(priced ? highest : nullptr);
}

// Works on a copy of the list, so a change to partners during the calls does not disturb the loop.
// A null exclude spares no partner.
bool PostBidManager::HideBannerAds(PostBidPartner* exclude) {
    const auto list = partners;
    for (const auto& ref : list)
        if (auto* p = ref.get(); p && p != exclude) p->HideBannerAds();
    if (auto* admob = admobDynamicFloor.get()) admob->HideBannerAds();
    return true;
}

// ---- the competing mediation ads ----

void PostBidManager::UpdateAdInfo(AdType adType, std::optional<MediationAdInfo> info) {
    // This is the current competitor that IsAvailable compares with; an empty value removes it,
    // which lets any ready partner ad win. Banners are ignored.
    if (Auction* a = AuctionOf(adType)) a->adInfo = std::move(info);
}

// Ends the floor kept from the last shown ad, so the next Request uses the host's own bid value
// again.
void PostBidManager::ResetAdInfoRequest(AdType adType) {
    if (Auction* a = AuctionOf(adType)) a->request.reset();
}

void PostBidManager::UpdateAdInfoRequest(AdType adType, std::optional<MediationAdInfo> info) {
    // Sets by hand the record that Show otherwise fills, and so the floor for the next Request
    // when keeping the last winning bid is on.
    if (Auction* a = AuctionOf(adType)) a->request = std::move(info);
}

std::optional<MediationAdInfo> PostBidManager::GetAdInfo(AdType adType) const {
    const Auction* a = AuctionOf(adType);
    return a ? a->adInfo : std::nullopt;
}

// The id is passed on but not kept, so it reaches just the partners set at the time of the call.
void PostBidManager::SetUID2(const std::string& uid) {
    if (auto* admob = admobDynamicFloor.get()) admob->SetUID2(uid);
    const auto list = partners;
    for (const auto& ref : list)
        if (auto* p = ref.get()) p->SetUID2(uid);
}

bool PostBidManager::CanUsePostBid(AdType adType) const {
    if (!_remoteConfig.IsEnabled(AdType::Interstitial) &&
        !_remoteConfig.IsEnabled(AdType::Rewarded))
        return false;
    const auto* admob = admobDynamicFloor.get();
    for (const auto& ref : partners) {
        if (admob && admob->CheckCanUsePostBid(adType)) return true;
        if (ref && ref->CheckCanUsePostBid(adType)) return true;
    }
    return false;
}

}  // namespace QvxSDK::PostBidSDK
