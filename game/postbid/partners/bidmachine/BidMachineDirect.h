#pragma once
// The BidMachine partner: runs its own BidMachine auction, outside the mediation, with the
// mediation's revenue as the price floor, tells the manager the winning bid's price per
// impression, and shows its ad when the manager picks it. Three format handlers send the
// requests; their SDK listeners hand every callback to the main thread before anything changes.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/postbid/core/PostBidPartner.h"
#include "game/postbid/core/PostBidSDKConfig.h"
#include "game/postbid/partners/HandlerPartner.h"
#include "sdk/adpartners/LocalBidMachine.h"

namespace QvxSDK::PostBidSDK {

class IBidMachineAdHandler;

class BidMachineDirect : public HandlerPartner {
public:
    static constexpr const char* kTrackingName = "pb_bm_pdb";
    static constexpr const char* kRevenueNetwork = "bm_pdb";

    BidMachineDirect() : HandlerPartner(Partner::BidMachine) {}
    ~BidMachineDirect() override;
    void Init() override;
    std::string GetTrackingName() const override { return kTrackingName; }
    bool CheckCanUsePostBid(AdType adType) const override;

    IBidMachineAdHandler* GetAdHandler(AdType adType) const;
    std::string GetAdPlacement(AdType adType) const;
    // The revenue events of one impression; nothing without an auction result.
    void TrackPaidAdEvents(AdType adsType,
                           const std::optional<sdk::bidmachine::AuctionResult>& auctionResult);

    // The request gate shared by the handlers: false (the format answered -1 at once) when the
    // request may not be sent.
    bool AdmitRequest(AdType adType, double bidValue);
    // The price floor per thousand impressions of an admitted request.
    static double Floor(AdType adType, double bidValue, bool modifyBid);
    static bool TestMode();
    // Tells the manager that the format's request has been answered.
    void AnswerBid(AdType adType) { ReturnBid(adType); }
    static const BidMachineDirectSetting& Setting() { return SdkConfig().bidMachineDirectSetting; }

protected:
    IAdHandler* HandlerOf(AdType adType) const override;

private:
    // A copy of the partner starts without handlers: its Init makes its own, bound to it.
    struct Handlers {
        std::optional<std::map<AdType, std::unique_ptr<IBidMachineAdHandler>>> map;
        Handlers();
        Handlers(const Handlers&);
        Handlers& operator=(const Handlers&) { return *this; }
        ~Handlers();
    };
    Handlers _adHandlers;
};

}  // namespace QvxSDK::PostBidSDK
