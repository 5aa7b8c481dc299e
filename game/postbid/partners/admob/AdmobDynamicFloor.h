#pragma once
// The AdMob partner with a dynamic price floor: asked by the manager alone (no other partner
// listed) or last (to beat the best partner bid), it requests an AdMob ad whose floor, in US
// cents per thousand impressions, travels as the request extra "rusd". Its format handlers do
// the per-format work; the partner keeps its prices at 0 and answers by holding a ready ad, or
// for banners through the callback it was given.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/postbid/core/PostBidPartner.h"
#include "game/postbid/core/PostBidSDKConfig.h"
#include "game/postbid/core/PostBidSettings.h"
#include "game/postbid/partners/HandlerPartner.h"
#include "game/postbid/partners/admob/IAdHandler.h"
#include "sdk/adpartners/LocalAdMob.h"

namespace QvxSDK::PostBidSDK {

class AdmobDynamicFloor : public HandlerPartner {
public:
    static constexpr const char* kTrackingName = "pb_admob_DF";

    void Init() override;
    std::string GetTrackingName() const override { return kTrackingName; }
    bool CheckCanUsePostBid(AdType adType) const override;

    // The SDK has reported its initialisation with a status.
    static bool SdkReady();
    IAdmobAdHandler* GetAdHandler(AdType adType) const;
    void UpdateKeyAdIndex();
    std::string GetAdPlacement(AdType adType) const;
    // The revenue events of one paid impression.
    void TrackPaidAdEvents(const sdk::admob::AdValue& adValue, const std::string& adUnit,
                           AdType adType,
                           const std::optional<sdk::admob::ResponseInfo>& responseInfo);

    // The settings and identifiers, through the running manager (the built-in ones without it).
    static const PostBidRemoteConfigManager* Settings();
    static const AdmobDynamicFloorSetting& Setting();

    // The floor extra of a request: none = no "rusd"; an empty text = no request at all.
    struct Floor {
        bool request = true;
        std::optional<std::string> rusd;
    };
    // floor is in US dollars per impression (already 0 in test mode); the banner sends "0" for a
    // negative floor.
    static Floor FloorExtra(double floor, bool modifyBid, AdType adType, bool banner);

protected:
    IAdHandler* HandlerOf(AdType adType) const override;

private:
    // A copy of the partner starts without handlers: its Init makes its own, bound to it.
    struct Handlers {
        std::optional<std::map<AdType, std::unique_ptr<IAdmobAdHandler>>> map;
        Handlers() = default;
        Handlers(const Handlers&) {}
        Handlers& operator=(const Handlers&) { return *this; }
    };
    Handlers _adHandlers;
};

}  // namespace QvxSDK::PostBidSDK
