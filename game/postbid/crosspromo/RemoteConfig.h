#pragma once
// The per-format JSON record of the promoted games and their video creatives: its reader and
// validity rules, the copy of the last accepted record in the settings store (so a later start
// can load with nothing handed in, as when the device is offline), and the weighted choice of
// one game each time a format starts loading.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/postbid/crosspromo/CrossPromotionShared.h"

namespace CrossPromotion {

struct CreativeData {
    std::string creativeId;
    std::string creativeName;
    std::string videoUrl;
    std::string endCardUrl;
    std::string gameName;
    std::string iconUrl;
    float showRate = 0;

    CreativeContext::Record ToRecord() const {
        return {creativeId, videoUrl, endCardUrl, gameName, iconUrl};
    }
};

namespace RemoteConfig {
struct GameData {
    std::string packageName;
    float showRate = 0;
    // An absent entry (JSON null) stays in place as nullopt.
    std::vector<std::optional<CreativeData>> creatives;
};
}  // namespace RemoteConfig

struct CrossPromoConfigData {
    std::vector<std::optional<RemoteConfig::GameData>> games;
};

class RemoteConfigParser {
public:
    // False, with the error logged, when the text does not map onto the record.
    static bool TryParse(const std::string& json, CrossPromoConfigData& out);
    static bool IsConfigValid(const CrossPromoConfigData* config);
    static bool HasValidCreative(const std::vector<std::optional<CreativeData>>& creatives);
    static bool IsCreativeValid(const CreativeData* creative);
};

class RemoteConfigCache {
public:
    static std::string GetConfigKey(AdFormat format);
    static bool TryLoadConfig(AdFormat format, std::string& json);
    // Sets the key and flushes the settings store at once.
    static void SaveConfig(AdFormat format, const std::string& json);
};

class RemoteConfigLoader {
public:
    // Created on first use, for the rest of the engine's life. A record provided before it
    // exists reaches nobody, so every caller that provides one touches it first.
    static RemoteConfigLoader& Instance();

    RemoteConfigLoader();
    ~RemoteConfigLoader();
    RemoteConfigLoader(const RemoteConfigLoader&) = delete;
    RemoteConfigLoader& operator=(const RemoteConfigLoader&) = delete;

    // Same as CrossPromotionListener::RemoteConfig::Provide.
    static void Provide(AdFormat format, const std::string& json);

    // The chosen game's valid creatives with distinct trimmed ids, at most maxCreatives of them
    // (below 1: all); appId gets the game's package name (empty when none was chosen).
    std::vector<CreativeData> GetCreativeBatch(AdFormat format, int maxCreatives,
                                               std::string& appId);

    // -1 for no positive weight; r drawn over [0, total] with both ends included.
    static int GetWeightedIndex(const std::vector<float>& weights);

    // The held record's text for the format, if any.
    std::optional<std::string> HeldJson(AdFormat format) const;

private:
    void HandleRemoteConfigProvided(AdFormat format, const std::string& json);
    void LoadCachedConfig(AdFormat format);
    void EnsureCachedConfigLoaded(AdFormat format);
    const RemoteConfig::GameData* ResolveSelectedGame(AdFormat format, std::string& appId);

    std::map<AdFormat, CrossPromoConfigData> _configDataByType;
    std::map<AdFormat, std::string> _jsonDataByType;
};

}  // namespace CrossPromotion
