#include "game/shop/OfferContents.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/ui/Text.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

using engine::Log;

namespace OfferContentsConfig {

const char* const Audience::DefaultValue =
    R"({"Audiences":[{"AudienceType":"NonPurchaser",)"
    R"("Default":["starter","master","coinfree","packcoin2","packcoin3"],)"
    R"("More":["eventoffer","weeklyoffer","starter","master","super","mega","giant","legendary",)"
    R"("noadspecial","coinfree","coinfreevideo","packcoin1","packcoin2","packcoin3","packcoin4",)"
    R"("packcoin5","packcoin6"]}]})";

namespace {

struct State {
    std::string RawConfig;
    std::string RawConfigBundleLocation;
    bool IsInitialized = false;
    std::optional<ProductValueList> productValueList;
    std::optional<PackageLocation> packageLocation;
};
State& S() { return engine::PerEngine<State>(); }

std::vector<std::string> Strings(const engine::JsonValue& v) {
    std::vector<std::string> out;
    if (!v.is_array()) return out;
    for (const auto& s : v)
        if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

std::optional<PackageLocation> ParsePackageLocation(const std::string& text, std::string* error) {
    auto doc = engine::ParseUntrusted<engine::JsonValue>(text);
    if (!doc.is_object()) {
        *error = "not a JSON object";
        return std::nullopt;
    }
    PackageLocation out;
    if (doc.contains("Audiences") && doc["Audiences"].is_array()) {
        for (const auto& a : doc["Audiences"]) {
            if (!a.is_object()) continue;
            Audience audience;
            if (a.contains("AudienceType") && a["AudienceType"].is_string())
                audience.AudienceType = a["AudienceType"].get<std::string>();
            if (a.contains("Default")) audience.Default = Strings(a["Default"]);
            if (a.contains("More")) audience.More = Strings(a["More"]);
            out.Audiences.push_back(std::move(audience));
        }
    }
    return out;
}

std::optional<ProductValueList> ParseProductValues(const std::string& text, std::string* error) {
    auto doc = engine::ParseUntrusted<engine::JsonValue>(text);
    if (!doc.is_object()) {
        *error = "not a JSON object";
        return std::nullopt;
    }
    ProductValueList out;
    if (!doc.contains("ProductValues") || !doc["ProductValues"].is_array()) return out;
    for (const auto& p : doc["ProductValues"]) {
        if (!p.is_object()) continue;
        ProductValue value;
        if (p.contains("ProductId") && p["ProductId"].is_string())
            value.ProductId = p["ProductId"].get<std::string>();
        if (p.contains("RewardList") && p["RewardList"].is_object() &&
            p["RewardList"].contains("Rewards") && p["RewardList"]["Rewards"].is_array()) {
            for (const auto& r : p["RewardList"]["Rewards"]) {
                if (!r.is_object()) continue;
                RewardData line;
                if (r.contains("RewardName") && r["RewardName"].is_string())
                    line.RewardName = r["RewardName"].get<std::string>();
                if (r.contains("Quantity") && r["Quantity"].is_number_integer()) {
                    const auto q = r["Quantity"].get<int64_t>();
                    if (q < INT32_MIN || q > INT32_MAX) {
                        *error = "a quantity is beyond 32 bits";
                        return std::nullopt;
                    }
                    line.Quantity = static_cast<int>(q);
                }
                if (r.contains("DoubleCollect") && r["DoubleCollect"].is_boolean())
                    line.DoubleCollect = r["DoubleCollect"].get<bool>();
                value.Rewards.Rewards.push_back(std::move(line));
            }
        }
        out.ProductValues.push_back(std::move(value));
    }
    return out;
}

std::string RemoteText(const char* key) {
    if (!FirebaseRemoteConfigMgr::isFinish) return "";
    return FirebaseRemoteConfigMgr::GetStringValue(key, "");
}

// Coins first (when any), then one line per booster in the shop's order, all alike.
RewardList BuiltIn(int coins, int boosters) {
    RewardList list;
    if (coins > 0) list.Rewards.push_back({"C", coins, false});
    if (boosters > 0)
        for (const char* key : {"H", "F", "B", "R", "T", "E"})
            list.Rewards.push_back({key, boosters, false});
    return list;
}

}  // namespace

std::string RewardData::ToString() const {
    return RewardName + "," + std::to_string(Quantity) + ", " + (DoubleCollect ? "True" : "False");
}

const ProductValue* ProductValueList::GetProductValue(const std::string& key) const {
    for (const ProductValue& p : ProductValues)
        if (p.ProductId == key) return &p;
    return nullptr;
}

std::string PackageLocation::GetPackageName(const std::string& configName) {
    static const std::map<std::string, std::string> names = {
        {"starter", "Beginner"},
        {"master", "Master"},
        {"super", "Super"},
        {"mega", "Mega"},
        {"giant", "Giant"},
        {"legendary", "Legend"},
        {"noadspecial", "RemoveAdsOffer"},
        {"noad", "RemoveAds"},
        {"packcoin1", "Pack 1"},
        {"packcoin2", "Pack 2"},
        {"packcoin3", "Pack 3"},
        {"packcoin4", "Pack 4"},
        {"packcoin5", "Pack 5"},
        {"packcoin6", "Pack 6"},
        {"coinfree", "FreePack"},
        {"coinfreevideo", "VideoAds"},
        {"eventoffer", "EventOffer"},
        {"weeklyoffer", "WeeklyChallenge"},
    };
    auto it = names.find(configName);
    return it == names.end() ? std::string() : it->second;
}

int Constant::SHOP_GET_FREE_COIN() { return FirebaseRemoteConfigMgr::ShopGetFreeCoin; }
int Constant::CONTINUE_GET_FREE_COIN() { return FirebaseRemoteConfigMgr::ContinueGetFreeCoin; }

void OfferContentsRemoteConfigManager::FetchConfig() {
    State& s = S();
    const std::string order = RemoteText("BundleLocation");
    Log::Info("BundleLocation: ", order);
    if (!order.empty() && order != s.RawConfigBundleLocation) {
        s.RawConfigBundleLocation = order;
        std::string error;
        s.packageLocation = ParsePackageLocation(order, &error);
        if (!s.packageLocation) Log::Error("BundleLocation: ", error);
    }
    if (!s.packageLocation) {
        Log::Info("Bundle location load default value");
        std::string error;
        s.packageLocation = ParsePackageLocation(Audience::DefaultValue, &error);
    }

    const std::string contents = RemoteText("InAppPurchaseValues");
    if (contents.empty()) {
        s.IsInitialized = false;
        return;
    }
    if (contents == s.RawConfig) return;
    s.RawConfig = contents;
    std::string error;
    s.productValueList = ParseProductValues(contents, &error);
    s.IsInitialized = s.productValueList.has_value();
    if (!s.IsInitialized) Log::Error("InAppPurchaseValues: ", error);
}

const Audience* OfferContentsRemoteConfigManager::GetAudience() {
    const auto& location = S().packageLocation;
    if (!location) return nullptr;
    for (const Audience& a : location->Audiences)
        if (a.AudienceType == "NonPurchaser") return &a;
    return nullptr;
}

std::optional<RewardList> OfferContentsRemoteConfigManager::GetRewardListByKey(
    const std::string& key) {
    const State& s = S();
    if (!s.IsInitialized || !s.productValueList) return std::nullopt;
    const ProductValue* value = s.productValueList->GetProductValue(key);
    if (!value) return std::nullopt;
    return value->Rewards;
}

std::optional<std::pair<bool, RewardList>> OfferContentsRemoteConfigManager::GetRewardList(
    const std::string& key) {
    auto list = GetRewardListByKey(key);
    if (!list || list->Rewards.empty()) return std::nullopt;
    return std::make_pair(true, std::move(*list));
}

bool OfferContentsRemoteConfigManager::IsInitialized() { return S().IsInitialized; }
const std::optional<PackageLocation>& OfferContentsRemoteConfigManager::packageLocation() {
    return S().packageLocation;
}

std::optional<RewardList> OfferContentsValueManager::GetDefaultRewardValue(const std::string& key) {
    using C = Constant;
    static const std::map<std::string, std::pair<int, int>> bundles = {
        {"Beginner", {C::BEGINNER_COIN, C::BEGINNER_BOOSTER}},
        {"Master", {C::MASTER_COIN, C::MASTER_BOOSTER}},
        {"Super", {C::SUPER_COIN, C::SUPER_BOOSTER}},
        {"Mega", {C::MEGA_COIN, C::MEGA_BOOSTER}},
        {"Giant", {C::GIANT_COIN, C::GIANT_BOOSTER}},
        {"Legend", {C::LEGEND_COIN, C::LEGEND_BOOSTER}},
        {"RemoveAdsOffer", {C::SPECIAL_COIN, 0}},
        {"RemoveAds", {0, 0}},
        {"Pack 1", {C::PACK1_COIN, 0}},
        {"Pack 2", {C::PACK2_COIN, 0}},
        {"Pack 3", {C::PACK3_COIN, 0}},
        {"Pack 4", {C::PACK4_COIN, 0}},
        {"Pack 5", {C::PACK5_COIN, 0}},
        {"Pack 6", {C::PACK6_COIN, 0}},
        {"FreePack", {C::FREE_COIN, 0}},
        {"EventOffer", {0, 0}},
        {"WeeklyChallenge", {0, 0}},
    };
    if (key == "VideoAds") return BuiltIn(C::SHOP_GET_FREE_COIN(), 0);
    auto it = bundles.find(key);
    if (it == bundles.end()) return std::nullopt;
    return BuiltIn(it->second.first, it->second.second);
}

std::optional<std::vector<RewardData>> OfferContentsValueManager::GetRewardData2(
    const std::string& key) {
    if (auto remote = OfferContentsRemoteConfigManager::GetRewardList(key))
        return remote->second.Rewards;
    auto builtIn = GetDefaultRewardValue(key);
    if (!builtIn || builtIn->Rewards.empty()) return std::nullopt;
    return builtIn->Rewards;
}

void OfferContentsValueManager::SetTextValues(const std::string& key,
                                              const std::vector<engine::ui::Text*>& texts) {
    auto contents = GetRewardData2(key);
    for (engine::ui::Text* text : texts) {
        if (!text) continue;
        std::string shown = "0";
        if (contents)
            for (const RewardData& line : *contents)
                if (line.RewardName == text->gameObject().name()) {
                    shown = std::to_string(line.Quantity);
                    break;
                }
        text->text = shown;
    }
}

}  // namespace OfferContentsConfig
