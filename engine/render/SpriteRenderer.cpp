#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
int g_enabledSprites = 0;
}  // namespace

int SpriteRenderer::EnabledCount() { return g_enabledSprites; }
void SpriteRenderer::OnEnable() { ++g_enabledSprites; }
void SpriteRenderer::OnDisable() { --g_enabledSprites; }

}  // namespace engine
