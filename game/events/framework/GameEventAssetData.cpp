#include "game/events/framework/GameEventAssetData.h"

#include "engine/core/Json.h"

namespace QVXGameEvent {

const GameEventAudioItem* GameEventAudioList::GetAudioItem(const std::string& name) const {
    for (const auto& item : GameEventAudioItems)
        if (item.AudioName == name) return &item;
    return nullptr;
}

std::optional<GameEventAssetData> GameEventAssetData::Parse(std::string_view text,
                                                            std::string* error) {
    auto doc = engine::ParseJson(text, error);
    if (!doc || !doc->is_object()) return std::nullopt;
    GameEventAssetData data;
    const auto list = doc->find("GameEventAudioList");
    if (list == doc->end() || !list->is_object()) return data;
    const auto items = list->find("GameEventAudioItems");
    if (items == list->end() || !items->is_array()) return data;
    for (const auto& entry : *items) {
        if (!entry.is_object()) continue;
        GameEventAudioItem item;
        item.AudioName = entry.value("AudioName", "");
        item.RealName = entry.value("RealName", "");
        const auto volume = entry.find("Volumn");
        if (volume != entry.end() && volume->is_number()) item.Volumn = volume->get<float>();
        data.GameEventAudioList.GameEventAudioItems.push_back(std::move(item));
    }
    return data;
}

std::optional<GameEventGeneralConfig> GameEventGeneralConfig::Parse(std::string_view text,
                                                                    std::string* error) {
    auto doc = engine::ParseJson(text, error);
    if (!doc || !doc->is_object()) return std::nullopt;
    GameEventGeneralConfig config;
    const auto flag = doc->find("AutoDestroyAudioObject");
    if (flag != doc->end() && flag->is_boolean()) config.AutoDestroyAudioObject = flag->get<bool>();
    return config;
}

}  // namespace QVXGameEvent
