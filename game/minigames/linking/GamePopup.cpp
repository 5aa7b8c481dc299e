#include "game/minigames/linking/GamePopup.h"

#include <algorithm>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFade.h"
#include "game/minigames/linking/config.h"

using engine::TweenClock;
using engine::Tweens;

void GamePopup::SetFrame(engine::ui::CanvasGroup* canvasGroup, engine::Transform* panel) {
    _canvasGroup = canvasGroup;
    moveablePanel = panel;
}

void GamePopup::Open(bool isAnim, TypePopup) {
    engine::Log::Info("GamePopup Open");
    if (gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    config::IsPopup = true;
    if (auto* bg = background.get()) bg->FadeInAnimation(0, true);
    auto* group = _canvasGroup.get();
    if (isAnim) {
        if (group) {
            Tweens::Kill(group);
            group->alpha = 0;
            engine::ui::Fade(*group, 1, durationIn).Clock(TweenClock::Real);
        }
        if (auto* panel = moveablePanel.get()) {
            Tweens::Kill(panel);
            panel->SetLocalScale({0.9f, 0.9f, 0.9f});
            Tweens::ScaleTo(*panel, 1.0f, durationIn)
                .Ease(engine::Ease::InQuad)
                .Clock(TweenClock::Real);
        }
    } else if (group) {
        group->alpha = 1;
    }
    if (titleDetail &&
        std::find(AllStateNodes.begin(), AllStateNodes.end(), titleDetail) == AllStateNodes.end())
        AllStateNodes.insert(AllStateNodes.begin(), titleDetail);
    float delay = 0;
    for (const auto& ref : AllStateNodes)
        if (GameStateNode* node = ref.get()) {
            node->FadeInAnimation(delay, isAnim);
            delay += node->durationIn / 2;
        }
    OpenDone();
}

void GamePopup::OpenDone() { engine::Log::Info("GamePopup - open done ", gameObject().name()); }

void GamePopup::Close(bool isAnim) {
    config::IsPopup = false;
    auto* group = _canvasGroup.get();
    if (!isAnim) {
        if (group) engine::ui::Fade(*group, 0, durationOut).Clock(TweenClock::Real);
        for (const auto& ref : AllStateNodes)
            if (GameStateNode* node = ref.get()) node->FadeOutAnimation(0);
        gameObject().SetActive(false);
        if (auto* bg = background.get()) bg->FadeOutAnimation(0);
        config::NoAction = false;
        return;
    }
    auto* panel = moveablePanel.get();
    if (panel) Tweens::Kill(panel);
    float delay = 0;
    for (size_t i = AllStateNodes.size(); i-- > 0;)
        if (GameStateNode* node = AllStateNodes[i].get()) {
            node->FadeOutAnimation(delay);
            delay += i == 0 ? node->durationOut : node->durationOut / 2;
        }
    if (auto* bg = background.get()) bg->FadeOutAnimation(delay);
    auto finish = engine::Bound(this, [this] {
        gameObject().SetActive(false);
        config::NoAction = false;
    });
    if (group) engine::ui::Fade(*group, 0, durationOut).Delay(delay).Clock(TweenClock::Real);
    if (panel)
        Tweens::ScaleTo(*panel, 0.9f, durationOut)
            .Delay(delay)
            .Clock(TweenClock::Real)
            .OnComplete(finish);
    else
        Tweens::DelayedCall(this, delay + durationOut, finish).Clock(TweenClock::Real);
}
