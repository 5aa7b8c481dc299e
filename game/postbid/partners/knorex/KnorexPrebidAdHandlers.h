#pragma once
// The Knorex partner's format handlers, one family: each owns the client's ad object of its
// format, runs the partner's auction for it (the floor as impression extras, the answer priced
// against the adjusted floor), shows the won ad and turns the client's ad events into the SDK's
// tracking and the host's ad listeners. Interstitial and rewarded share one full-screen handler;
// the rewarded one adds the reward wait after the close. Main thread only: the partner moves the
// client's events here.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/postbid/core/AdInfo.h"
#include "game/postbid/partners/admob/IAdHandler.h"
#include "game/postbid/partners/knorex/KnorexPrebid.h"
#include "sdk/adpartners/LocalHeaderBidding.h"

namespace QvxSDK::PostBidSDK {

namespace hb = sdk::headerbidding;

class IKnorexPrebidAdHandler : public IAdHandler {
public:
    IKnorexPrebidAdHandler(KnorexPrebid* owner, std::string adUnitId)
        : knorexPrebid(owner), adUnitId_(std::move(adUnitId)) {}
    const std::string& AdUnitId() const { return adUnitId_; }
    bool AdCreated = false;
    bool AdLoaded = false;
    KnorexPrebid* knorexPrebid;
    std::optional<hb::AuctionResult> AuctionResult;
    virtual void DestroyAd() {}
    // Subscribes to the client's events of the format (once; the partner unsubscribes).
    virtual void RegisterEvents() = 0;
    void UnregisterEvents();

    // The auction of one request; only the bid value is used.
    void RequestAds(PostBidPartner::BannerCallback callback, double bidValue, bool modifyBid,
                    const std::string& partner) override;
    // The routed auction answers.
    void OnRequestSuccess(const hb::AuctionResult& result);
    void OnRequestFailed();
    // The tracking record of the ad on screen (from the ad info it was displayed with).
    KnorexAdInfo TrackingRecord() const;
    std::optional<hb::AdInfo> shownInfo;

protected:
    virtual AdType Type() const = 0;
    virtual void CreateAd() = 0;
    virtual void SetExtra(const std::string& key, hb::ExtraValue value) = 0;
    virtual void RunAuction() = 0;
    // After a priced answer (whatever its price).
    virtual void AfterAnswer() {}

    std::vector<std::function<void()>> unsubscribe_;

private:
    std::string adUnitId_;
};

class KnorexPrebidBannerAdHandler : public IKnorexPrebidAdHandler {
public:
    explicit KnorexPrebidBannerAdHandler(KnorexPrebid* owner)
        : IKnorexPrebidAdHandler(owner, KnorexPrebid::Setting().AndroidBannerAdUnitId) {}
    bool ShowAds(PostBidPartner::ShowCallback, const std::string&) override { return false; }
    bool IsAvailable() const override { return true; }
    void DestroyAd() override;
    void RegisterEvents() override;
    void OnBannerRequestSuccess(const hb::AuctionResult& r) { OnRequestSuccess(r); }
    void OnBannerRequestFailed() { OnRequestFailed(); }
    bool ShowBannerAds() override;
    bool HideBannerAds() override;

protected:
    AdType Type() const override { return AdType::Banner; }
    void CreateAd() override;
    void SetExtra(const std::string& key, hb::ExtraValue value) override;
    void RunAuction() override;
};

class KnorexPrebidFullScreenAdHandler : public IKnorexPrebidAdHandler {
public:
    KnorexPrebidFullScreenAdHandler(KnorexPrebid* owner, AdType type);
    bool ShowAds(PostBidPartner::ShowCallback callback, const std::string& reason) override;
    bool IsAvailable() const override;
    void RegisterEvents() override;

protected:
    AdType Type() const override { return type_; }
    void CreateAd() override;
    void SetExtra(const std::string& key, hb::ExtraValue value) override;
    void RunAuction() override;
    void AfterAnswer() override;
    virtual void BeforeShow() {}
    virtual void OnClosed() = 0;
    // Each show is answered once; the callback is then dropped.
    void Answer(bool result);

    PostBidPartner::ShowCallback endCallback_;

private:
    AdType type_;
};

class KnorexPrebidInterstitialAdHandler : public KnorexPrebidFullScreenAdHandler {
public:
    explicit KnorexPrebidInterstitialAdHandler(KnorexPrebid* owner)
        : KnorexPrebidFullScreenAdHandler(owner, AdType::Interstitial) {}
    void OnInterRequestSuccess(const hb::AuctionResult& r) { OnRequestSuccess(r); }
    void OnInterstitialRequestFailed() { OnRequestFailed(); }

protected:
    void OnClosed() override;
};

class KnorexPrebidRewardedAdHandler : public KnorexPrebidFullScreenAdHandler {
public:
    static constexpr float kRewardWaitSeconds = 2.0f;
    explicit KnorexPrebidRewardedAdHandler(KnorexPrebid* owner)
        : KnorexPrebidFullScreenAdHandler(owner, AdType::Rewarded) {}
    void OnRvRequestSuccess(const hb::AuctionResult& r) { OnRequestSuccess(r); }
    void OnRewardedRequestFailed() { OnRequestFailed(); }
    void RegisterEvents() override;
    void CheckForReward();
    void AwardRewardToUser();
    bool haveRewarded = false;

protected:
    void BeforeShow() override { haveRewarded = false; }
    void OnClosed() override;

private:
    engine::Routine WaitForReward();
};

}  // namespace QvxSDK::PostBidSDK
