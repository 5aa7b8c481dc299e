#include "game/minigames/host/YorpMiniGameUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/state/GameStateBackground.h"
#include "game/core/state/GameStateNodes.h"
#include "game/core/state/GameStateTitleDetail.h"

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
    GameStateNodes::PutTitleFirst(AllStateNodes, titleDetail.get());
    GameStateNodes::FadeIn(AllStateNodes, isAnim);
}

void YorpMiniGameUIPanel::OnExit(bool isAnim) {
    waitingForSetup = false;
    IsPresenting = false;
    if (!isAnim) {
        gameObject().SetActive(false);
        GameStateNodes::FadeOutNow(AllStateNodes);
        if (background) background->FadeOutAnimation(0);
        return;
    }
    Tweens::Kill(&transform());
    const float delay = GameStateNodes::FadeOut(AllStateNodes, 0, true);
    if (background) background->FadeOutAnimation(delay);
    engine::GameObject* self = &gameObject();
    Tweens::ScaleTo(transform(), 0.9f, fadeOutDuration)
        .Delay(delay)
        .Clock(TweenClock::Real)
        .OnComplete([self] { self->SetActive(false); });
}

float YorpMiniGameUIPanel::FadeInDuration() const {
    return GameStateNodes::FadeInTime(AllStateNodes, fadeInDuration);
}

float YorpMiniGameUIPanel::FadeOutDuration() {
    return GameStateNodes::FadeOut(AllStateNodes, fadeOutDuration, false);
}
