#pragma once
// A picture made at run time (a bred flower, an album icon) shown as a sprite over the whole
// texture, with its pivot (0..1 of the picture) and pixels per unit, and the asset variable
// that hands the last bred flower's sprite around. Whoever made the texture owns it; a view
// frees only the textures it loaded itself.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/resources/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/so/BaseAssetVariable.h"

namespace MergeGame {

struct RuntimeSprite {
    std::shared_ptr<engine::Image> texture;
    engine::Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // A sprite over the whole texture; none without a texture.
    static std::shared_ptr<RuntimeSprite> Over(std::shared_ptr<engine::Image> texture,
                                               engine::Vec2 pivot, float pixelsPerUnit = 100) {
        if (!texture) return nullptr;
        auto sprite = std::make_shared<RuntimeSprite>();
        sprite->texture = std::move(texture);
        sprite->pivot = pivot;
        sprite->pixelsPerUnit = pixelsPerUnit;
        return sprite;
    }
};

// Asset data never holds a run-time picture: the variable's value is only ever set in code.
inline bool ReadAssetField(const engine::JsonNode& /*node*/,
                           std::shared_ptr<RuntimeSprite>& /*out*/) {
    return false;
}

class SpriteVariable : public SoSystem::BaseAssetVariable<std::shared_ptr<RuntimeSprite>> {};

// The image of a UI object that shows a run-time sprite over its rect (none: shows nothing).
// It only shows: a touch goes through it to what lies under it.
class RuntimeSpriteImage : public engine::ui::RawImage {
public:
    std::shared_ptr<RuntimeSprite> sprite;

    RuntimeSpriteImage() {
        raycastTarget = false;
        runtimeOnly = true;
    }
    const engine::Image* RuntimePicture() const override {
        return sprite ? sprite->texture.get() : nullptr;
    }
};

}  // namespace MergeGame
