#pragma once
// The local mediation service. Loads and shows take chosen delays (real seconds, on the main
// loop); each answer is then raised on a worker thread of its own, as the platform SDKs do, and
// that thread is joined before the main loop goes on, so a test knows the answer has been
// handed over once the frame that raised it has ended. Per format a test chooses whether there
// is fill, whether a show fails, how long an ad stays on screen and whether a rewarded video is
// closed before its reward.
// While engine::Network is offline a load fails as a network error on the next frame, whatever
// the fill; a format whose load failed so is loaded again by itself once the network is back.
#include <array>
#include <atomic>
#include <thread>

#include "sdk/ads/IAdMediation.h"

namespace sdk {

class LocalAdMediation : public IAdMediation {
public:
    static LocalAdMediation& Shared();

    void Init(const AdMediationOptions& options, AdMediationListener listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(AdFormat format) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format, const std::string& placement) override;
    std::string CurrentAdUnitId(AdFormat format) const override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShowing() const override { return bannerShowing_; }

    // Behaviour. Defaults: fill, loads in 0.5 s, shows succeed, ads stay 1 s, reward earned.
    void SetFill(AdFormat format, bool fill) { At(format).fill = fill; }
    void SetLoadDelay(AdFormat format, double seconds) { At(format).loadDelay = seconds; }
    void SetShowFails(AdFormat format, bool fails) { At(format).showFails = fails; }
    void SetShowDuration(AdFormat format, double seconds) { At(format).showDuration = seconds; }
    void SetClosedBeforeReward(bool closedEarly) { closedBeforeReward_ = closedEarly; }
    void SetRevenue(double revenue) { revenue_ = revenue; }

    // What happened.
    const AdMediationOptions& options() const { return options_; }
    int initCount() const { return initCount_; }
    int loadCount(AdFormat format) const { return Get(format).loads; }
    int showCount(AdFormat format) const { return Get(format).shows; }
    bool isShowing(AdFormat format) const { return Get(format).showing; }
    const std::string& lastPlacement() const { return lastPlacement_; }
    // The thread the last answer was raised on (never the main thread once one was raised).
    std::thread::id lastEventThread() const;

private:
    struct FormatState {
        bool fill = true;
        double loadDelay = 0.5;
        bool showFails = false;
        double showDuration = 1.0;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        bool awaitingNetwork = false;  // the last load failed for want of a network
        int loads = 0;
        int shows = 0;
        int generation = 0;  // a restart or a new load makes older answers stale
        std::string adUnitId;
    };
    FormatState& At(AdFormat f) { return formats_[static_cast<size_t>(f)]; }
    const FormatState& Get(AdFormat f) const { return formats_[static_cast<size_t>(f)]; }
    bool Serves(AdFormat f) const;
    AdInfo Info(AdFormat f) const;
    // Runs the listener call on a worker thread and waits for it.
    void Raise(std::function<void()> call);
    void Answer(AdFormat format, int generation, bool online);
    // Polls for the network's return while a format awaits it, then loads those formats again.
    void WatchNetwork();

    AdMediationOptions options_;
    AdMediationListener listener_;
    std::array<FormatState, 3> formats_{};
    bool initialized_ = false;
    bool bannerWanted_ = false;
    bool bannerShowing_ = false;
    bool closedBeforeReward_ = false;
    bool watchingNetwork_ = false;
    double revenue_ = 0.01;
    int initCount_ = 0;
    int unitCounter_ = 0;
    std::string lastPlacement_;
    std::atomic<std::thread::id> lastEventThread_{};
};

}  // namespace sdk
