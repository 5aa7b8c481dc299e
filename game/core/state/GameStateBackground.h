#pragma once
// A screen background: an image (with an optional black overlay and particle effect) whose
// sprite may come from the game mode of the level. The setters remember the image's sprite and
// colour as first seen, so they can be restored.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/state/GameStateNode.h"

namespace engine {
class ParticleSystem;
}

class GameStateBackground : public GameStateNode {
public:
    engine::Ref<engine::ui::Image> Image;
    engine::Ref<engine::ui::Image> blackImage;
    bool IsDynamicBackground = false;
    engine::Ref<engine::ParticleSystem> customParticleSystem;
    bool didCachedRootDetail = false;
    engine::ui::Sprite rootBackgroundSprite;
    engine::Color rootBackgroundColor = engine::Color::White();

    void FadeInAnimation(float delayTime, bool isAnim) override;
    void FadeOutAnimation(float delayTime) override;

    // The given sprite, or the first-seen one for an empty sprite.
    void SetBackgroundSprite(const engine::ui::Sprite& customSprite);
    void SetBlackImage(bool on);
    void SetIsDynamicBackground(bool on);
    void ResetBackgroundColor();
    void SetBackgroundColor(engine::Color color);

    // Where a dynamic background's sprite comes from: the level runner sets it to its game
    // mode's background (core knows no game mode). Without one, or when it gives no sprite,
    // a dynamic background keeps the sprite it has.
    using SpriteSource = std::function<engine::ui::Sprite()>;
    static void SetDynamicSpriteSource(SpriteSource source);

protected:
    void CacheRootDetail();
};
