#pragma once
// Fills the post-bid SDK's host slots at ad start-up, before its manager needs them: the remote
// configuration's typed getters, the player's country, gem balance and last ad place, the
// analytics back ends, the main-thread queue and the ads layer's listener hub. The two Adjust
// slots and the remote-configuration report stay empty (AdSDKObject raises the report).
//
// An ad-revenue record for the attribution service goes to its back end as the event
// "ad_revenue" with "ad_network", "mediation_network" (1 to 14, any other value as 13),
// "currency", "revenue" and then the record's own parameters.
#include <string>

#include "game/postbid/core/Parameters.h"
#include "sdk/analytics/AnalyticsTypes.h"

class PostBidSDKListenerInstaller {
public:
    // Once per engine; later calls do nothing.
    static void Install();
    // The SDK's parameter map as the analytics services take it (whole numbers as long,
    // decimals as double).
    static sdk::AnalyticsParams ToAnalyticsParams(const QvxSDK::PostBidSDK::Parameters& parameters);
    // The network type an attribution record carries: 1 to 14 as given, any other value 13.
    static int AttributionNetwork(int mediationNetwork);
};
