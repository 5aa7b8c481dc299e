/*
 * Starts the BidMachine SDK, gates and prices requests for three ad formats and reports the
 * revenue of shown ads. Init builds one handler per format, bound to this partner, and the other
 * methods find it through GetAdHandler, which gives null before Init has run. AdmitRequest settles
 * a refused request itself, so a caller that gets false has nothing left to answer. Bid values on
 * the game's side are per impression while the SDK's prices are per thousand, so Floor multiplies
 * by 1000 and TrackPaidAdEvents divides by it.
 */
#include "game/postbid/partners/bidmachine/BidMachineDirect.h"

#include "game/postbid/core/EventLogger.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/partners/bidmachine/BidMachineAdHandlers.h"

namespace QvxSDK::PostBidSDK {

// Defined here, where the handler header is included: destroying the map's unique_ptrs needs the
// complete handler type, which the partner's own header only forward-declares.
BidMachineDirect::~BidMachineDirect() = default;
BidMachineDirect::Handlers::Handlers() = default;
BidMachineDirect::Handlers::Handlers(const Handlers&) {}
BidMachineDirect::Handlers::~Handlers() = default;

bool BidMachineDirect::TestMode() {
    const auto* s = RemoteSettings();
    return s && s->IsTestMode(Partner::BidMachine);
}

void BidMachineDirect::Init() {
    ExternalBidMachineClientFactory::Init();
    auto& sdk = sdk::bidmachine::LocalBidMachine::Shared();
    if (TestMode()) sdk.SetTestMode(true);
    sdk.Initialize(Setting().SellerId);
    // A repeated Init keeps the existing handlers, so pointers handed out by GetAdHandler stay
    // valid.
    if (!_adHandlers.map) {
        auto& map = _adHandlers.map.emplace();
        map[AdType::Banner] = std::make_unique<BidMachineBannerAdHandler>(this);
        map[AdType::Interstitial] = std::make_unique<BidMachineInterstitialAdHandler>(this);
        map[AdType::Rewarded] = std::make_unique<BidMachineRewardedAdHandler>(this);
    }
    auto& hook = AdsMonitorListener::OnUpdateBiddingStrategyStatus();
    if (!hook.Empty()) hook.Invoke(BiddingStrategy::PostBid, Status::Loaded, Partner::BidMachine);
}

bool BidMachineDirect::CheckCanUsePostBid(AdType adType) const {
    const auto* s = RemoteSettings();
    return s && s->IsAdFormatEnabled(adType, Partner::BidMachine) &&
           sdk::bidmachine::LocalBidMachine::Shared().IsInitialized();
}

// Without remote settings CheckCanUsePostBid is already false, so the request is refused. With
// them, a bid value of 0 is refused only while the zero-bid guard is on; with the guard off it
// goes through and Floor starts from 0.
bool BidMachineDirect::AdmitRequest(AdType adType, double bidValue) {
    const auto* s = RemoteSettings();
    const bool zeroGuard = s && s->IsBidMachinePreventZeroBid();
    if (CheckCanUsePostBid(adType) && !(bidValue <= 0 && zeroGuard)) return true;
    SetCurrentPrice(adType, -1);
    ReturnBid(adType);
    return false;
}

// The add value is in per-thousand units because it comes in after the scaling. A bid value of
// 0.002 becomes 2.0; with multiply 1.1 and add 0.5 the floor is 2.7. Test mode drops the floor to
// 0, whatever the bid value.
double BidMachineDirect::Floor(AdType adType, double bidValue, bool modifyBid) {
    if (TestMode()) return 0;
    double floor = bidValue * 1000;
    if (modifyBid) {
        const auto* s = RemoteSettings();
        const double multiply = s ? s->GetMultiplyValue(adType) : 1.0;
        const double add = s ? s->GetAddValue(adType) : 0.0;
        floor = floor * multiply + add;
    }
    return floor;
}

IBidMachineAdHandler* BidMachineDirect::GetAdHandler(AdType adType) const {
    if (!_adHandlers.map) return nullptr;
    auto it = _adHandlers.map->find(adType);
    return it == _adHandlers.map->end() ? nullptr : it->second.get();
}

IAdHandler* BidMachineDirect::HandlerOf(AdType adType) const { return GetAdHandler(adType); }

std::string BidMachineDirect::GetAdPlacement(AdType adType) const {
    if (adType == AdType::Banner) return "";
    auto* h = GetAdHandler(adType);
    return h ? h->LocationShowAd : "";
}

void BidMachineDirect::TrackPaidAdEvents(
    AdType adsType, const std::optional<sdk::bidmachine::AuctionResult>& auctionResult) {
    if (!auctionResult) return;
    const auto& r = *auctionResult;
    // Auction prices are per thousand impressions, the reported value is for this one: 2.5 becomes
    // 0.0025.
    const double price = r.price / 1000.0;
    const std::string format = GetFormatPaidAdsName(adsType);
    auto& currency = PostBidListener::Analytics::GetInGameCurrencyAmount();
    // The coin balance comes from a game hook; with nobody attached it is reported as 0.
    const int32_t coins = currency.Empty() ? 0 : currency.Invoke();

    Parameters p;
    p.Set("mediation_type", std::string(kTrackingName));
    p.Set("ad_format", format);
    p.Set("bid_id", r.bidId.value_or(""));
    p.Set("c_id", r.campaignId.value_or(""));
    p.Set("creative_id", r.creativeId.value_or(""));
    p.Set("ad_network", r.demandSource.value_or(""));
    p.Set("value", price);
    p.Set("currency", std::string("USD"));
    p.Set("param_coin", coins);
    if (adsType == AdType::Rewarded || adsType == AdType::Interstitial)
        p.Set("location", GetAdPlacement(adsType));
    AddPostBidValue(adsType, p);
    EventLogger::TrackEvent("ad_revenue_sdk", p, {EventLoggerType::Firebase});
    EventLogger::TrackEvent("ad_revenue_addition_2", p, {EventLoggerType::Firebase});

    Parameters impression;
    impression.Set("ad_platform", std::string(kTrackingName));
    impression.Set("ad_source", r.demandSource.value_or(""));
    impression.Set("ad_unit_name", std::string());
    impression.Set("ad_format", format);
    impression.Set("currency", std::string("USD"));
    impression.Set("value", price);
    EventLogger::TrackEvent("ad_impression", impression, {EventLoggerType::Firebase});

    TrackOwnSaleAttribution(format, price, kRevenueNetwork, kTrackingName);
}

}  // namespace QvxSDK::PostBidSDK
