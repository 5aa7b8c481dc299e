#include "game/core/state/GameStateNodes.h"

#include <algorithm>

#include "game/core/state/GameStateNode.h"
#include "game/core/state/GameStateTitleDetail.h"

namespace GameStateNodes {

void PutTitleFirst(List& nodes, GameStateTitleDetail* title) {
    if (!title) return;
    engine::Ref<GameStateNode> node(static_cast<GameStateNode*>(title));
    if (std::find(nodes.begin(), nodes.end(), node) == nodes.end())
        nodes.insert(nodes.begin(), node);
}

void FadeIn(const List& nodes, bool isAnim) {
    float delay = 0;
    for (const auto& node : nodes) {
        if (!node) continue;
        node->FadeInAnimation(delay, isAnim);
        delay += node->durationIn * 0.5f;
    }
}

float FadeOut(const List& nodes, float delay, bool firstWhole) {
    for (size_t i = nodes.size(); i-- > 0;) {
        const auto& node = nodes[i];
        if (!node) continue;
        node->FadeOutAnimation(delay);
        delay += firstWhole && i == 0 ? node->durationOut : node->durationOut * 0.5f;
    }
    return delay;
}

void FadeOutNow(const List& nodes) {
    for (const auto& node : nodes)
        if (node) node->FadeOutAnimation(0);
}

float FadeInTime(const List& nodes, float base) {
    for (const auto& node : nodes)
        if (node) base += node->durationIn * 0.5f;
    return base;
}

}  // namespace GameStateNodes
