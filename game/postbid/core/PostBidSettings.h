#pragma once
// The remote "Postbid" record: per ad format whether post-bid and the partner auction run, which
// partners may bid and how a partner's floor is derived from the mediation's revenue, plus a few
// switches for single partners. PostBidRemoteConfigManager loads it when the host's remote
// configuration is ready and answers every question about it; before the first load it answers
// from the built-in default, in which every format is off.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/postbid/core/PostBidTypes.h"

namespace QvxSDK::PostBidSDK {

class BaseAdTypeSettings {
public:
    virtual ~BaseAdTypeSettings() = default;

    bool enable = false;
    bool use_partners = false;
    float add_value = 0;       // added to a partner's floor, per 1000 impressions
    float multiply_value = 1;  // applied to a partner's floor before add_value
    int32_t rotate_step = 0;   // interstitial only: AdMob loads per ad unit
    std::vector<std::string> partners;

    virtual std::string ToString() const;
    // enable, use_partners and the partner's exact name in `partners`.
    virtual bool IsAdFormatEnabled(Partner partner) const;
    virtual bool IsUsePartner() const { return use_partners; }
    virtual bool IsEnabled() const { return enable; }
    virtual float GetMultiplyValue() const { return multiply_value; }
    virtual float GetAddValue() const { return add_value; }
    virtual int32_t GetRotateStep() const { return rotate_step; }

    bool operator==(const BaseAdTypeSettings& o) const;
};

class RewardedAdSettings : public BaseAdTypeSettings {};
class InterstitialAdSettings : public BaseAdTypeSettings {};
class BannerAdSettings : public BaseAdTypeSettings {};

struct AdditionalSettings {
    bool knorex_use_live_server_host = false;
    int32_t knorex_ab_test = -2;
    bool bid_machine_prevent_zero_bid = false;
    bool keep_last_win_bid = false;

    std::string ToString() const;
    bool operator==(const AdditionalSettings&) const = default;
};

class PostBidAdSettings {
public:
    std::string segment;
    RewardedAdSettings rv;
    InterstitialAdSettings inter;
    BannerAdSettings ban;
    std::optional<AdditionalSettings> additional_settings;
    std::vector<std::string> partners_test_mode;

    // The record of the format (2 ban, 1 inter, 0 rv); none for any other value.
    const BaseAdTypeSettings* Format(AdType adType) const;

    bool IsEnabled(AdType adType) const;
    bool IsUsePartner(AdType adType) const;
    bool IsAdFormatEnabled(AdType adType, Partner partner) const;
    float GetMultiplyValue(AdType adType) const;
    float GetAddValue(AdType adType) const;
    int32_t GetRotateStep(AdType adType) const;
    bool IsTestMode(Partner partner) const;
    bool IsKnorexUseLiveServerHost() const;
    int32_t GetKnorexAbTestFlag() const;  // -1 without additional_settings
    bool IsBidMachinePreventZeroBid() const;
    bool IsKeepLastWinBid() const;

    // Reads the record's JSON text. Keys are the member names, matched exactly; a missing key
    // (or null) keeps its default and unknown keys are ignored. Text that is not such a record
    // (not JSON, another root, a value of the wrong kind, a number out of its type's range)
    // gives none.
    static std::optional<PostBidAdSettings> FromJson(std::string_view text);
    // Indented JSON of every member, additional_settings null when absent.
    std::string ToJson() const;
    // The diagnostics text form.
    std::string ToString() const;

    bool operator==(const PostBidAdSettings& o) const;
};

class PostBidRemoteConfigManager {
public:
    static constexpr const char* POST_BID = "Postbid";

    // Reads "Postbid" through the host's string getter; a record read successfully replaces the
    // one held, anything else keeps it (the built-in default at the first load).
    void FetchData();

    bool IsEnabled(AdType adType) const { return Settings().IsEnabled(adType); }
    bool IsUsePartner(AdType adType) const { return Settings().IsUsePartner(adType); }
    bool IsAdFormatEnabled(AdType adType, Partner partner) const {
        return Settings().IsAdFormatEnabled(adType, partner);
    }
    float GetMultiplyValue(AdType adType) const { return Settings().GetMultiplyValue(adType); }
    float GetAddValue(AdType adType) const { return Settings().GetAddValue(adType); }
    int32_t GetRotateStep(AdType adType) const { return Settings().GetRotateStep(adType); }
    bool IsTestMode(Partner partner) const { return Settings().IsTestMode(partner); }
    bool IsKnorexUseLiveServerHost() const { return Settings().IsKnorexUseLiveServerHost(); }
    int32_t GetKnorexAbTestFlag() const { return Settings().GetKnorexAbTestFlag(); }
    bool IsBidMachinePreventZeroBid() const { return Settings().IsBidMachinePreventZeroBid(); }
    bool IsKeepLastWinBid() const { return Settings().IsKeepLastWinBid(); }

    static PostBidAdSettings GetDefaultConfig();
    // "null setting" while no record is held.
    std::string ToJson() const;
    std::string ToString() const;
    bool HasRecord() const { return _settings.has_value(); }

private:
    // The held record; a query before the first load takes and keeps the built-in default.
    const PostBidAdSettings& Settings() const;
    mutable std::optional<PostBidAdSettings> _settings;
};

}  // namespace QvxSDK::PostBidSDK
