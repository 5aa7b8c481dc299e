#include "game/minigames/host/YorpMiniGameUIPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameStateBackground.h"
#include "game/core/GameStateNode.h"
#include "game/core/GameStateTitleDetail.h"

using engine::TweenClock;
using engine::Tweens;

void YorpMiniGameUIPanel::Start() {
    if (waitingForSetup) gameObject().SetActive(false);
}

void YorpMiniGameUIPanel::OnEnter(bool isAnim) {
    waitingForSetup = false;
    IsPresenting = true;
    if (background) background->FadeInAnimation(0, true);
    gameObject().SetActive(true);
    Tweens::Kill(&transform());
    if (isAnim) {
        transform().SetLocalScale({0.9f, 0.9f, 0.9f});
        Tweens::ScaleTo(transform(), 1.0f, fadeInDuration)
            .Ease(engine::Ease::InQuad)
            .Clock(TweenClock::Real);
    } else {
        transform().SetLocalScale({1, 1, 1});
    }
    if (titleDetail) {
        engine::Ref<GameStateNode> title(static_cast<GameStateNode*>(titleDetail.get()));
        if (std::find(AllStateNodes.begin(), AllStateNodes.end(), title) == AllStateNodes.end())
            AllStateNodes.insert(AllStateNodes.begin(), title);
    }
    float delay = 0;
    for (auto& node : AllStateNodes) {
        if (!node) continue;
        node->FadeInAnimation(delay, isAnim);
        delay += node->durationIn * 0.5f;
    }
}

void YorpMiniGameUIPanel::OnExit(bool isAnim) {
    waitingForSetup = false;
    IsPresenting = false;
    if (!isAnim) {
        gameObject().SetActive(false);
        for (auto& node : AllStateNodes)
            if (node) node->FadeOutAnimation(0);
        if (background) background->FadeOutAnimation(0);
        return;
    }
    Tweens::Kill(&transform());
    float delay = 0;
    for (size_t i = AllStateNodes.size(); i-- > 0;) {
        auto& node = AllStateNodes[i];
        if (!node) continue;
        node->FadeOutAnimation(delay);
        delay += i == 0 ? node->durationOut : node->durationOut * 0.5f;
    }
    if (background) background->FadeOutAnimation(delay);
    engine::GameObject* self = &gameObject();
    Tweens::ScaleTo(transform(), 0.9f, fadeOutDuration)
        .Delay(delay)
        .Clock(TweenClock::Real)
        .OnComplete([self] { self->SetActive(false); });
}

float YorpMiniGameUIPanel::FadeInDuration() const {
    float d = fadeInDuration;
    for (const auto& node : AllStateNodes)
        if (node) d += node->durationIn * 0.5f;
    return d;
}

float YorpMiniGameUIPanel::FadeOutDuration() {
    float d = fadeOutDuration;
    for (size_t i = AllStateNodes.size(); i-- > 0;) {
        auto& node = AllStateNodes[i];
        if (!node) continue;
        node->FadeOutAnimation(d);
        d += node->durationOut * 0.5f;
    }
    return d;
}
