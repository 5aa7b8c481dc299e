#pragma once
// The ad mediation service: one interstitial, one rewarded video and one banner at a time, each
// loaded before it can show. Every answer arrives later, through the listener, and may arrive on
// a thread of the service's own: a listener must hand its work to the main thread.
#include <functional>
#include <memory>
#include <string>

namespace sdk {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

// "banner", "interstitial", "rewarded".
const char* AdFormatName(AdFormat format);

// What the service tells about the ad an event concerns.
struct AdInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;  // the ad container that was loaded
    std::string network;   // the network that filled it
    double revenue = 0;    // what the impression earned, in US dollars
};

// Each slot may be empty. Called on any thread.
struct AdMediationListener {
    std::function<void(const AdInfo&)> onLoaded;
    std::function<void(AdFormat, const std::string& error)> onLoadFailed;
    std::function<void(const AdInfo&)> onOpened;
    std::function<void(AdFormat, const std::string& error)> onShowFailed;
    std::function<void(const AdInfo&)> onRewarded;  // rewarded videos only
    std::function<void(const AdInfo&)> onClosed;
    std::function<void(const AdInfo&)> onRevenuePaid;
};

struct AdMediationOptions {
    bool banner = true;
    bool interstitial = true;
    bool rewarded = true;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // (Re)starts the service with the formats it may serve. A restart drops what was loaded for
    // a format no longer served and hides the banner if banners are off.
    virtual void Init(const AdMediationOptions& options, AdMediationListener listener) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void Load(AdFormat format) = 0;
    // A loaded interstitial or rewarded video is ready to show.
    virtual bool IsReady(AdFormat format) const = 0;
    // Shows the loaded interstitial or rewarded video; the placement names the caller.
    virtual void Show(AdFormat format, const std::string& placement) = 0;
    // The ad container of the format's current (or last) load; empty before any.
    virtual std::string CurrentAdUnitId(AdFormat format) const = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShowing() const = 0;

    static IAdMediation& Current();
    static void Install(std::shared_ptr<IAdMediation> service);
};

}  // namespace sdk
