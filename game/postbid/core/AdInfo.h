#pragma once
// Ad-info records. A partner ad's identity (BaseAdInfo and one type per partner, whose type picks
// the parameters of its life-cycle events), and the host mediation's records of its own ads: the
// one that competes with the partners carries the ad's revenue, which may be missing, and the
// name of the network that served it.
#include <optional>
#include <string>

#include "game/postbid/core/ReflectionHelper.h"

namespace QvxSDK::PostBidSDK {

class BaseAdInfo : public Reflectable {
public:
    std::optional<std::string> CreativeId;
    std::optional<std::string> AuctionId;
    std::optional<std::string> InstanceId;
    std::optional<std::string> AdFormat;
    std::optional<std::string> AdNetwork;
};

class AdmobAdInfo : public BaseAdInfo {};
class BidMachineAdInfo : public BaseAdInfo {};
class KnorexAdInfo : public BaseAdInfo {};

// The mediation's current ad-info record.
class MediationAdInfo : public Reflectable {
public:
    std::optional<double> Revenue;  // per impression
    std::string AdNetwork;
    std::string AdUnitId;
    std::string AuctionId;
    std::string InstanceId;
};

// The mediation's older impression record, which names its format as its ad unit and may carry
// the creative's id as the member "creativeId".
class MediationImpressionData : public Reflectable {
public:
    std::string auctionId;
    std::string instanceId;
    std::string adUnit;
    std::string adNetwork;
    std::optional<std::string> creativeId;
    const std::vector<MemberInfo>& Members() const override;
};

}  // namespace QvxSDK::PostBidSDK
