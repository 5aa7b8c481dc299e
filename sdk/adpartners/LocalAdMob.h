#pragma once
// Local stand-in for the AdMob SDK as the dynamic-floor partner uses it: initialisation with a
// completion, test devices, the main-thread-events flag, interstitial and rewarded loads by ad
// unit with text extras, full-screen ad objects with their events, and banner views. Loads
// resolve a little later by themselves (auto-fill), or stay pending until a test resolves them
// (an ad or an error). Events are raised on the main thread, as the
// partner asks the SDK to do. One state per engine.
//
// Banner views do not load by themselves: a test raises their events.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk::admob {

struct InitializationStatus {};
struct AdError {
    std::optional<std::string> message;
};
enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
struct AdValue {
    int64_t micros = 0;
    std::string currencyCode;
    PrecisionType precision = PrecisionType::Unknown;
};
struct ResponseInfo {
    std::string adapterClassName;
};
struct AdRequest {
    std::map<std::string, std::string> extras;
};

enum class AdKind { Interstitial, Rewarded };

// A loaded interstitial or rewarded ad.
class FullScreenAd {
public:
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    AdRequest request;
    std::optional<ResponseInfo> responseInfo;

    std::function<void()> onClosed, onOpened, onClicked, onImpression;
    std::function<void(const AdError&)> onShowFailed;
    std::function<void(const AdValue&)> onPaid;

    bool CanShowAd() const { return !destroyed_ && !shown_; }
    void Show() {
        shown_ = true;
        ++shows_;
    }
    // Rewarded: the callback is called when the SDK grants the reward.
    void Show(std::function<void()> onReward) {
        Show();
        onReward_ = std::move(onReward);
    }
    void Destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }
    int shows() const { return shows_; }
    // What the test makes the SDK report.
    void GrantReward() {
        if (onReward_) onReward_();
    }

private:
    bool destroyed_ = false;
    bool shown_ = false;
    int shows_ = 0;
    std::function<void()> onReward_;
};

class BannerView {
public:
    std::string unitId;
    int width = 0, height = 0;
    bool bottom = false;
    std::optional<ResponseInfo> responseInfo;

    std::function<void()> onLoaded, onImpression, onClicked, onOpened, onClosed;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void(const AdValue&)> onPaid;

    void LoadAd(const AdRequest& r) {
        lastRequest = r;
        ++loads;
    }
    void Show() { visible = true; }
    void Hide() { visible = false; }
    void Destroy() { destroyed = true; }

    AdRequest lastRequest;
    int loads = 0;
    bool visible = true;  // a new view shows itself, as the SDK's do
    bool destroyed = false;
};

class LocalAdMob {
public:
    using LoadDone = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
    struct PendingLoad {
        AdKind kind;
        std::string unitId;
        AdRequest request;
        LoadDone done;
    };

    static LocalAdMob& Shared();

    void Initialize(std::function<void(const InitializationStatus*)> done);
    void SetTestDeviceIds(std::vector<std::string> ids) { testDeviceIds_ = std::move(ids); }
    void SetRaiseAdEventsOnMainThread(bool on) { mainThreadEvents_ = on; }
    void SetIOSAppPauseOnBackground(bool on) { iosPause_ = on; }
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadDone done);
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadDone done);
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, int width, int height,
                                             bool bottom);

    // ---- the test's side ----
    // Completes the initialisation with a status, or with none.
    void CompleteInitialization(bool withStatus);
    // Resolves the oldest pending load with an ad (returned) or an error.
    std::shared_ptr<FullScreenAd> ResolveLoad(const std::string& adapter = "AdMobAdapter");
    void FailLoad(std::optional<std::string> message);
    // Initialisation and loads answer by themselves a little later (an ad, or an error when
    // fill is false); on by default, as in a game run. Off (none): the test answers each.
    void SetAutoFill(std::optional<bool> fill) { autoFill_ = fill; }

    const std::vector<PendingLoad>& pending() const { return pending_; }
    const std::vector<PendingLoad>& history() const { return history_; }
    const std::vector<std::string>& testDeviceIds() const { return testDeviceIds_; }
    bool mainThreadEvents() const { return mainThreadEvents_; }
    int initializeCalls() const { return initCalls_; }
    const std::vector<std::shared_ptr<BannerView>>& banners() const { return banners_; }

private:
    void Load(AdKind kind, const std::string& unitId, const AdRequest& request, LoadDone done);

    std::function<void(const InitializationStatus*)> initDone_;
    std::vector<std::string> testDeviceIds_;
    bool mainThreadEvents_ = false;
    bool iosPause_ = false;
    int initCalls_ = 0;
    std::optional<bool> autoFill_ = true;
    std::vector<PendingLoad> pending_, history_;
    std::vector<std::shared_ptr<BannerView>> banners_;
};

}  // namespace sdk::admob
