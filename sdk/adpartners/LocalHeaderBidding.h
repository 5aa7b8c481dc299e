#pragma once
// Local stand-in for the header-bidding client the Knorex partner buys through: start-up with a
// server host, an account id and an A/B-test flag, external user ids, the plugin renderers,
// banners per ad unit and one interstitial and one rewarded ad, each with impression extras and
// an auction (a banner's load, a full-screen ad's demand fetch), and the client's events.
//
// Everything is recorded. In a game run (auto-answer on, the default) start-up, auctions, ad
// fetches and shows answer a little later by themselves, auctions failing on demand; with it off
// the test raises each event, from any thread (the client makes no promise about the thread).
// One state per engine.
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk::headerbidding {

struct AuctionResult {
    double priceValue = 0;  // the winning bid, US dollars per impression
};

struct WinningBid {
    std::optional<std::string> bidId, demandSource;
    double cpmPrice = 0;
    std::optional<std::string> advertiserDomain, creativeId;
};

struct AdInfo {
    std::optional<std::string> bidId, demandSource;
    double priceValue = 0, cpmPrice = 0, price = 0, adRevenueCpm = 0, adRevenue = 0;
    std::optional<std::string> auctionId, creativeId;
    std::optional<std::vector<WinningBid>> winningBids, displayedBids;
};

struct Reward {
    std::string label;
    double amount = 0;
};

// A thread-safe list of subscribers; raising calls a copy of the list.
template <class... A>
class Event {
public:
    using Fn = std::function<void(A...)>;
    int Subscribe(Fn fn) {
        std::lock_guard<std::mutex> lock(mutex_);
        list_.emplace_back(next_, std::move(fn));
        return next_++;
    }
    void Unsubscribe(int token) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(list_, [token](const auto& e) { return e.first == token; });
    }
    size_t Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return list_.size();
    }
    void Raise(A... args) const {
        std::vector<std::pair<int, Fn>> copy;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            copy = list_;
        }
        for (const auto& e : copy) e.second(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Fn>> list_;
    int next_ = 1;
};

using ExtraValue = std::variant<double, std::string>;

struct FormatEvents {
    Event<> loaded;
    Event<std::string> loadFailed;
    Event<AdInfo> displayed;
    Event<> clicked;
    Event<> closed;                // interstitial and rewarded
    Event<AdInfo, Reward> reward;  // rewarded
};

enum class BannerPosition { BottomCenter, TopCenter };

struct Banner {
    std::string adUnitId;
    int width = 0, height = 0;
    BannerPosition position = BannerPosition::BottomCenter;
    std::map<std::string, ExtraValue> extras;
    int loads = 0;
    bool visible = false;
    bool destroyed = false;
};

struct FullScreen {
    std::string adUnitId;
    bool created = false;
    std::map<std::string, ExtraValue> extras;
    int demandFetches = 0, adFetches = 0, shows = 0;
    bool ready = false;
};

class LocalHeaderBidding {
public:
    static LocalHeaderBidding& Shared();

    // ---- start-up ----
    void SetServerHost(const std::string& host) { hosts_.push_back(host); }
    void SetAccountId(const std::string& id) { accountId_ = id; }
    void SetAbTestFlag(int flag) { abFlags_.push_back(flag); }
    void Initialize();
    void SetExternalUserId(const std::string& source, const std::string& value) {
        externalIds_.emplace_back(source, value);
    }
    // ---- plugin renderers ----
    void EnableFacebookAudienceNetworkRenderer() { calls_.push_back("fan"); }
    void AddTestDevice(const std::string& id) { testDevices_.push_back(id); }
    void InitializeRenderers() { calls_.push_back("init_renderers"); }
    void PrepareForNextAdRequest() { calls_.push_back("prepare"); }

    // ---- banners ----
    void CreateBanner(const std::string& adUnitId, int width, int height, BannerPosition p);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 ExtraValue value);
    void LoadBanner(const std::string& adUnitId);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);

    // ---- interstitial and rewarded (one each) ----
    void CreateInterstitial(const std::string& adUnitId) { Create(inter_, adUnitId); }
    void SetInterstitialExtraParameter(const std::string& key, ExtraValue value) {
        inter_.extras[key] = std::move(value);
    }
    void FetchInterstitialDemand() { FetchDemand(inter_); }
    void FetchInterstitialAd() { FetchAd(inter_, interEvents); }
    bool IsInterstitialReady() const { return inter_.ready; }
    void ShowInterstitial() { Show(inter_, interEvents, false); }

    void CreateRewarded(const std::string& adUnitId) { Create(rv_, adUnitId); }
    void SetRewardedExtraParameter(const std::string& key, ExtraValue value) {
        rv_.extras[key] = std::move(value);
    }
    void FetchRewardedDemand() { FetchDemand(rv_); }
    void FetchRewardedAd() { FetchAd(rv_, rvEvents); }
    bool IsRewardedReady() const { return rv_.ready; }
    void ShowRewarded() { Show(rv_, rvEvents, true); }

    // ---- events ----
    Event<> initialized;
    Event<std::string, AuctionResult> requestSucceeded;  // ad-unit id
    Event<std::string, std::string> requestFailed;       // ad-unit id, error
    FormatEvents bannerEvents, interEvents, rvEvents;

    // ---- the test's side ----
    // On (the default, as in a game run): answers by themselves a little later, auctions with a
    // bid when fill is true and a failure when false. None: the test raises every event.
    void SetAutoAnswer(std::optional<bool> fill) { autoAnswer_ = fill; }
    const std::vector<std::string>& hosts() const { return hosts_; }
    const std::string& accountId() const { return accountId_; }
    const std::vector<int>& abFlags() const { return abFlags_; }
    int initializeCalls() const { return initCalls_; }
    const std::vector<std::pair<std::string, std::string>>& externalIds() const {
        return externalIds_;
    }
    const std::vector<std::string>& rendererCalls() const { return calls_; }
    const std::vector<std::string>& testDevices() const { return testDevices_; }
    const Banner* banner(const std::string& adUnitId) const;
    const FullScreen& interstitial() const { return inter_; }
    const FullScreen& rewarded() const { return rv_; }
    // What a loaded ad reports: the ad is ready (a test's load event does not make it so).
    void SetReady(bool interstitial, bool ready) { (interstitial ? inter_ : rv_).ready = ready; }

private:
    void Create(FullScreen& f, const std::string& adUnitId);
    void FetchDemand(FullScreen& f);
    void FetchAd(FullScreen& f, FormatEvents& events);
    void Show(FullScreen& f, FormatEvents& events, bool rewarded);
    void Auction(const std::string& adUnitId, double floor);
    static double Floor(const std::map<std::string, ExtraValue>& extras);

    std::vector<std::string> hosts_;
    std::string accountId_;
    std::vector<int> abFlags_;
    int initCalls_ = 0;
    std::vector<std::pair<std::string, std::string>> externalIds_;
    std::vector<std::string> calls_, testDevices_;
    std::map<std::string, Banner> banners_;
    FullScreen inter_, rv_;
    std::optional<bool> autoAnswer_ = true;
};

}  // namespace sdk::headerbidding
