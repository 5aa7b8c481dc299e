#include "game/events/challenges/ChallengeGameplayIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/ChallengeEventBase.h"
#include "game/events/challenges/WeeklyChallengeGameEvent.h"
#include "game/events/framework/GameEventObjectPool.h"

namespace QVXGameEvent::Challenge {

template <int V>
engine::ui::Sprite GameplayIcon<V>::GetIcon() const {
    return objectCollectIcon ? objectCollectIcon->sprite : engine::ui::Sprite{};
}

template <int V>
void GameplayIcon<V>::SetShown(bool shown) {
    _isShow = shown;
    if (objectCollectIcon) objectCollectIcon->gameObject().SetActive(shown);
    if (objectCollectedCount) objectCollectedCount->gameObject().SetActive(shown);
}

template <int V>
void GameplayIcon<V>::SetMatchCount(int count) {
    _count = count;
    if (objectCollectedCount) objectCollectedCount->text = std::to_string(_count);
}

template <int V>
void GameplayIcon<V>::IncreaseMatchCount() {
    if (!_isShow) Show();
    SetMatchCount(_count + 1);
}

template <int V>
void GameplayIcon<V>::SetColorFactor(float factor) {
    _colorFactor = factor;
    // The tint brightens the icon towards white; 0 leaves it as drawn.
    if (objectCollectIcon)
        objectCollectIcon->color =
            engine::Color::Lerp(engine::Color::White(), {1.0f, 1.0f, 0.55f, 1.0f}, factor * 2.5f);
}

template <int V>
void GameplayIcon<V>::StartEffect() {
    _sequence.Kill();
    SetColorFactor(0);
    auto get = [this] { return _colorFactor; };
    auto set = [this](float f) { SetColorFactor(f); };
    auto& seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::To(this, get, set, 0.2f, 0.25f))
        .Append(engine::Tweens::To(this, get, set, 0.0f, 0.2f));
    _sequence = seq.Clock(engine::TweenClock::Real);
}

template <int V>
void GameplayIcon<V>::OnDisable() {
    _sequence.Kill();
    _count = 0;
    SetColorFactor(0);
    Hide();
}

template <int V, class Event>
Event* GameplayIconNode<V, Event>::GameEvent() {
    if (!_gameEvent) _gameEvent = Event::From(Owner());
    return _gameEvent.get();
}

template <int V, class Event>
void GameplayIconNode<V, Event>::OnEnable() {
    _failListener = Event::NotifyFailGame().AddListener(this, [this] { CallOnShow(); });
    _restoreListener = Event::NotifyRestoreGame().AddListener(this, [this] { CallOnShow(); });
}

template <int V, class Event>
void GameplayIconNode<V, Event>::OnDisable() {
    // Dropped now, so that each enable listens once.
    Event::NotifyFailGame().RemoveListener(_failListener);
    Event::NotifyRestoreGame().RemoveListener(_restoreListener);
    _failListener = _restoreListener = 0;
}

template <int V, class Event>
void GameplayIconNode<V, Event>::Setup(GPoolManager::Template iconToInstantiate) {
    if (iconToInstantiate && !(iconToInstantiate == _iconTemplateToInstantiate)) {
        _iconTemplateToInstantiate = iconToInstantiate;
        _isNewTemplate = true;
        engine::Log::Info(EventParts<V>::kLog, "Get New Gameplay Icon");
    }
    if (_iconMonoBehavior && _isNewTemplate) {
        GameEventObjectPool::Instance()->Despawn(&_iconMonoBehavior->gameObject());
        _iconMonoBehavior = {};
    }
    SetupVariant();
    if (!_effect)
        if (Event* event = GameEvent())
            if (auto prefab = engine::Resources::Load<engine::Prefab>(
                    FolderPathExtensions::GetVariantTemplatePath(*event,
                                                                 "Shared/GameplayObjectEffect")))
                _effect = GPoolManager::Template(prefab);
}

