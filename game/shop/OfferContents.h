#pragma once
// What each shop package holds and in which order the shop lists them: two remote values
// ("BundleLocation", "InAppPurchaseValues") with built-in defaults, so the shop works before and
// without remote configuration.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {
class Text;
}

namespace OfferContentsConfig {

struct RewardData {
    std::string RewardName;  // "C", a booster's remote key, "ETime", "TTime", "Star"
    int Quantity = 0;        // minutes for "ETime" and "TTime"
    bool DoubleCollect = false;
    std::string ToString() const;  // "C,500, False"
    bool operator==(const RewardData&) const = default;
};

struct RewardList {
    std::vector<RewardData> Rewards;
};

struct ProductValue {
    std::string ProductId;
    RewardList Rewards;
};

struct ProductValueList {
    std::vector<ProductValue> ProductValues;
    const ProductValue* GetProductValue(const std::string& key) const;
};

enum class AudienceType { NonPurchaser = 0 };

struct Audience {
    std::string AudienceType;
    std::vector<std::string> Default;  // shown when the shop opens, in order
    std::vector<std::string> More;     // shown after the more-offers button
    static const char* const DefaultValue;
};

struct PackageLocation {
    std::vector<Audience> Audiences;
    // The package key of a configuration name ("master" -> "Master"); "" for any other name.
    static std::string GetPackageName(const std::string& configName);
};

struct Constant {
    static constexpr int BEGINNER_COIN = 200, MASTER_COIN = 500, SUPER_COIN = 1000,
                         MEGA_COIN = 2000, GIANT_COIN = 4000, LEGEND_COIN = 8000;
    static constexpr int PACK1_COIN = 150, PACK2_COIN = 500, PACK3_COIN = 1000, PACK4_COIN = 2000,
                         PACK5_COIN = 4000, PACK6_COIN = 8000;
    static constexpr int FREE_COIN = 10, SPECIAL_COIN = 200;
    static constexpr int BEGINNER_BOOSTER = 5, MASTER_BOOSTER = 5, SUPER_BOOSTER = 10,
                         MEGA_BOOSTER = 20, GIANT_BOOSTER = 40, LEGEND_BOOSTER = 80;
    static constexpr int VIDEO_COIN_PER_DAY = 10;
    static int SHOP_GET_FREE_COIN();
    static int CONTINUE_GET_FREE_COIN();
};

class OfferContentsRemoteConfigManager {
public:
    // Takes in both remote values, the order first. Unchanged texts change nothing.
    static void FetchConfig();
    // The "NonPurchaser" audience of the order in force, or none.
    static const Audience* GetAudience();
    static std::optional<RewardList> GetRewardListByKey(const std::string& key);
    // (true, list) when the remote contents give the key at least one line.
    static std::optional<std::pair<bool, RewardList>> GetRewardList(const std::string& key);

    static bool IsInitialized();
    static const std::optional<PackageLocation>& packageLocation();
};

class OfferContentsValueManager {
public:
    static std::optional<RewardList> GetDefaultRewardValue(const std::string& key);
    // The remote contents of the key, else its built-in ones; none when both are empty.
    static std::optional<std::vector<RewardData>> GetRewardData2(const std::string& key);
    // Each text shows the quantity of the first line named like the text's object, else "0".
    static void SetTextValues(const std::string& key, const std::vector<engine::ui::Text*>& texts);
};

}  // namespace OfferContentsConfig
