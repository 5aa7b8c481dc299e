#pragma once
// The remote value "OfflineAds": whether ads are shown in place of the mediation's when the
// device is offline, from which provider, what each claimed reward grants and how many
// offline-network ads a local day may show. The remote-configuration manager applies the text
// after every fetch; readers take Current() as a whole (it is replaced, never changed in place).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Json.h"

struct OfflineAdsConfig {
    enum class Provider : int32_t { None = 0, PlayGap = 1, CrossPromo = 2 };

    bool enable = false;
    Provider provider = Provider::None;
    int32_t coinInterValue = 25;
    int32_t starInterValue = 120;
    // 0 or less: no cap.
    int32_t dailyInterCap = 10;

    static OfflineAdsConfig CreateDefault() { return {}; }
    bool IsEnabled() const { return enable && provider != Provider::None; }
    bool IsEnabled(Provider target) const { return enable && provider == target; }
    // An undefined provider becomes None; negative amounts and cap become 0.
    void Sanitize();
};

class OfflineAdsRuntimeConfig {
public:
    static constexpr const char* RemoteConfigKey = "OfflineAds";
    static constexpr const char* DefaultJson =
        R"({"enable":false,"provider":"None","coinInterValue":25,"starInterValue":120,"dailyInterCap":10})";

    // Keeps the text (the default text when it is empty or blank) and parses it into Current.
    static void ApplyJson(const std::string& jsonValue);
    // Never fails: defaults for what cannot be read, with a warning in the development log.
    static OfflineAdsConfig ParseJson(const std::string& jsonValue);

    static const std::string& ConfigJson();
    static const OfflineAdsConfig& Current();

private:
    static void ApplyNonNegativeInt(const nlohmann::json& node,
                                    const std::function<void(int32_t)>& setter,
                                    const std::string& key);
};
