#include "game/core/GameStateBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/NotBuilt.h"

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
    if (IsDynamicBackground && Image)
        NotBuilt("GameStateBackground - dynamic background from the game mode (the sprite stays)");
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
