/*
 * Imitates an ad service with timers in place of real ads. Load and Show change the format's state
 * at once and post their answers through Deferred, and the answers reach the listener through
 * Raise. Init has to come first, since no format is served before it. A load's answer counts only
 * while its generation matches the format's, and a load that failed offline is polled for and sent
 * through Load again. Show's answers carry no generation, so a restart does not stop them.
 */
#include "sdk/ads/LocalAdMediation.h"

#include "engine/web/Network.h"
#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
using Slot = ServiceSlot<IAdMediation, LocalAdMediation>;

// How often a format that failed for want of a network looks for it again.
constexpr double kNetworkPollSeconds = 1.0;

LocalAdMediation& LocalAdMediation::Shared() { return Slot::Shared(); }

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "unknown";
}

std::thread::id LocalAdMediation::lastEventThread() const { return lastEventThread_.load(); }

bool LocalAdMediation::Serves(AdFormat f) const {
    if (!initialized_) return false;
    switch (f) {
        case AdFormat::Banner: return options_.banner;
        case AdFormat::Interstitial: return options_.interstitial;
        case AdFormat::Rewarded: return options_.rewarded;
    }
    return false;
}

AdInfo LocalAdMediation::Info(AdFormat f) const {
    return AdInfo{f, Get(f).adUnitId, "local", revenue_};
}

// The join blocks the caller until the listener returns, so a listener must not wait for the
// calling thread. The id is stored first, so the listener already finds its own thread in
// lastEventThread.
void LocalAdMediation::Raise(std::function<void()> call) {
    std::thread worker([this, call = std::move(call)] {
        lastEventThread_.store(std::this_thread::get_id());
        call();
    });
    worker.join();
}

void LocalAdMediation::Init(const AdMediationOptions& options, AdMediationListener listener) {
    options_ = options;
    // Answers read listener_ when they are raised, so those still pending go to the new listener.
    listener_ = std::move(listener);
    initialized_ = true;
    ++initCount_;
    for (size_t i = 0; i < formats_.size(); ++i) {
        if (!Serves(static_cast<AdFormat>(i))) {
            FormatState& s = formats_[i];
            s.loaded = s.loading = s.awaitingNetwork = false;
            // Makes a load under way stale: one posted with generation 3 finds 4 in Answer and is
            // dropped without a listener call.
            ++s.generation;
        }
    }
    if (!options_.banner) bannerWanted_ = bannerShowing_ = false;
}

void LocalAdMediation::Load(AdFormat format) {
    if (!Serves(format)) return;
    FormatState& s = At(format);
    // One ad per format: a repeated request is ignored and gets no answer of its own.
    if (s.loading || s.loaded || s.showing) return;
    s.loading = true;
    s.awaitingNetwork = false;
    ++s.loads;
    // The counter is shared by the formats: a first interstitial load gives
    // "local-interstitial-1", a rewarded one after it "local-rewarded-2".
    s.adUnitId =
        std::string("local-") + AdFormatName(format) + "-" + std::to_string(++unitCounter_);
    const int generation = ++s.generation;
    // Without a network the request fails at once, as every request sent offline does; one
    // already on its way is answered as it would have been.
    const bool online = !engine::Network::IsOffline();
    Deferred::Post(online ? s.loadDelay : 0,
                   [this, format, generation, online] { Answer(format, generation, online); });
}

void LocalAdMediation::Answer(AdFormat format, int generation, bool online) {
    FormatState& st = At(format);
    if (st.generation != generation) return;
    st.loading = false;
    if (!online || !st.fill) {
        // Only a missing network leads to a retry; after "no fill" the next attempt needs another
        // Load.
        st.awaitingNetwork = !online;
        if (!online) WatchNetwork();
        const std::string error = online ? "no fill" : "network error";
        Raise([this, format, error] {
            if (listener_.onLoadFailed) listener_.onLoadFailed(format, error);
        });
        return;
    }
    st.loaded = true;
    // A HideBanner during the load has cleared the wish, so the banner then stays loaded but
    // hidden.
    if (format == AdFormat::Banner && bannerWanted_) bannerShowing_ = true;
    const AdInfo info = Info(format);
    Raise([this, info] {
        if (listener_.onLoaded) listener_.onLoaded(info);
    });
}

void LocalAdMediation::WatchNetwork() {
    if (watchingNetwork_) return;
    watchingNetwork_ = true;
    Deferred::Post(kNetworkPollSeconds, [this] {
        // Cleared before the work, or the WatchNetwork call at the end would return at once and
        // the polling would stop.
        watchingNetwork_ = false;
        const bool offline = engine::Network::IsOffline();
        bool awaiting = false;
        for (size_t i = 0; i < formats_.size(); ++i) {
            FormatState& s = formats_[i];
            if (!s.awaitingNetwork) continue;
            if (offline) {
                awaiting = true;
                continue;
            }
            s.awaitingNetwork = false;
            Load(static_cast<AdFormat>(i));
        }
        if (awaiting) WatchNetwork();
    });
}

bool LocalAdMediation::IsReady(AdFormat format) const {
    // A banner is never ready here, so Show answers "not ready" for it.
    return format != AdFormat::Banner && Serves(format) && Get(format).loaded;
}

std::string LocalAdMediation::CurrentAdUnitId(AdFormat format) const {
    return Get(format).adUnitId;
}

void LocalAdMediation::Show(AdFormat format, const std::string& placement) {
    FormatState& s = At(format);
    lastPlacement_ = placement;
    const bool ready = IsReady(format) && !s.showing;
    if (!ready || s.showFails) {
        // A failed show uses the ad up, as the real networks do.
        if (ready) s.loaded = false;
        const std::string error = ready ? "show failed" : "not ready";
        Deferred::Post(0, [this, format, error] {
            Raise([this, format, error] {
                if (listener_.onShowFailed) listener_.onShowFailed(format, error);
            });
        });
        return;
    }
    s.loaded = false;
    s.showing = true;
    ++s.shows;
    // Copied now, so the later answers keep this ad's id and revenue whatever changes meanwhile.
    const AdInfo info = Info(format);
    Deferred::Post(0, [this, info] {
        Raise([this, info] {
            if (listener_.onOpened) listener_.onOpened(info);
            if (listener_.onRevenuePaid) listener_.onRevenuePaid(info);
        });
    });
    const bool earned = format == AdFormat::Rewarded && !closedBeforeReward_;
    // An ad on screen always closes, even across a restart of the service.
    Deferred::Post(s.showDuration, [this, format, info, earned] {
        // Cleared before onClosed, so that a Load made in reply is not turned away.
        At(format).showing = false;
        Raise([this, info, earned] {
            if (earned && listener_.onRewarded) listener_.onRewarded(info);
            if (listener_.onClosed) listener_.onClosed(info);
        });
    });
}

void LocalAdMediation::ShowBanner() {
    if (!Serves(AdFormat::Banner)) return;
    // Set before Load, so that Answer shows the banner on arrival, also when a load was already
    // running.
    bannerWanted_ = true;
    if (Get(AdFormat::Banner).loaded) {
        bannerShowing_ = true;
    } else {
        Load(AdFormat::Banner);
    }
}

void LocalAdMediation::HideBanner() {
    bannerWanted_ = false;
    bannerShowing_ = false;
}

}  // namespace sdk
