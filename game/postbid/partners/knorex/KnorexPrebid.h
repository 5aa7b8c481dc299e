#pragma once
// The Knorex partner: buys through Knorex's OpenRTB 2 auction server by way of the header-
// bidding client on the device. Asked to beat the mediation's revenue for a format, its handler
// runs one auction with that revenue as the floor and turns the answer into the partner's price;
// when the manager picks it, the handler shows the ad the client has loaded. Every client event
// is moved to the main thread before a handler sees it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/postbid/core/PostBidPartner.h"
#include "game/postbid/core/PostBidSDKConfig.h"
#include "game/postbid/partners/HandlerPartner.h"
#include "sdk/adpartners/LocalHeaderBidding.h"

namespace QvxSDK::PostBidSDK {

class IKnorexPrebidAdHandler;

class KnorexPrebid : public HandlerPartner {
public:
    static constexpr const char* kTrackingName = "pb_knx_prebid";
    static constexpr const char* kRevenueNetwork = "knx_prebid";
    // The source name the UID2 framework gives its tokens.
    static constexpr const char* kUID2SourceDomain = "uidapi.com";
    // Registered with the renderers while Knorex runs in test mode.
    static constexpr const char* kTestDeviceId = "3f6c2a9e-1b7d-4e58-9a0c-5d2e8f41b6a7";

    KnorexPrebid() : HandlerPartner(Partner::Knorex) {}
    ~KnorexPrebid() override;
    void Init() override;
    void OnDestroy() override;
    std::string GetTrackingName() const override { return kTrackingName; }
    bool CheckCanUsePostBid(AdType adType) const override;
    void SetUID2(const std::string& token) override;

    IKnorexPrebidAdHandler* GetAdHandler(AdType adType) const;
    std::string GetAdPlacement(AdType adType) const;
    // The revenue events of a displayed ad; nothing without ad info.
    void TrackPaidAdEvents(AdType adType, const std::optional<sdk::headerbidding::AdInfo>& adInfo);

    static bool TestMode();
    static const KnorexPrebidSetting& Setting() { return SdkConfig().knorexPrebidSetting; }
    // Tells the manager that the format's request has been answered.
    void AnswerBid(AdType adType) { ReturnBid(adType); }
    bool initialized() const { return _isInitialized; }
    bool initializing() const { return _isInitializing; }

protected:
    IAdHandler* HandlerOf(AdType adType) const override;

private:
    void HandServerHost() const;
    void OnStarted();
    void Route(const std::string& adUnitId,
               const std::optional<sdk::headerbidding::AuctionResult>& result);

    struct Handlers {
        std::optional<std::map<AdType, std::unique_ptr<IKnorexPrebidAdHandler>>> map;
        Handlers();
        Handlers(const Handlers&);
        Handlers& operator=(const Handlers&) { return *this; }
        ~Handlers();
    };
    Handlers _adHandlers;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _subscribed = false;
    std::vector<int> _tokens;  // start-up, success, failure
};

}  // namespace QvxSDK::PostBidSDK
