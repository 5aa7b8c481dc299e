#pragma once
// The vocabulary every part of the post-bid SDK shares: ad formats, partners, the monitor's
// states and the network type of an ad-revenue record.
#include <string>

namespace QvxSDK::PostBidSDK {

enum class AdType { Rewarded = 0, Interstitial = 1, Banner = 2 };

// A partner is named in the settings by its member name, spelled exactly ("Admob", ...).
enum class Partner { Admob = 0, BidMachine = 1, Knorex = 2, None = 3 };

enum class BiddingStrategy { Mediation = 0, PostBid = 1 };

enum class Status {
    Idle = 0,
    Loading = 1,
    Loaded = 2,
    Error = 3,
    LoadFail = 4,
    Show = 5,
    Updated = 6,
    Paid = 7
};

// The network type of an ad-revenue record; there is no member 0.
enum class MediationNetwork {
    GoogleAdMob = 1,
    IronSource = 2,
    ApplovinMax = 3,
    Fyber = 4,
    Appodeal = 5,
    Admost = 6,
    Topon = 7,
    Tradplus = 8,
    Yandex = 9,
    ChartBoost = 10,
    // 11: one more mediation platform that nothing here reports.
    ToponPte = 12,
    Custom = 13,
    DirectMonetization = 14,
};

// "Admob", "BidMachine", "Knorex", "None".
const char* PartnerName(Partner partner);
const char* AdTypeName(AdType type);
const char* StatusName(Status status);

// Parameter keys of ad-revenue records.
struct AdRevenueScheme {
    static constexpr const char* COUNTRY = "country";
    static constexpr const char* AD_UNIT = "ad_unit";
    static constexpr const char* AD_TYPE = "ad_type";
    static constexpr const char* PLACEMENT = "placement";
};

struct BuildConfig {
    static constexpr const char* VersionSDK = "1.0.9";
};

}  // namespace QvxSDK::PostBidSDK
