#include "game/core/state/GameStateTitleDetail.h"

#include <memory>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

using engine::TweenClock;
using engine::Tweens;

void GameStateTitleDetail::InstantiateIfNeed() {
    if (_instantiateTitle || !rootTitle) return;
    engine::GameObject* copy = GPoolManager::instance()->Spawn(rootTitle, &transform());
    if (!copy) return;
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale({1, 1, 1});
    if (auto* rt = copy->rectTransform()) rt->SetAnchoredPosition({0, 0});
    _instantiateTitle = copy->GetComponent<GameStateTitle>();
    if (_instantiateTitle) {
        durationIn = _instantiateTitle->durationIn;
        durationOut = _instantiateTitle->durationOut;
    }
}

void GameStateTitleDetail::DestroyIfNeed() {
    if (!autoDestroyAfterUse || !_instantiateTitle) return;
    GPoolManager::instance()->Despawn(&_instantiateTitle->gameObject());
    _instantiateTitle.reset();
}

engine::ui::Button* GameStateTitleDetail::buttonClose() {
    InstantiateIfNeed();
    return _instantiateTitle ? _instantiateTitle->buttonClose() : nullptr;
}

void GameStateTitleDetail::UpdateTitle(const std::string& text) {
    titleString = text;
    InstantiateIfNeed();
    if (_instantiateTitle)
        _instantiateTitle->SetTitle(titleString, overrideTitleCurveScale, overrideTitlePosY);
}

void GameStateTitleDetail::AddCloseAction(std::function<void()> action) {
    if (action) {
        if (!closeAction) closeAction = std::make_shared<engine::ui::UiEvent<>>();
        closeAction->AddListener(std::move(action));
    } else if (closeAction) {
        closeAction->RemoveAllListeners();
    }
    InstantiateIfNeed();
    if (_instantiateTitle) _instantiateTitle->SetCloseAction(closeAction);
}

void GameStateTitleDetail::RemoveCloseAction() {
    if (closeAction) closeAction->RemoveAllListeners();
    InstantiateIfNeed();
    if (_instantiateTitle) _instantiateTitle->SetCloseAction(closeAction);
}

void GameStateTitleDetail::SetActiveCloseButton(bool on) {
    enableCloseButton = on;
    InstantiateIfNeed();
    if (_instantiateTitle) _instantiateTitle->SetActiveCloseButton(on);
}

void GameStateTitleDetail::FadeInAnimation(float delayTime, bool isAnim) {
    if (animationStatus == FadingIn) return;
    animationStatus = FadingIn;
    InstantiateIfNeed();
    if (!_instantiateTitle) return;
    auto& t = *_instantiateTitle;
    t.SetTitle(titleString, overrideTitleCurveScale, overrideTitlePosY);
    t.SetCloseAction(closeAction);
    t.SetBandrollSprite(customBandrollSprite);
    t.SetActiveCloseButton(enableCloseButton);
    t.SetActiveFlowers(enableFlowers);
    t.FadeInAnimation(delayTime, isAnim);
}

void GameStateTitleDetail::FadeOutAnimation(float delayTime) {
    if (animationStatus == FadingOut) return;
    animationStatus = FadingOut;
    if (!_instantiateTitle) return;
    auto& s = Tweens::Sequence();
    s.AppendInterval(delayTime);
    s.AppendCallback(engine::Bound(this, [this] { AfterFadeOutDelay(); }));
    s.AppendInterval(_instantiateTitle->durationOut);
    s.AppendCallback(engine::Bound(this, [this] { AfterCopyFadedOut(); }));
    s.Clock(TweenClock::Real);
}

void GameStateTitleDetail::AfterFadeOutDelay() {
    if (animationStatus == FadingOut && _instantiateTitle) _instantiateTitle->FadeOutAnimation(0);
}

void GameStateTitleDetail::AfterCopyFadedOut() {
    if (animationStatus != FadingOut) return;
    animationStatus = Idle;
    DestroyIfNeed();
}

void GameStateTitleDetail::OnEnable() {
    if (automaticallyControlYourself) FadeInAnimation(0, true);
}

void GameStateTitleDetail::OnDisable() {
    if (automaticallyControlYourself) FadeOutAnimation(0);
}
