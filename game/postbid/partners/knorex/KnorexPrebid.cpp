/*
 * Connects the header-bidding client to the three Knorex format handlers and reports the revenue
 * of displayed ads. Init configures and starts the client, creates the handlers and subscribes to
 * the client's events; OnStarted finishes the set-up on the main thread, and until then
 * CheckCanUsePostBid refuses every format. Auction answers arrive for all formats on the same two
 * events, so Route picks the handler by ad unit id. OnDestroy undoes the subscriptions but leaves
 * the handlers in place.
 */
#include "game/postbid/partners/knorex/KnorexPrebid.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/postbid/core/EventLogger.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/partners/knorex/KnorexPrebidAdHandlers.h"
#include "game/postbid/partners/knorex/KnorexPrebidUtilities.h"

namespace QvxSDK::PostBidSDK {

namespace {
hb::LocalHeaderBidding& Client() { return hb::LocalHeaderBidding::Shared(); }

// Runs the action through the game's main-thread queue. Client events may come from elsewhere, and
// partner and handler state has no locks of its own.
void OnMainThread(std::function<void()> action) {
    PostBidListener::ThreadSafe::EnqueueAction().Invoke(std::move(action));
}
}  // namespace

KnorexPrebid::~KnorexPrebid() = default;
KnorexPrebid::Handlers::Handlers() = default;
KnorexPrebid::Handlers::Handlers(const Handlers&) {}
KnorexPrebid::Handlers::~Handlers() = default;

bool KnorexPrebid::TestMode() {
    const auto* s = RemoteSettings();
    return s && s->IsTestMode(Partner::Knorex);
}

// The test host is used only when test mode is on and the remote settings don't ask for the live
// host; without remote settings test mode is off, so the live host is chosen.
void KnorexPrebid::HandServerHost() const {
    const auto* s = RemoteSettings();
    const bool live = !TestMode() || (s && s->IsKnorexUseLiveServerHost());
    Client().SetServerHost(live ? Setting().ServerHost : Setting().TestServerHost);
}

void KnorexPrebid::Init() {
    // A start that is still waiting for OnStarted must not be begun again.
    if (_isInitializing) return;
    auto& client = Client();
    HandServerHost();
    client.SetAccountId(Setting().AndroidAccountId);
    const auto* s = RemoteSettings();
    const int32_t abFlag = s ? s->GetKnorexAbTestFlag() : -1;
    // The fallback of -1 is itself passed on when there are no remote settings; only values below
    // -1 leave the client's flag untouched.
    if (abFlag >= -1) client.SetAbTestFlag(abFlag);
    client.Initialize();
    if (!_adHandlers.map) {
        auto& map = _adHandlers.map.emplace();
        map[AdType::Banner] = std::make_unique<KnorexPrebidBannerAdHandler>(this);
        map[AdType::Interstitial] = std::make_unique<KnorexPrebidInterstitialAdHandler>(this);
        map[AdType::Rewarded] = std::make_unique<KnorexPrebidRewardedAdHandler>(this);
    }
    // Guarded apart from the handlers because OnDestroy clears this flag and keeps the map: a
    // later Init then subscribes again without building new handlers. Without the guard a second
    // Init would make each auction answer arrive twice.
    if (!_subscribed) {
        _subscribed = true;
        engine::Ref<KnorexPrebid> self(this);
        // The order of these three pushes matters: OnDestroy pairs each token with its event by
        // position.
        _tokens.push_back(client.initialized.Subscribe([self] {
            OnMainThread([self] {
                if (self) self->OnStarted();
            });
        }));
        _tokens.push_back(client.requestSucceeded.Subscribe(
            [self](const std::string& unit, const hb::AuctionResult& r) {
                // The unit id and the result are captured by copy, since the queued action may run
                // after the client's call has returned. The partner is tested inside the action
                // because it may be gone by then.
                OnMainThread([self, unit, r] {
                    if (self) self->Route(unit, r);
                });
            }));
        _tokens.push_back(
            client.requestFailed.Subscribe([self](const std::string& unit, const std::string&) {
                OnMainThread([self, unit] {
                    if (self) self->Route(unit, std::nullopt);
                });
            }));
        // The handlers must exist by now: GetAdHandler's result is used without a null check.
        for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded})
            GetAdHandler(type)->RegisterEvents();
    }
    _isInitializing = true;
}

void KnorexPrebid::OnDestroy() {
    if (!_subscribed) return;
    auto& client = Client();
    if (_tokens.size() == 3) {
        client.initialized.Unsubscribe(_tokens[0]);
        client.requestSucceeded.Unsubscribe(_tokens[1]);
        client.requestFailed.Unsubscribe(_tokens[2]);
    }
    _tokens.clear();
    // Emptying each handler's list also lets RegisterEvents work again, as it returns early while
    // the list holds anything.
    if (_adHandlers.map)
        for (auto& [type, handler] : *_adHandlers.map) handler->UnregisterEvents();
    _subscribed = false;
}

