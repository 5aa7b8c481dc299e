#include "game/events/framework/LocalRemoteConfig.h"

#include "engine/core/Json.h"

namespace QVXGameEvent {

void LocalRemoteConfig::AddConfigToList(std::string key, std::string value) {
    if (!LocalConfigList) LocalConfigList.emplace();
    LocalConfigList->push_back({std::move(key), std::move(value)});
}

std::optional<LocalRemoteConfig> LocalRemoteConfig::Parse(std::string_view text,
                                                          std::string* error) {
    auto doc = engine::ParseJson(text, error);
    if (!doc || !doc->is_object()) return std::nullopt;
    LocalRemoteConfig config;
    if (const auto f = doc->find("IsUseLocal"); f != doc->end() && f->is_boolean())
        config.IsUseLocal = f->get<bool>();
    config.GameEventConfig = doc->value("GameEventConfig", "");
    if (const auto list = doc->find("LocalConfigList"); list != doc->end() && list->is_array())
        for (const auto& entry : *list)
            if (entry.is_object())
                config.AddConfigToList(entry.value("Key", ""), entry.value("Value", ""));
    return config;
}

}  // namespace QVXGameEvent
