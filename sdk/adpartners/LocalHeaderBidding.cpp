/*
 * Simulates a header-bidding client by recording calls and posting the events a real run would
 * produce. Banners live in a map by ad unit, while the interstitial and the rewarded ad share the
 * same private helpers, each with its own state and event set. A full-screen ad goes through
 * Create, FetchDemand, FetchAd and Show in that order, whereas a banner's load starts its auction
 * directly. Bids are derived from the "bidfloor" extra, so it has to be set before the load or
 * fetch.
 */
#include "sdk/adpartners/LocalHeaderBidding.h"

#include <memory>

#include "engine/core/PerEngine.h"
#include "sdk/cloud/Deferred.h"

namespace sdk::headerbidding {

namespace {
struct State {
    std::shared_ptr<LocalHeaderBidding> shared;
};

AdInfo LocalAdInfo(double price) {
    AdInfo info;
    info.bidId = "local-bid";
    info.demandSource = "local-demand";
    info.priceValue = info.price = info.adRevenue = price;
    // Prices come in per impression and the cpm fields are per thousand, so 0.0024 becomes 2.4.
    info.cpmPrice = info.adRevenueCpm = price * 1000;
    info.auctionId = "local-auction";
    info.creativeId = "local-creative";
    info.winningBids = std::vector<WinningBid>{
        {"local-bid", "local-demand", price * 1000, "local.example", "local-creative"}};
    info.displayedBids = std::vector<WinningBid>{};
    return info;
}
}  // namespace

LocalHeaderBidding& LocalHeaderBidding::Shared() {
    auto& s = engine::PerEngine<State>().shared;
    if (!s) s = std::make_shared<LocalHeaderBidding>();
    return *s;
}

void LocalHeaderBidding::Initialize() {
    ++initCalls_;
    // Tests whether an answer is configured, not its value: start-up completes even when auctions
    // are set to fail.
    if (autoAnswer_) sdk::Deferred::Post(0, [this] { initialized.Raise(); });
}

void LocalHeaderBidding::CreateBanner(const std::string& adUnitId, int width, int height,
                                      BannerPosition p) {
    Banner b;
    b.adUnitId = adUnitId;
    b.width = width;
    b.height = height;
    b.position = p;
    // Creating a unit again replaces its entry, which clears the extras, the load count and the
    // destroyed mark.
    banners_[adUnitId] = std::move(b);
}

void LocalHeaderBidding::SetBannerExtraParameter(const std::string& adUnitId,
                                                 const std::string& key, ExtraValue value) {
    auto it = banners_.find(adUnitId);
    // An unknown ad unit is ignored, so the banner must be created before its extras are set.
    if (it != banners_.end()) it->second.extras[key] = std::move(value);
}

void LocalHeaderBidding::LoadBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || it->second.destroyed) return;
    ++it->second.loads;
    Auction(adUnitId, Floor(it->second.extras));
    // Needs both a configured answer and a fill. The longer delay places the loaded event after
    // the auction result, which is posted at 0.2.
    if (autoAnswer_ && *autoAnswer_)
        sdk::Deferred::Post(0.3, [this] { bannerEvents.loaded.Raise(); });
}

void LocalHeaderBidding::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || it->second.destroyed) return;
    it->second.visible = true;
    if (!autoAnswer_) return;
    const double price = Floor(it->second.extras) * 1.2 / 1000;
    sdk::Deferred::Post(0, [this, price] { bannerEvents.displayed.Raise(LocalAdInfo(price)); });
}

void LocalHeaderBidding::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it != banners_.end()) it->second.visible = false;
}

void LocalHeaderBidding::DestroyBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    // The entry stays in the map, so its counters remain readable, but loading and showing it do
    // nothing until it is created again.
    it->second.destroyed = true;
    it->second.visible = false;
}

const Banner* LocalHeaderBidding::banner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it == banners_.end() ? nullptr : &it->second;
}

void LocalHeaderBidding::Create(FullScreen& f, const std::string& adUnitId) {
    f = FullScreen{};
    f.adUnitId = adUnitId;
    f.created = true;
}

double LocalHeaderBidding::Floor(const std::map<std::string, ExtraValue>& extras) {
    auto it = extras.find("bidfloor");
    if (it == extras.end()) return 0;
    // Only a number counts as a floor; one stored as text gives 0, as does a missing one.
    const double* v = std::get_if<double>(&it->second);
    return v ? *v : 0;
}

void LocalHeaderBidding::FetchDemand(FullScreen& f) {
    if (!f.created) return;
    ++f.demandFetches;
    // New demand invalidates the ad fetched earlier, so it cannot be shown until another FetchAd
    // completes.
    f.ready = false;
    Auction(f.adUnitId, Floor(f.extras));
}

void LocalHeaderBidding::Auction(const std::string& adUnitId, double floor) {
    if (!autoAnswer_) return;
    const bool fill = *autoAnswer_;
    sdk::Deferred::Post(0.2, [this, adUnitId, floor, fill] {
        if (fill)
            requestSucceeded.Raise(adUnitId, AuctionResult{(floor > 0 ? floor : 1.0) * 1.2 / 1000});
        else
            requestFailed.Raise(adUnitId, std::string("no bid"));
    });
}

void LocalHeaderBidding::FetchAd(FullScreen& f, FormatEvents& events) {
    if (!f.created) return;
    ++f.adFetches;
    if (!autoAnswer_) return;
    // The captures are references so that ready is set on the stored ad itself, not on a copy. It
    // is set before the event, so a subscriber can show the ad at once.
    sdk::Deferred::Post(0.1, [&f, &events] {
        f.ready = true;
        events.loaded.Raise();
    });
}

void LocalHeaderBidding::Show(FullScreen& f, FormatEvents& events, bool rewarded) {
    if (!f.ready) return;
    // Each fetched ad is good for one show; a second call returns above until ready is set again.
    f.ready = false;
    ++f.shows;
    if (!autoAnswer_) return;
    const AdInfo info = LocalAdInfo(Floor(f.extras) * 1.2 / 1000);
    sdk::Deferred::Post(0, [&events, info] { events.displayed.Raise(info); });
    sdk::Deferred::Post(0.5, [&events, info, rewarded] {
        // Here the close comes before the reward, so a subscriber must not treat closing as proof
        // that no reward follows.
        events.closed.Raise();
        if (rewarded) events.reward.Raise(info, Reward{"coin", 1});
    });
}

}  // namespace sdk::headerbidding
