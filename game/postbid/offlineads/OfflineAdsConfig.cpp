#include "game/postbid/offlineads/OfflineAdsConfig.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

using engine::Log;

namespace {

struct Shared {
    std::string json = OfflineAdsRuntimeConfig::DefaultJson;
    OfflineAdsConfig current;
};
Shared& S() { return engine::PerEngine<Shared>(); }

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

bool Defined(int64_t v) { return v >= 0 && v <= 2; }

OfflineAdsConfig::Provider ProviderOf(const nlohmann::json& node) {
    using P = OfflineAdsConfig::Provider;
    if (!node.is_string()) return P::None;
    std::string name = node.get<std::string>();
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "none") return P::None;
    if (lower == "playgap") return P::PlayGap;
    if (lower == "crosspromo") return P::CrossPromo;
    // A string holding the number of a value reads as that value.
    if (!name.empty() && name.size() < 10 &&
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); })) {
        const int64_t v = std::stoll(name);
        if (Defined(v)) return static_cast<P>(v);
    }
    return P::None;
}

}  // namespace

void OfflineAdsConfig::Sanitize() {
    if (!Defined(static_cast<int64_t>(provider))) provider = Provider::None;
    coinInterValue = std::max(coinInterValue, 0);
    starInterValue = std::max(starInterValue, 0);
    dailyInterCap = std::max(dailyInterCap, 0);
}

const std::string& OfflineAdsRuntimeConfig::ConfigJson() { return S().json; }
const OfflineAdsConfig& OfflineAdsRuntimeConfig::Current() { return S().current; }

void OfflineAdsRuntimeConfig::ApplyJson(const std::string& jsonValue) {
    S().json = Blank(jsonValue) ? std::string(DefaultJson) : jsonValue;
    S().current = ParseJson(S().json);
}

void OfflineAdsRuntimeConfig::ApplyNonNegativeInt(const nlohmann::json& node,
                                                  const std::function<void(int32_t)>& setter,
                                                  const std::string& key) {
    if (node.is_number_integer()) {
        const bool negative = node.is_number_unsigned() ? false : node.get<int64_t>() < 0;
        const bool tooLarge = node.is_number_unsigned()
                                  ? node.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)
                                  : node.get<int64_t>() > INT32_MAX;
        if (tooLarge || (negative && node.get<int64_t>() < INT32_MIN))
            throw std::out_of_range(key + " does not fit in 32 bits");
        if (negative) {
            Log::Warning("OfflineAds config: negative ", key, " value. Using default.");
            return;
        }
        setter(static_cast<int32_t>(node.get<int64_t>()));
        return;
    }
    Log::Warning("OfflineAds config: invalid ", key, " value. Using default.");
}

OfflineAdsConfig OfflineAdsRuntimeConfig::ParseJson(const std::string& jsonValue) {
    OfflineAdsConfig config = OfflineAdsConfig::CreateDefault();
    if (Blank(jsonValue)) return config;
    const nlohmann::json root = engine::ParseUntrusted(jsonValue);
    if (root.is_discarded()) {
        Log::Warning("OfflineAds config parse failed. Using defaults. Error: the text is not JSON");
        return OfflineAdsConfig::CreateDefault();
    }
    if (root.is_null()) {
        Log::Warning("OfflineAds config parse failed. Using defaults. Root json is invalid.");
        return OfflineAdsConfig::CreateDefault();
    }
    try {
        if (!root.is_object()) throw std::invalid_argument("the root is not an object");
        if (auto it = root.find("enable"); it != root.end()) {
            if (it->is_boolean())
                config.enable = it->get<bool>();
            else
                Log::Warning("OfflineAds config: invalid enable value. Using default.");
        }
        if (auto it = root.find("provider"); it != root.end()) config.provider = ProviderOf(*it);
        const std::pair<const char*, int32_t OfflineAdsConfig::*> amounts[] = {
            {"coinInterValue", &OfflineAdsConfig::coinInterValue},
            {"starInterValue", &OfflineAdsConfig::starInterValue},
            {"dailyInterCap", &OfflineAdsConfig::dailyInterCap},
        };
        for (const auto& [key, field] : amounts)
            if (auto it = root.find(key); it != root.end())
                ApplyNonNegativeInt(
                    *it, [&config, field = field](int32_t v) { config.*field = v; }, key);
    } catch (const std::exception& e) {
        Log::Warning("OfflineAds config parse failed. Using defaults. Error: ", e.what());
        return OfflineAdsConfig::CreateDefault();
    }
    config.Sanitize();
    return config;
}
