#pragma once
// The live events' inline-icon sprite asset: one icon per reward kind, named by the reward name,
// with its cell in the icon atlas. scripts/gen_event_sprite_asset.py builds it from the reward
// kind list; at run time the asset is only read, and the build operations refuse.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/RewardData.h"

namespace engine::ui {
struct SpriteAsset;
}

namespace QVXGameEvent::DynamicReward {

class GameEventSpriteAssetGenerator {
public:
    static constexpr const char* SpriteAssetName = "GameEventSpriteAsset.asset";
    static constexpr const char* RewardSpriteMaterial = "GameEventRewardSpriteMaterial.mat";
    // The generated asset in a configuration folder.
    static constexpr const char* kAssetName = "GameEventSpriteAsset";

    struct InlineSprite {
        std::string Name;    // the reward name a text's <sprite name=..> tag gives
        std::string Sprite;  // the kind's picture
        int x = 0, y = 0, width = 0, height = 0;  // its cell in the atlas
    };
    struct SpriteAssetData {
        std::string Texture;
        std::vector<InlineSprite> Sprites;
        const InlineSprite* Find(const std::string& name) const;
    };

    // The element's reward kind list with the asset generated from it; none (logged) without
    // the asset or when it does not read.
    static std::optional<GameEventSpriteAssetGenerator> Load(const GameEventElement& element);
    // The asset at a resource path as a text's inline icons, each drawn from its kind's picture;
    // none (logged) without the asset or when it does not read.
    static std::shared_ptr<const engine::ui::SpriteAsset> LoadTextSpriteAsset(
        const std::string& path);

    const GameEventRewardTypeList* RewardTypeList() const { return rewardTypeList; }
    const SpriteAssetData& SpriteAsset() const { return spriteAsset; }
    const std::string& Texture() const { return spriteAsset.Texture; }

    // Building belongs to the generator script; at run time nothing is built.
    bool LoadAssets() { return false; }
    bool LoadSpriteAsset() { return false; }
    std::optional<SpriteAssetData> CreateSpriteAsset(const std::string& /*path*/) {
        return std::nullopt;
    }
    void CreateMaterialAndSave() {}

private:
    static std::optional<SpriteAssetData> Read(const std::string& path);

    const GameEventRewardTypeList* rewardTypeList = nullptr;
    SpriteAssetData spriteAsset;
};

}  // namespace QVXGameEvent::DynamicReward
