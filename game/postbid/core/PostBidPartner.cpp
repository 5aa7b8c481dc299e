/*
 * Supplies what the bidding partners share: refusing defaults for the request and show calls, the
 * price per format, the answer callbacks and the auction events. A request reaches a partner
 * through one of the virtual Request methods; the partner stores its price with SetCurrentPrice
 * and then calls ReturnBid, which hands the partner itself to the handler of that format. The
 * handler receives no price, so the price has to be stored first. Remote settings, configuration
 * and the competing mediation ad are looked up through the running manager at each call, and each
 * lookup copes with there being none.
 */
#include "game/postbid/core/PostBidPartner.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "game/postbid/core/EventLogger.h"
#include "game/postbid/core/PostBidManager.h"

namespace QvxSDK::PostBidSDK {

bool PostBidPartner::CheckCanUsePostBid(AdType) const { return false; }
// The empty request bodies store no price and call no handler, so a partner that takes part in a
// format must override that format's request.
void PostBidPartner::RequestRewardedAds(double, bool, const std::string&) {}
// False comes back without the callback being called; a caller has to act on the return value.
bool PostBidPartner::ShowRewardedAds(ShowCallback, const std::string&) { return false; }
void PostBidPartner::RequestInterstitialAds(double, bool, const std::string&) {}
bool PostBidPartner::ShowInterstitialAds(ShowCallback, const std::string&) { return false; }
void PostBidPartner::RequestBannerAds(BannerCallback, double, bool, const std::string&) {}

// typeid on a polymorphic object gives the derived type, so subclasses need no override. A type
// A::B::Foo yields "Foo".
std::string PostBidPartner::ClassName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    // If demangling fails, the mangled name is used instead of an empty one.
    std::string name = status == 0 && demangled ? demangled.get() : raw;
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The pointer leads into the manager and lasts no longer than it does, so ask again rather than
// keep it.
const PostBidRemoteConfigManager* PostBidPartner::RemoteSettings() {
    auto* manager = PostBidManager::I();
    return manager ? &manager->RemoteConfig() : nullptr;
}

const PostBidSDKConfig& PostBidPartner::SdkConfig() {
    if (auto* manager = PostBidManager::I()) return manager->Config();
    // Built on the first call without a manager and kept until exit, which lets the method return
    // a reference on both paths.
    static const PostBidSDKConfig builtIn = PostBidSDKConfig::BuiltIn();
    return builtIn;
}

void PostBidPartner::SetUID2(const std::string&) {
    engine::Log::Info(ClassName(), " UID2 not supported");
}

void PostBidPartner::SetBidReturnedCallbacks(BidReturned inter, BidReturned rv, BidReturned ban) {
    bidInterReturnedCallback = std::move(inter);
    bidRvReturnedCallback = std::move(rv);
    bidBanReturnedCallback = std::move(ban);
}

// The price widens back to double with its float rounding: 0.1 is kept as about 0.100000001, so it
// does not compare equal to the double 0.1.
void PostBidPartner::SetCurrentPrice(AdType adType, float price) {
    switch (adType) {
        case AdType::Rewarded: currentRvPrice = price; break;
        case AdType::Interstitial: currentInterPrice = price; break;
        case AdType::Banner: currentBanPrice = price; break;
    }
}

void PostBidPartner::ReturnBid(AdType adType) {
    const BidReturned* callback = adType == AdType::Rewarded       ? &bidRvReturnedCallback
                                  : adType == AdType::Interstitial ? &bidInterReturnedCallback
                                  : adType == AdType::Banner       ? &bidBanReturnedCallback
                                                                   : nullptr;
    // A partner without handlers, such as the AdMob dynamic floor, ends here quietly; calling an
    // empty std::function would throw.
    if (callback && *callback) (*callback)(this);
}

std::string PostBidPartner::GetFormatTrackingName(AdType adType) {
    switch (adType) {
        case AdType::Rewarded: return "rv";
        case AdType::Interstitial: return "int";
        default: return "ban";
    }
}

std::string PostBidPartner::GetFormatPaidAdsName(AdType adType) {
    switch (adType) {
        case AdType::Rewarded: return "rewarded_video";
        case AdType::Interstitial: return "interstitial";
        case AdType::Banner: return "banner";
    }
    return "unknown";
}

// With no manager or no competing ad neither key is set, so an absent value differs from a revenue
// of 0.
void PostBidPartner::AddPostBidValue(AdType adType, Parameters& parameters) {
    if (adType != AdType::Interstitial && adType != AdType::Rewarded) return;
    PostBidManager* manager = PostBidManager::I();
    if (!manager) return;
    const auto info = manager->GetAdInfo(adType);
    if (!info) return;
    parameters.Set("postbid_ad_network", info->AdNetwork);
    parameters.Set("postbid_value", info->Revenue.value_or(0.0));
}

void PostBidPartner::TrackSend(AdType adType, double bidValue,
                               const std::string& bidFromPartner) const {
    Parameters p;
    p.Set("format", GetFormatTrackingName(adType));
    p.Set("partner", GetTrackingName());
    p.Set("bid_from_partner", bidFromPartner);
    p.Set("bid_value", bidValue);
    EventLogger::TrackEvent("postbid_send", p, {EventLoggerType::Firebase});
}

void PostBidPartner::TrackResponse(AdType adType, bool success, double bidValue, double bidResponse,
                                   const std::string& bidFromPartner,
                                   const std::optional<std::string>& reason) const {
    Parameters p;
    p.Set("format", GetFormatTrackingName(adType));
    p.Set("result", std::string(success ? "success" : "fail"));
    p.Set("partner", GetTrackingName());
    p.Set("bid_response", bidResponse);
    p.Set("bid_from_partner", bidFromPartner);
    p.Set("bid_value", bidValue);
    // A missing reason is sent as an empty string, so the event carries the same keys on success
    // and failure.
    p.Set("reason", reason.value_or(""));
    EventLogger::TrackEvent("postbid_response", p, {EventLoggerType::Firebase});
}

void PostBidPartner::TrackShown(AdType adType, double bidValue, double winBidValue,
                                const std::string& bidFromPartner) const {
    Parameters p;
    p.Set("format", GetFormatTrackingName(adType));
    p.Set("partner", GetTrackingName());
    p.Set("win_bid_value", winBidValue);
    p.Set("bid_from_partner", bidFromPartner);
    p.Set("bid_value", bidValue);
    EventLogger::TrackEvent("postbid_shown", p, {EventLoggerType::Firebase});
}

}  // namespace QvxSDK::PostBidSDK
