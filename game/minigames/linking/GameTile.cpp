#include "game/minigames/linking/GameTile.h"

#include "engine/core/GameObject.h"

void GameTile::SetSprite(const engine::ui::Sprite& sprite) {
    auto* avatar = m_Avatar.get();
    if (!avatar) return;
    avatar->transform().SetLocalScale({1, 1, 1});
    avatar->sprite = sprite;
}