template <int V, class Event>
GPoolManager::Template GameplayIconNode<V, Event>::GetGameplayIcon() {
    Event* event = GameEvent();
    if (!event) return nullptr;
    auto prefab =
        engine::Resources::Load<engine::Prefab>(FolderPathExtensions::GetVariantTemplatePath(
            *event, engine::Text::Format("Theme{0}/GameplayIcon", event->ThemeIndex())));
    return prefab ? GPoolManager::Template(prefab) : GPoolManager::Template();
}

template <int V, class Event>
void GameplayIconNode<V, Event>::SetCorrectPositionAndScaleForIcon() {
    if (!_iconMonoBehavior) return;
    _iconMonoBehavior->transform().SetLocalScale({1, 1, 1});
    if (auto* rt = _iconMonoBehavior->RectTransform()) rt->SetAnchoredPosition({0, 0});
}

template <int V, class Event>
bool GameplayIconNode<V, Event>::OnShow() {
    Event* event = GameEvent();
    if (!event || !event->CanShowGameplayIcon()) {
        OnHide();
        if (event && event->NeedToHideGameplayIconBecauseClearAll() && _iconMonoBehavior)
            _iconMonoBehavior->gameObject().SetActive(false);
        return false;
    }
    Setup(GetGameplayIcon());
    if (!_iconMonoBehavior && _isNewTemplate) {
        if (engine::GameObject* go =
                GameEventObjectPool::Instance()->Spawn(_iconTemplateToInstantiate)) {
            _iconMonoBehavior = go->GetComponent<GameplayIcon>();
            go->transform().SetParent(&transform(), true);
            SetCorrectPositionAndScaleForIcon();
        }
    }
    if (GameplayIcon* visual = _iconMonoBehavior.get()) {
        _canMatch = true;
        visual->gameObject().SetActive(true);
        const int count = event->CurrentObjectCollectedForGameEventElement();
        visual->SetMatchCount(count);
        if (count < 1)
            visual->Hide();
        else
            visual->Show();
        OnShowSuccessEvent.Invoke();
    } else {
        _canMatch = false;
    }
    _isNewTemplate = false;
    return true;
}

template <int V, class Event>
void GameplayIconNode<V, Event>::OnHide() {
    if (!_iconMonoBehavior) return;
    _iconMonoBehavior->Hide();
    OnHideSuccessEvent.Invoke();
}

template <int V, class Event>
void GameplayIconNode<V, Event>::Hit() {
    OnAnimationIconHitGameplayIconEvent.Invoke();
    GameplayIcon* visual = _iconMonoBehavior.get();
    if (!visual) return;
    visual->IncreaseMatchCount();
    visual->StartEffect();
    if (!_effect) return;
    engine::GameObject* burst = GameEventObjectPool::Instance()->Spawn(_effect);
    if (!burst) return;
    burst->transform().SetParent(&transform(), false);
    burst->transform().SetAsLastSibling();
    if (auto* rt = burst->rectTransform()) {
        engine::ui::Image* icon = visual->ObjectCollectIcon();
        const engine::RectTransform* at = icon ? icon->gameObject().rectTransform() : nullptr;
        rt->SetAnchoredPosition(at ? at->anchoredPosition : engine::Vec2{});
    }
    // The burst swells and fades, then goes back to the pool.
    burst->transform().SetLocalScale({0.4f, 0.4f, 1});
    engine::Ref<engine::GameObject> ref(burst);
    if (auto* image = burst->GetComponent<engine::ui::Image>()) {
        image->color.a = 1;
        engine::ui::Fade(*image, 0.0f, 0.45f).Clock(engine::TweenClock::Real);
    }
    engine::Tweens::ScaleTo(burst->transform(), 1.4f, 0.45f).Clock(engine::TweenClock::Real);
    engine::Tweens::DelayedCall(this, 0.5f, [ref] {
        if (ref) GameEventObjectPool::Instance()->Despawn(ref.get());
    }).Clock(engine::TweenClock::Real);
}

template class GameplayIcon<0>;
template class GameplayIcon<1>;
template class GameplayIconNode<0, ::WeeklyChallengeGameEvent>;
template class GameplayIconNode<1, ::ButterflyChallengeGameEvent>;

}  // namespace QVXGameEvent::Challenge
