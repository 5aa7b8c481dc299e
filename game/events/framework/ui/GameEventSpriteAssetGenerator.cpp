#include "game/events/framework/ui/GameEventSpriteAssetGenerator.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/Text.h"

namespace QVXGameEvent::DynamicReward {

const GameEventSpriteAssetGenerator::InlineSprite*
GameEventSpriteAssetGenerator::SpriteAssetData::Find(const std::string& name) const {
    for (const auto& s : Sprites)
        if (s.Name == name) return &s;
    return nullptr;
}

std::optional<GameEventSpriteAssetGenerator::SpriteAssetData> GameEventSpriteAssetGenerator::Read(
    const std::string& path) {
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Log::Error("GameEventSpriteAssetGenerator - no sprite asset at ", path);
        return std::nullopt;
    }
    const auto j = engine::ParseUntrusted<engine::JsonValue>(std::string(asset->text()));
    if (!j.is_object() || !j.contains("Sprites") || !j["Sprites"].is_array()) {
        engine::Log::Error("GameEventSpriteAssetGenerator - unreadable sprite asset ", path);
        return std::nullopt;
    }
    SpriteAssetData out;
    out.Texture = j.value("Texture", std::string());
    for (const auto& s : j["Sprites"]) {
        if (!s.is_object()) continue;
        InlineSprite sprite;
        sprite.Name = s.value("Name", std::string());
        sprite.Sprite = s.value("Sprite", std::string());
        if (s.contains("Rect") && s["Rect"].is_array() && s["Rect"].size() == 4) {
            const auto& r = s["Rect"];
            if (r[0].is_number_integer()) sprite.x = r[0].get<int>();
            if (r[1].is_number_integer()) sprite.y = r[1].get<int>();
            if (r[2].is_number_integer()) sprite.width = r[2].get<int>();
            if (r[3].is_number_integer()) sprite.height = r[3].get<int>();
        }
        out.Sprites.push_back(std::move(sprite));
    }
    return out;
}

std::optional<GameEventSpriteAssetGenerator> GameEventSpriteAssetGenerator::Load(
    const GameEventElement& element) {
    auto data = Read(FolderPathExtensions::GetConfigFilePath(element, kAssetName));
    if (!data) return std::nullopt;
    GameEventSpriteAssetGenerator out;
    out.rewardTypeList = GameEventRewardTypeList::Load(element);
    out.spriteAsset = std::move(*data);
    return out;
}

std::shared_ptr<const engine::ui::SpriteAsset> GameEventSpriteAssetGenerator::LoadTextSpriteAsset(
    const std::string& path) {
    auto data = Read(path);
    if (!data) return nullptr;
    auto icons = std::make_shared<engine::ui::SpriteAsset>();
    // The atlas cells are the generator's bookkeeping; the text draws each kind's own picture.
    for (const InlineSprite& s : data->Sprites)
        if (!s.Name.empty() && !s.Sprite.empty()) icons->sprites[s.Name] = {s.Sprite, {}};
    return icons;
}

}  // namespace QVXGameEvent::DynamicReward