// The host is chosen afresh, so remote settings that changed since Init take effect. Setting
// _isInitialized opens the partner for requests, and clearing _isInitializing lets Init run again.
void KnorexPrebid::OnStarted() {
    HandServerHost();
    _isInitialized = true;
    auto& client = Client();
    client.EnableFacebookAudienceNetworkRenderer();
    if (TestMode()) client.AddTestDevice(kTestDeviceId);
    client.InitializeRenderers();
    _isInitializing = false;
}

// Compares the id with the three configured ad units in turn; an id that matches none is dropped
// without an answer to the manager. An empty result stands for a failed auction.
void KnorexPrebid::Route(const std::string& adUnitId,
                         const std::optional<hb::AuctionResult>& result) {
    const auto& s = Setting();
    AdType type;
    if (adUnitId == s.AndroidBannerAdUnitId)
        type = AdType::Banner;
    else if (adUnitId == s.AndroidInterstitialAdUnitId)
        type = AdType::Interstitial;
    else if (adUnitId == s.AndroidRewardedAdUnitId)
        type = AdType::Rewarded;
    else
        return;
    auto* h = GetAdHandler(type);
    if (!h) return;
    if (result)
        h->OnRequestSuccess(*result);
    else
        h->OnRequestFailed();
}

bool KnorexPrebid::CheckCanUsePostBid(AdType adType) const {
    const auto* s = RemoteSettings();
    return _isInitialized && s && s->IsAdFormatEnabled(adType, Partner::Knorex);
}

IKnorexPrebidAdHandler* KnorexPrebid::GetAdHandler(AdType adType) const {
    if (!_adHandlers.map) return nullptr;
    auto it = _adHandlers.map->find(adType);
    return it == _adHandlers.map->end() ? nullptr : it->second.get();
}

IAdHandler* KnorexPrebid::HandlerOf(AdType adType) const { return GetAdHandler(adType); }

void KnorexPrebid::SetUID2(const std::string& token) {
    Client().SetExternalUserId(kUID2SourceDomain, token);
}

// The placement is the reason given to the handler's latest ShowAds call. Banners have none.
std::string KnorexPrebid::GetAdPlacement(AdType adType) const {
    if (adType != AdType::Rewarded && adType != AdType::Interstitial) return "";
    auto* h = GetAdHandler(adType);
    return h ? h->LocationShowAd : "";
}

void KnorexPrebid::TrackPaidAdEvents(AdType adType, const std::optional<hb::AdInfo>& adInfo) {
    if (!adInfo) return;
    const auto& info = *adInfo;
    const std::string format = GetFormatPaidAdsName(adType);
    auto& currency = PostBidListener::Analytics::GetInGameCurrencyAmount();
    const int32_t coins = currency.Empty() ? 0 : currency.Invoke();

    Parameters p;
    p.Set("mediation_type", GetTrackingName());
    p.Set("ad_format", format);
    p.Set("bid_id", info.bidId.value_or(""));
    p.Set("ad_network", info.demandSource.value_or(""));
    p.Set("value", info.priceValue);
    p.Set("price_cpm", info.cpmPrice);
    p.Set("price", info.price);
    p.Set("AdRevenueCPM", info.adRevenueCpm);
    p.Set("AdRevenue", info.adRevenue);
    p.Set("AuctionID", info.auctionId.value_or(""));
    p.Set("CreativeID", info.creativeId.value_or(""));
    p.Set("currency", std::string("USD"));
    p.Set("param_coin", coins);
    // Bid lists and the placement are reported for full-screen ads only.
    if (adType != AdType::Banner) {
        // A list that can't be read costs only the parameters not yet set. The location and all
        // events below are still sent, which is why the catch ends before them.
        try {
            if (auto bids = KnorexPrebidUtilities::GetStringData(info.winningBids))
                for (size_t i = 0; i < bids->size(); ++i)
                    p.Set("winning_bid_" + std::to_string(i + 1), (*bids)[i]);
            // The winning bids above are numbered from 1, so two bids give winning_bid_1 and
            // winning_bid_2; the displayed bids go into one parameter, left out when empty.
            if (auto displayed = KnorexPrebidUtilities::GetBidData(info.displayedBids);
                displayed && !displayed->empty())
                p.Set("DisplayedBids", *displayed);
        } catch (const std::exception& e) {
            engine::Log::Warning("KnorexPrebid - bid lists unreadable: ", e.what());
        }
        p.Set("location", GetAdPlacement(adType));
    }
    AddPostBidValue(adType, p);
    EventLogger::TrackEvent("ad_revenue_sdk", p, {EventLoggerType::Firebase});
    EventLogger::TrackEvent("ad_revenue_addition_2", p, {EventLoggerType::Firebase});

    Parameters impression;
    impression.Set("ad_platform", GetTrackingName());
    impression.Set("ad_source", info.demandSource.value_or(""));
    impression.Set("ad_unit_name", std::string());
    impression.Set("ad_format", format);
    impression.Set("currency", std::string("USD"));
    impression.Set("value", info.priceValue);
    impression.Set("price_cpm", info.cpmPrice);
    impression.Set("price", info.price);
    EventLogger::TrackEvent("ad_impression", impression, {EventLoggerType::Firebase});

    TrackOwnSaleAttribution(format, info.priceValue, kRevenueNetwork, kTrackingName);
}

}  // namespace QvxSDK::PostBidSDK
