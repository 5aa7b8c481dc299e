#include "game/minigames/linking/MiniBallController.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

void MiniBallController::play(engine::Color color, const engine::ui::Sprite& sprite) {
    auto* ps = gameObject().GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    ps->textureSheetAnimation.SetSprite(0, sprite);
    ps->trails.colorOverLifetime = color;
    ps->Play();
}
