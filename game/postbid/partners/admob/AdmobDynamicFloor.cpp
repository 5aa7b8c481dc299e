/*
 * Starts the AdMob SDK, builds one handler per ad format, and gives those handlers their settings,
 * floor text and revenue reporting. Init must run first: until then GetAdHandler returns null, and
 * until the SDK has reported a status CheckCanUsePostBid refuses every format. FloorExtra turns a
 * dollar floor into the text of the request extra, and TrackPaidAdEvents sends one paid impression
 * on to Firebase, AppsFlyer and Adjust. The readiness flag is shared state outside the partner,
 * while the handlers belong to one partner object.
 */
#include "game/postbid/partners/admob/AdmobDynamicFloor.h"

#include <cmath>

#include "engine/core/PerEngine.h"
#include "game/postbid/core/EventLogger.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/PostBidManager.h"
#include "game/postbid/partners/admob/AdmobAdHandlers.h"

namespace QvxSDK::PostBidSDK {

namespace {
// Unset until the SDK reports its initialisation; shared by every instance.
struct SdkState {
    // Holds true or nothing: a null status clears it again, so SdkReady gives false both before
    // the report and after a failed one.
    std::optional<bool> isInitialized;
};
std::optional<bool>& IsInitialized() { return engine::PerEngine<SdkState>().isInitialized; }

// These names are sent as the "precision" parameter of the revenue events, so renaming one changes
// the reported data.
const char* PrecisionName(sdk::admob::PrecisionType p) {
    switch (p) {
        case sdk::admob::PrecisionType::Estimated: return "Estimated";
        case sdk::admob::PrecisionType::PublisherProvided: return "PublisherProvided";
        case sdk::admob::PrecisionType::Precise: return "Precise";
        default: return "Unknown";
    }
}
}  // namespace

const PostBidRemoteConfigManager* AdmobDynamicFloor::Settings() {
    auto* manager = PostBidManager::I();
    // Callers must handle null: CheckCanUsePostBid then refuses, and FloorExtra falls back to a
    // multiplier of 1 and an addition of 0.
    return manager ? &manager->RemoteConfig() : nullptr;
}

const AdmobDynamicFloorSetting& AdmobDynamicFloor::Setting() {
    if (auto* manager = PostBidManager::I()) return manager->Config().admobDynamicFloorSetting;
    // Static because a reference is returned: the built-in settings are made on the first call
    // without a manager and stay valid afterwards.
    static const PostBidSDKConfig builtIn = PostBidSDKConfig::BuiltIn();
    return builtIn.admobDynamicFloorSetting;
}

bool AdmobDynamicFloor::SdkReady() { return IsInitialized().value_or(false); }

void AdmobDynamicFloor::Init() {
    auto& sdk = sdk::admob::LocalAdMob::Shared();
    sdk.SetIOSAppPauseOnBackground(true);
    // The handlers carry no locks, so this is set before the SDK starts and before an ad can raise
    // an event.
    sdk.SetRaiseAdEventsOnMainThread(true);
    sdk.Initialize([](const sdk::admob::InitializationStatus* status) {
        if (status)
            IsInitialized() = true;
        else
            IsInitialized().reset();
    });
    if (const auto* s = Settings(); s && s->IsTestMode(Partner::Admob))
        sdk.SetTestDeviceIds(Setting().TestDeviceIds);
    // A second Init keeps the existing handlers and whatever ads they hold. A copied partner
    // arrives here with an empty map, because each handler points at the partner that built it.
    if (!_adHandlers.map) {
        auto& map = _adHandlers.map.emplace();
        map[AdType::Banner] = std::make_unique<AdmobBannerAdHandler>(this);
        map[AdType::Interstitial] = std::make_unique<AdmobInterstitialAdHandler>(this);
        map[AdType::Rewarded] = std::make_unique<AdmobRewardedAdHandler>(this);
    }
    UpdateKeyAdIndex();
}

bool AdmobDynamicFloor::CheckCanUsePostBid(AdType adType) const {
    const auto* s = Settings();
    return s && s->IsAdFormatEnabled(adType, Partner::Admob) && SdkReady();
}

IAdmobAdHandler* AdmobDynamicFloor::GetAdHandler(AdType adType) const {
    if (!_adHandlers.map) return nullptr;
    auto it = _adHandlers.map->find(adType);
    return it == _adHandlers.map->end() ? nullptr : it->second.get();
}

IAdHandler* AdmobDynamicFloor::HandlerOf(AdType adType) const { return GetAdHandler(adType); }

void AdmobDynamicFloor::UpdateKeyAdIndex() {
    if (!_adHandlers.map) return;
    for (auto& [type, handler] : *_adHandlers.map) handler->UpdateKeyAdIndex();
}

// Reads the reason stored by the format's last show, so after a new show the earlier placement is
// gone. Empty for banners and before Init.
std::string AdmobDynamicFloor::GetAdPlacement(AdType adType) const {
    if (adType == AdType::Banner) return "";
    auto* h = GetAdHandler(adType);
    return h ? h->LocationShowAd : "";
}

// Converts dollars per impression to whole cents per thousand: 0.002 becomes 2 dollars, then 200
// cents, so "200". With modifyBid, a multiplier of 1.1 and an addition of 0.5 the result is (2 *
// 1.1 + 0.5) * 100, so "270". The addition is therefore in dollars per thousand impressions.
AdmobDynamicFloor::Floor AdmobDynamicFloor::FloorExtra(double floor, bool modifyBid, AdType adType,
                                                       bool banner) {
    // Handled before the arithmetic, so the multiplier and addition never apply to a negative or
    // zero floor.
    if (floor < 0) return banner ? Floor{true, "0"} : Floor{true, std::nullopt};
    if (floor == 0) return Floor{true, "0"};
    const double cpm = floor * 1000;
    double cents = cpm * 100;
    if (modifyBid) {
        const auto* s = Settings();
        const double multiply = s ? s->GetMultiplyValue(adType) : 1.0;
        const double add = s ? s->GetAddValue(adType) : 0.0;
        cents = (cpm * multiply + add) * 100;
    }
    // Narrowed to single precision before rounding, halves to the even neighbour.
    const float narrowed = static_cast<float>(cents);
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const float rounded = std::nearbyint(narrowed);
    // A positive floor that rounds below one cent, such as 0.000004 dollars (0.4 cents), cancels
    // the request instead of going out as "0". The negated test also catches NaN.
    if (!(rounded >= 1)) return Floor{false, std::nullopt};
    return Floor{true, std::to_string(static_cast<long long>(rounded))};
}

void AdmobDynamicFloor::TrackPaidAdEvents(
    const sdk::admob::AdValue& adValue, const std::string& adUnit, AdType adType,
    const std::optional<sdk::admob::ResponseInfo>& responseInfo) {
    // Micros are millionths of a currency unit: 2500 becomes 0.0025.
    const float value = static_cast<float>(adValue.micros) / 1000000.0f;
    const std::string format = GetFormatPaidAdsName(adType);
    const std::string adapter = responseInfo ? responseInfo->adapterClassName : "";

    Parameters p;
    p.Set("mediation_type", std::string(kTrackingName));
    p.Set("ad_format", format);
    p.Set("precision", std::string(PrecisionName(adValue.precision)));
    p.Set("valuemicros", adValue.micros);
    p.Set("ad_network", adapter);
    p.Set("value", value);
    p.Set("currency", adValue.currencyCode);
    // Banners get no "location", since GetAdPlacement has none for them.
    if (adType == AdType::Rewarded || adType == AdType::Interstitial)
        p.Set("location", GetAdPlacement(adType));
    AddPostBidValue(adType, p);
    EventLogger::TrackEvent("ad_revenue_sdk", p, {EventLoggerType::Firebase});
    EventLogger::TrackEvent("ad_revenue_addition_2", p, {EventLoggerType::Firebase});

    Parameters impression;
    impression.Set("ad_platform", std::string(kTrackingName));
    impression.Set("ad_source", adapter);
    impression.Set("ad_unit_name", adUnit);
    impression.Set("ad_format", format);
    impression.Set("currency", adValue.currencyCode);
    impression.Set("value", value);
    EventLogger::TrackEvent("ad_impression", impression, {EventLoggerType::Firebase});

    StringParameters attribution;
    attribution.Set(AdRevenueScheme::AD_UNIT, adUnit);
    attribution.Set(AdRevenueScheme::AD_TYPE, format);
    AddCountryCode(attribution);
    attribution.Set("af_quantity", "1");
    EventLogger::TrackEventDUD360Appsflyer(attribution, static_cast<double>(value), adapter,
                                           adValue.currencyCode, MediationNetwork::GoogleAdMob);
    EventLogger::TrackEventAdRevenueAdjust(value, kTrackingName, "USD", format, adUnit);
}

}  // namespace QvxSDK::PostBidSDK
