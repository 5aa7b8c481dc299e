#include "game/core/state/GameStateBackgroundDetail.h"

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using engine::TweenClock;
using engine::Tweens;

void GameStateBackgroundDetail::InstantiateIfNeed() {
    if (_instantiateBackground || !rootBackground) return;
    engine::GameObject* copy = GPoolManager::instance()->Spawn(rootBackground, &transform());
    if (!copy) return;
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale({1, 1, 1});
    if (auto* rt = copy->rectTransform()) rt->SetAnchoredPosition({0, 0});
    _instantiateBackground = copy->GetComponent<GameStateBackground>();
    if (_instantiateBackground) {
        durationIn = _instantiateBackground->durationIn;
        durationOut = _instantiateBackground->durationOut;
    }
}

void GameStateBackgroundDetail::DestroyIfNeed() {
    if (autoDestroyAfterUse) ForceDestroy();
}

void GameStateBackgroundDetail::ForceDestroy() {
    if (!_instantiateBackground) return;
    GPoolManager::instance()->Despawn(&_instantiateBackground->gameObject());
    _instantiateBackground.reset();
}

void GameStateBackgroundDetail::ChangeTheme(const engine::ui::Sprite& sprite) {
    if (sprite.empty()) return;
    customBackGroundSprite = sprite;
    if (!_instantiateBackground) return;
    _instantiateBackground->SetBackgroundSprite(sprite);
    SetNativeSizeBg();
}

void GameStateBackgroundDetail::SetNativeSizeBg() {
    if (!_instantiateBackground || !_instantiateBackground->Image) return;
    _instantiateBackground->Image->SetNativeSize();
    hasSetNativeSize = true;
}

void GameStateBackgroundDetail::FadeInAnimation(float delayTime, bool isAnim) {
    if (animationStatus == FadingIn) return;
    animationStatus = FadingIn;
    GameStateBackground::FadeInAnimation(delayTime, isAnim);
    InstantiateIfNeed();
    if (!_instantiateBackground) return;
    _instantiateBackground->SetBlackImage(useBlackImage);
    _instantiateBackground->SetBackgroundSprite(customBackGroundSprite);
    if (!hasSetNativeSize) SetNativeSizeBg();
    _instantiateBackground->SetIsDynamicBackground(IsDynamicBackground);
    _instantiateBackground->FadeInAnimation(delayTime, isAnim);
}

void GameStateBackgroundDetail::FadeOutAnimation(float delayTime) {
    if (animationStatus == FadingOut) return;
    animationStatus = FadingOut;
    GameStateBackground::FadeOutAnimation(delayTime);
    if (!_instantiateBackground) return;
    auto& s = Tweens::Sequence();
    s.AppendInterval(delayTime);
    s.AppendCallback(engine::Bound(this, [this] { AfterFadeOutDelay(); }));
    s.AppendInterval(_instantiateBackground->durationOut);
    s.AppendCallback(engine::Bound(this, [this] { AfterCopyFadedOut(); }));
    s.Clock(TweenClock::Real);
}

void GameStateBackgroundDetail::AfterFadeOutDelay() {
    if (animationStatus == FadingOut && _instantiateBackground)
        _instantiateBackground->FadeOutAnimation(0);
}

void GameStateBackgroundDetail::AfterCopyFadedOut() {
    if (animationStatus != FadingOut) return;
    animationStatus = Idle;
    DestroyIfNeed();
}
