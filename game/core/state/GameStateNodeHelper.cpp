#include "game/core/state/GameStateNodeHelper.h"

#include "game/core/state/GameStateNode.h"

void GameStateNodeHelper::OnEnable() {
    float delay = 0;
    for (auto& node : gameStateList) {
        if (!node) continue;
        node->FadeInAnimation(delay, true);
        delay += node->durationIn * 0.5f;
    }
}

void GameStateNodeHelper::OnDisable() {
    if (!enableFadeOutNodes) return;
    for (auto& node : gameStateList)
        if (node) node->FadeOutAnimation(0);
}
