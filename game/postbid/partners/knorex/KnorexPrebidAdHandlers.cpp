/*
 * Carries one ad format through auction, load, show and close on the header-bidding client.
 * RequestAds sends the mediation's price as the floor, and OnRequestSuccess or OnRequestFailed
 * turns the outcome into the partner's price, where -1 means no bid, and answers the manager.
 * Full-screen handlers then load the ad as a separate step, keep the caller's callback in ShowAds
 * and settle it on close. Event reactions run on the main thread, and each handler keeps its own
 * list of undo functions, whose being empty is what allows RegisterEvents to subscribe.
 */
#include "game/postbid/partners/knorex/KnorexPrebidAdHandlers.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/postbid/core/EventLogger.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/Utilities.h"

namespace QvxSDK::PostBidSDK {

namespace {

using Ads = PostBidListener::AdsListener;
hb::LocalHeaderBidding& Client() { return hb::LocalHeaderBidding::Shared(); }

// The client's events of one format, found afresh each time (the client lives per engine).
using Select = hb::FormatEvents& (*)(hb::LocalHeaderBidding&);
hb::FormatEvents& BannerEvents(hb::LocalHeaderBidding& c) { return c.bannerEvents; }
hb::FormatEvents& InterEvents(hb::LocalHeaderBidding& c) { return c.interEvents; }
hb::FormatEvents& RvEvents(hb::LocalHeaderBidding& c) { return c.rvEvents; }

// Subscribes a reaction to one client event of one format and returns the function that undoes it.
// The handler is not captured but looked up by type when the queued action runs, so an event that
// outlives the partner or finds no handler does nothing. The arguments are copied into the action
// because the client's call may have returned by then.
template <class... A, class F>
std::function<void()> SubscribeOnMain(KnorexPrebid* partner, AdType type, Select select,
                                      hb::Event<A...> hb::FormatEvents::*member, F reaction) {
    engine::Ref<KnorexPrebid> owner(partner);
    const int token = (select(Client()).*member).Subscribe([owner, type, reaction](A... args) {
        PostBidListener::ThreadSafe::EnqueueAction().Invoke([owner, type, reaction, args...] {
            if (!owner) return;
            if (auto* h = owner->GetAdHandler(type)) reaction(*h, args...);
        });
    });
    // The client is fetched again at undo time instead of keeping a reference to the one
    // subscribed to.
    return [select, member, token] { (select(Client()).*member).Unsubscribe(token); };
}

Select EventsOf(AdType type) {
    switch (type) {
        case AdType::Banner: return &BannerEvents;
        case AdType::Interstitial: return &InterEvents;
        default: return &RvEvents;
    }
}

}  // namespace

// ---- shared ----

void IKnorexPrebidAdHandler::UnregisterEvents() {
    for (auto& undo : unsubscribe_) undo();
    unsubscribe_.clear();
}

// A refused request is answered at once with -1, so the manager isn't left waiting. An accepted
// one first clears the previous result and price, so nothing from an earlier auction can pass for
// this answer. Only the bid value is used; the callback and the other arguments are ignored.
void IKnorexPrebidAdHandler::RequestAds(PostBidPartner::BannerCallback, double bidValue, bool,
                                        const std::string&) {
    auto* p = knorexPrebid;
    if (!p->CheckCanUsePostBid(Type())) {
        p->SetCurrentPrice(Type(), -1);
        p->AnswerBid(Type());
        return;
    }
    AuctionResult.reset();
    p->SetCurrentPrice(Type(), 0);
    MediationPrice = bidValue;
    // The ad object is made on the first accepted request and reused by later ones.
    if (!AdCreated) {
        CreateAd();
        AdCreated = true;
    }
    Client().PrepareForNextAdRequest();
    // The server expects the floor per thousand impressions, while MediationPrice is for one:
    // 0.002 is sent as 2.0. The remote multiply and add values are left out here and applied to
    // the answer in OnRequestSuccess.
    SetExtra("bidfloor", MediationPrice * 1000);
    SetExtra("bidfloorcur", std::string("USD"));
    RunAuction();
}

void IKnorexPrebidAdHandler::OnRequestSuccess(const hb::AuctionResult& result) {
    auto* p = knorexPrebid;
    const auto* s = KnorexPrebid::RemoteSettings();
    const double multiply = s ? s->GetMultiplyValue(Type()) : 1.0;
    const double add = s ? s->GetAddValue(Type()) : 0.0;
    const double floor = MediationPrice * multiply + add / 1000;
    // In test mode the bid's own price is ignored and the partner quotes 20 percent over the bar,
    // 0.00324 for a bar of 0.0027, so any successful auction counts as a win unless the bar is 0.
    if (KnorexPrebid::TestMode()) {
        p->SetCurrentPrice(Type(), static_cast<float>(floor) * 1.2f);
        AuctionResult = result;
    } else if (result.priceValue > floor) {
        p->SetCurrentPrice(Type(), static_cast<float>(result.priceValue));
        AuctionResult = result;
    } else {
        p->SetCurrentPrice(Type(), -1);
    }
    // Full-screen handlers start loading the ad here. This comes before the manager is told, and
    // the answer doesn't wait for the load to finish.
    AfterAnswer();
    p->AnswerBid(Type());
}

void IKnorexPrebidAdHandler::OnRequestFailed() {
    knorexPrebid->SetCurrentPrice(Type(), -1);
    knorexPrebid->AnswerBid(Type());
}

// Until an ad has been displayed there is no shownInfo, and the fields taken from it are empty
// strings.
KnorexAdInfo IKnorexPrebidAdHandler::TrackingRecord() const {
    const hb::AdInfo info = shownInfo.value_or(hb::AdInfo{});
    KnorexAdInfo record;
    record.CreativeId = info.bidId.value_or("");
    record.AdFormat = PostBidPartner::GetFormatPaidAdsName(Type());
    record.AdNetwork = info.demandSource.value_or("");
    return record;
}

// ---- banner ----

void KnorexPrebidBannerAdHandler::CreateAd() {
    // Tablets get a 728x90 banner, other devices 320x50.
    const bool tablet = PostBidSDKUtilities::IsTablet();
    Client().CreateBanner(AdUnitId(), tablet ? 728 : 320, tablet ? 90 : 50,
                          hb::BannerPosition::BottomCenter);
}

void KnorexPrebidBannerAdHandler::SetExtra(const std::string& key, hb::ExtraValue value) {
    Client().SetBannerExtraParameter(AdUnitId(), key, std::move(value));
}

void KnorexPrebidBannerAdHandler::RunAuction() { Client().LoadBanner(AdUnitId()); }

void KnorexPrebidBannerAdHandler::DestroyAd() { Client().DestroyBanner(AdUnitId()); }

void KnorexPrebidBannerAdHandler::RegisterEvents() {
    // A filled list means the events are already subscribed; going on would make every reaction
    // run twice.
    if (!unsubscribe_.empty()) return;
    auto* p = knorexPrebid;
    const auto select = EventsOf(AdType::Banner);
    // Loaded and load failed change nothing for a banner: the auction answered already.
    unsubscribe_.push_back(SubscribeOnMain(p, AdType::Banner, select, &hb::FormatEvents::loaded,
                                           [](IKnorexPrebidAdHandler&) {}));
    unsubscribe_.push_back(SubscribeOnMain(p, AdType::Banner, select, &hb::FormatEvents::loadFailed,
                                           [](IKnorexPrebidAdHandler&, const std::string&) {}));
    unsubscribe_.push_back(SubscribeOnMain(p, AdType::Banner, select, &hb::FormatEvents::displayed,
                                           [](IKnorexPrebidAdHandler& h, const hb::AdInfo& info) {
                                               // Revenue is reported first, then the price goes
                                               // back to 0, as the bid has been used up by this
                                               // display.
                                               h.knorexPrebid->TrackPaidAdEvents(AdType::Banner,
                                                                                 info);
                                               Ads::AdBanner::OnAdLoaded().Invoke();
                                               h.knorexPrebid->SetCurrentPrice(AdType::Banner, 0);
                                           }));
    unsubscribe_.push_back(
        SubscribeOnMain(p, AdType::Banner, select, &hb::FormatEvents::clicked,
                        [](IKnorexPrebidAdHandler&) { Ads::AdBanner::OnAdClicked().Invoke(); }));
}

bool KnorexPrebidBannerAdHandler::ShowBannerAds() {
    Client().ShowBanner(AdUnitId());
    return true;
}

bool KnorexPrebidBannerAdHandler::HideBannerAds() {
    // Hiding reports false while the partner can't be used, whereas ShowBannerAds passes the call
    // on without asking.
    if (!knorexPrebid->CheckCanUsePostBid(AdType::Banner)) return false;
    Client().HideBanner(AdUnitId());
    return true;
}

// ---- interstitial and rewarded ----

KnorexPrebidFullScreenAdHandler::KnorexPrebidFullScreenAdHandler(KnorexPrebid* owner, AdType type)
    : IKnorexPrebidAdHandler(owner, type == AdType::Rewarded
                                        ? KnorexPrebid::Setting().AndroidRewardedAdUnitId
                                        : KnorexPrebid::Setting().AndroidInterstitialAdUnitId),
      type_(type) {}

void KnorexPrebidFullScreenAdHandler::CreateAd() {
    if (type_ == AdType::Rewarded)
        Client().CreateRewarded(AdUnitId());
    else
        Client().CreateInterstitial(AdUnitId());
}

// Full-screen extras are set per format, without an ad unit id, unlike the banner's.
void KnorexPrebidFullScreenAdHandler::SetExtra(const std::string& key, hb::ExtraValue value) {
    if (type_ == AdType::Rewarded)
        Client().SetRewardedExtraParameter(key, std::move(value));
    else
        Client().SetInterstitialExtraParameter(key, std::move(value));
}

// Asks for bids only. The result comes back through KnorexPrebid::Route, and the ad itself is
// fetched later in AfterAnswer.
void KnorexPrebidFullScreenAdHandler::RunAuction() {
    if (type_ == AdType::Rewarded)
        Client().FetchRewardedDemand();
    else
        Client().FetchInterstitialDemand();
}

// The outcome of this load arrives as the loaded or loadFailed event.
void KnorexPrebidFullScreenAdHandler::AfterAnswer() {
    if (type_ == AdType::Rewarded)
        Client().FetchRewardedAd();
    else
        Client().FetchInterstitialAd();
}

bool KnorexPrebidFullScreenAdHandler::IsAvailable() const {
    return type_ == AdType::Rewarded ? Client().IsRewardedReady() : Client().IsInterstitialReady();
}

// The callback is called exactly once on the spot with false when no ad is ready; otherwise it is
// kept until the close. The reason is stored either way, and it later serves as the placement in
// revenue and close events.
bool KnorexPrebidFullScreenAdHandler::ShowAds(PostBidPartner::ShowCallback callback,
                                              const std::string& reason) {
    BeforeShow();
    LocationShowAd = reason;
    if (IsAvailable()) {
        // Stored before the show call, so a close event finds it however soon it comes.
        endCallback_ = std::move(callback);
        if (type_ == AdType::Rewarded)
            Client().ShowRewarded();
        else
            Client().ShowInterstitial();
        return true;
    }
    if (callback) callback(false);
    return false;
}

// The member is emptied before the call, so a callback that starts another show can store a new
// one without it being wiped afterwards. The explicit null is needed because a moved-from function
// object need not be empty. A second Answer for the same show does nothing.
void KnorexPrebidFullScreenAdHandler::Answer(bool result) {
    if (auto cb = std::move(endCallback_)) {
        endCallback_ = nullptr;
        cb(result);
    }
}

void KnorexPrebidFullScreenAdHandler::RegisterEvents() {
    if (!unsubscribe_.empty()) return;
    auto* p = knorexPrebid;
    const AdType type = type_;
    const auto select = EventsOf(type);
    const bool rewarded = type == AdType::Rewarded;
    unsubscribe_.push_back(SubscribeOnMain(p, type, select, &hb::FormatEvents::loaded,
                                           [](IKnorexPrebidAdHandler& h) { h.AdLoaded = true; }));
    // The auction may have quoted a price before the load failed, so the price is withdrawn with
    // -1 and the manager is answered again.
    unsubscribe_.push_back(SubscribeOnMain(p, type, select, &hb::FormatEvents::loadFailed,
                                           [type](IKnorexPrebidAdHandler& h, const std::string&) {
                                               h.knorexPrebid->SetCurrentPrice(type, -1);
                                               h.knorexPrebid->AnswerBid(type);
                                           }));
    unsubscribe_.push_back(SubscribeOnMain(
        p, type, select, &hb::FormatEvents::clicked, [rewarded](IKnorexPrebidAdHandler& h) {
            Tracking::EventTracking::TrackEventAdClick(h.TrackingRecord());
            if (rewarded)
                Ads::AdRewarded::OnAdClicked().Invoke();
            else
                Ads::AdInterstitial::OnAdClicked().Invoke();
        }));
    // Clicks and closes carry no ad info: their tracking names the ad as it was displayed.
    unsubscribe_.push_back(
        SubscribeOnMain(p, type, select, &hb::FormatEvents::displayed,
                        [type, rewarded](IKnorexPrebidAdHandler& h, const hb::AdInfo& info) {
                            // Must come first: TrackingRecord reads shownInfo, and without this
                            // line the start event would describe the previous ad.
                            h.shownInfo = info;
                            h.knorexPrebid->TrackPaidAdEvents(type, info);
                            Tracking::EventTracking::TrackEventAdStart(h.TrackingRecord());
                            if (rewarded)
                                Ads::AdRewarded::OnAdDisplayed().Invoke();
                            else
                                Ads::AdInterstitial::OnAdDisplayed().Invoke();
                        }));
    unsubscribe_.push_back(
        SubscribeOnMain(p, type, select, &hb::FormatEvents::closed, [](IKnorexPrebidAdHandler& h) {
            // The cast relies on KnorexPrebid::Init, which registers only full-screen handlers
            // under the interstitial and rewarded types.
            static_cast<KnorexPrebidFullScreenAdHandler&>(h).OnClosed();
        }));
}

// An interstitial has no reward to wait for, so every close counts as success.
void KnorexPrebidInterstitialAdHandler::OnClosed() {
    Answer(true);
    Tracking::EventTracking::TrackEventAdEnd(TrackingRecord());
    Ads::AdInterstitial::OnAdClosed().Invoke(LocationShowAd);
}

void KnorexPrebidRewardedAdHandler::RegisterEvents() {
    // Checked here as well as in the base class: the base call would return early on a filled
    // list, but the reward event below would then be subscribed a second time.
    if (!unsubscribe_.empty()) return;
    KnorexPrebidFullScreenAdHandler::RegisterEvents();
    unsubscribe_.push_back(SubscribeOnMain(
        knorexPrebid, AdType::Rewarded, EventsOf(AdType::Rewarded), &hb::FormatEvents::reward,
        [](IKnorexPrebidAdHandler& h, const hb::AdInfo&, const hb::Reward&) {
            static_cast<KnorexPrebidRewardedAdHandler&>(h).haveRewarded = true;
        }));
}

// The end event is tracked at once; the caller's answer may come some frames later, when the
// reward question is settled.
void KnorexPrebidRewardedAdHandler::OnClosed() {
    Tracking::EventTracking::TrackEventAdEnd(TrackingRecord());
    CheckForReward();
}

// The reward event can arrive after the close. If it is already here the show is settled
// immediately, otherwise a routine gives it a little time.
void KnorexPrebidRewardedAdHandler::CheckForReward() {
    if (haveRewarded) {
        AwardRewardToUser();
        return;
    }
    knorexPrebid->StartRoutine(WaitForReward());
}

// Looks for the reward once per frame until it has come or kRewardWaitSeconds have been used up by
// the frame times. Both ways out lead to AwardRewardToUser, so a show without a reward still gets
// its answer, with false.
engine::Routine KnorexPrebidRewardedAdHandler::WaitForReward() {
    float timeOut = kRewardWaitSeconds;
    while (!haveRewarded) {
        timeOut -= engine::Time::smoothDeltaTime();
        if (timeOut <= 0) break;
        co_await engine::Wait::EndOfFrame();
    }
    AwardRewardToUser();
}

// A missing endCallback_ means the show has been settled already or was started without a
// callback; in both cases the closed event is not raised either. Listeners hear of the close
// before the caller gets the same result through Answer, which clears the callback and so ends the
// show.
void KnorexPrebidRewardedAdHandler::AwardRewardToUser() {
    if (!endCallback_) return;
    Ads::AdRewarded::OnAdClosed().Invoke(haveRewarded, LocationShowAd);
    Answer(haveRewarded);
}

}  // namespace QvxSDK::PostBidSDK
