#include "game/core/state/GameStateBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/fx/ParticleSystem.h"

namespace {
struct DynamicSource {
    GameStateBackground::SpriteSource source;
};
}  // namespace

void GameStateBackground::SetDynamicSpriteSource(SpriteSource source) {
    engine::PerEngine<DynamicSource>().source = std::move(source);
}

void GameStateBackground::CacheRootDetail() {
    if (didCachedRootDetail || !Image) return;
    rootBackgroundSprite = Image->sprite;
    rootBackgroundColor = Image->color;
    didCachedRootDetail = true;
}

void GameStateBackground::FadeInAnimation(float /*delayTime*/, bool /*isAnim*/) {
    if (customParticleSystem) {
        customParticleSystem->gameObject().SetActive(true);
        customParticleSystem->Play();
    }
    if (!IsDynamicBackground || !Image) return;
    const SpriteSource& source = engine::PerEngine<DynamicSource>().source;
    if (!source) return;
    const engine::ui::Sprite sprite = source();
    // A mode without a background of its own leaves the theme's (or the template's) in place.
    if (sprite.empty()) return;
    CacheRootDetail();
    Image->sprite = sprite;
}

void GameStateBackground::FadeOutAnimation(float /*delayTime*/) {
    if (!customParticleSystem) return;
    if (customParticleSystem->isPlaying()) customParticleSystem->Stop();
    customParticleSystem->gameObject().SetActive(false);
}

void GameStateBackground::SetBackgroundSprite(const engine::ui::Sprite& customSprite) {
    CacheRootDetail();
    if (Image) Image->sprite = customSprite.empty() ? rootBackgroundSprite : customSprite;
}

void GameStateBackground::SetBlackImage(bool on) {
    CacheRootDetail();
    if (blackImage) blackImage->gameObject().SetActive(on);
}

void GameStateBackground::SetIsDynamicBackground(bool on) {
    CacheRootDetail();
    IsDynamicBackground = on;
}

void GameStateBackground::ResetBackgroundColor() {
    CacheRootDetail();
    if (Image) Image->color = rootBackgroundColor;
}

void GameStateBackground::SetBackgroundColor(engine::Color color) {
    CacheRootDetail();
    if (Image) Image->color = color;
}
