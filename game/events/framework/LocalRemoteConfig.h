#pragma once
// A developer's local stand-in for the remote event list, a built-in JSON asset:
// {"IsUseLocal": false, "GameEventConfig": "<list text>",
//  "LocalConfigList": [{"Key": "...", "Value": "..."}]}.
// Only IsUseLocal is read at run time (GameEventManager::IsUseLocalRemoteConfig); the event
// list itself always comes from remote configuration.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QVXGameEvent {

struct LocalEventData {
    std::string Key;
    std::string Value;
};

struct LocalRemoteConfig {
    static constexpr const char* kAssetPath = "GameEvent/Configs/LocalRemoteConfig";

    bool IsUseLocal = false;
    std::string GameEventConfig;
    std::optional<std::vector<LocalEventData>> LocalConfigList;

    void AddConfigToList(std::string key, std::string value);
    // None (with the reason) when the text is not such an asset.
    static std::optional<LocalRemoteConfig> Parse(std::string_view text, std::string* error);
};

}  // namespace QVXGameEvent
