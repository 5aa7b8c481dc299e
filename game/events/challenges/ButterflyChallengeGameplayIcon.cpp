#include "game/events/challenges/ButterflyChallengeGameplayIcon.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/events/challenges/Butterfly.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/framework/GameEventObjectPool.h"

namespace QVXGameEvent::ButterflyChallenge {

void GameplayIcon::SetShown(bool shown) {
    _isShow = shown;
    if (objectCollectIcon) objectCollectIcon->gameObject().SetActive(shown);
    if (objectCollectedCount) objectCollectedCount->gameObject().SetActive(shown);
}

void GameplayIcon::SetMatchCount(int count) {
    _count = count;
    if (objectCollectedCount) objectCollectedCount->text = std::to_string(_count);
}

void GameplayIcon::IncreaseMatchCount() {
    if (!_isShow) Show();
    SetMatchCount(_count + 1);
}

void GameplayIcon::SetColorFactor(float factor) {
    _colorFactor = factor;
    // The tint brightens the icon towards white; 0 leaves it as drawn.
    if (objectCollectIcon)
        objectCollectIcon->color =
            engine::Color::Lerp(engine::Color::White(), {1.0f, 1.0f, 0.55f, 1.0f}, factor * 2.5f);
}

void GameplayIcon::StartEffect() {
    _sequence.Kill();
    SetColorFactor(0);
    auto get = [this] { return _colorFactor; };
    auto set = [this](float f) { SetColorFactor(f); };
    auto& seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::To(this, get, set, 0.2f, 0.25f))
        .Append(engine::Tweens::To(this, get, set, 0.0f, 0.2f));
    _sequence = seq.Clock(engine::TweenClock::Real);
}

void GameplayIcon::OnDisable() {
    _sequence.Kill();
    _count = 0;
    SetColorFactor(0);
    Hide();
}

}  // namespace QVXGameEvent::ButterflyChallenge

namespace {
const char* const kLog = "Butterfly Challenge - ";
}

const GameEventInfo& ButterflyChallengeGameplayIcon::GameEventType() const {
    return *GameEventConstant::BUTTERFLY_CHALLENGE;
}

ButterflyChallengeGameEvent* ButterflyChallengeGameplayIcon::GameEvent() {
    if (!_gameEvent) _gameEvent = ButterflyChallengeGameEvent::From(Owner());
    return _gameEvent.get();
}

void ButterflyChallengeGameplayIcon::OnEnable() {
    _matchListener = ButterflyChallengeGameEvent::OnMatchEvent().AddListener(
        this, [this](float delay) { OnMatch(nullptr, delay, nullptr); });
    ButterflyChallengeGameEvent::NotifyFailGame().AddListener(this, [this] { CallOnShow(); });
    ButterflyChallengeGameEvent::NotifyRestoreGame().AddListener(this, [this] { CallOnShow(); });
}

void ButterflyChallengeGameplayIcon::OnDisable() {
    // The owner-bound listeners of the fail and restore notices go with the object; the match
    // listener is dropped now, so a disabled counter takes no hits.
    ButterflyChallengeGameEvent::OnMatchEvent().RemoveListener(_matchListener);
    _matchListener = 0;
}

void ButterflyChallengeGameplayIcon::Setup(GPoolManager::Template iconToInstantiate) {
    if (iconToInstantiate && !(iconToInstantiate == _iconTemplateToInstantiate)) {
        _iconTemplateToInstantiate = iconToInstantiate;
        _isNewTemplate = true;
        engine::Log::Info(kLog, "Get New Gameplay Icon");
    }
    if (_iconMonoBehavior && _isNewTemplate) {
        GameEventObjectPool::Instance()->Despawn(&_iconMonoBehavior->gameObject());
        _iconMonoBehavior = {};
    }
    if (!_effect)
        if (ButterflyChallengeGameEvent* event = GameEvent())
            if (auto prefab = engine::Resources::Load<engine::Prefab>(
                    FolderPathExtensions::GetVariantTemplatePath(*event,
                                                                 "Shared/GameplayObjectEffect")))
                _effect = GPoolManager::Template(prefab);
}

GPoolManager::Template ButterflyChallengeGameplayIcon::GetGameplayIcon() {
    ButterflyChallengeGameEvent* event = GameEvent();
    if (!event) return nullptr;
    auto prefab =
        engine::Resources::Load<engine::Prefab>(FolderPathExtensions::GetVariantTemplatePath(
            *event, engine::Text::Format("Theme{0}/GameplayIcon", event->ThemeIndex())));
    return prefab ? GPoolManager::Template(prefab) : GPoolManager::Template();
}

void ButterflyChallengeGameplayIcon::SetCorrectPositionAndScaleForIcon() {
    if (!_iconMonoBehavior) return;
    _iconMonoBehavior->transform().SetLocalScale({1, 1, 1});
    if (auto* rt = _iconMonoBehavior->RectTransform()) rt->SetAnchoredPosition({0, 0});
}

bool ButterflyChallengeGameplayIcon::OnShow() {
    ButterflyChallengeGameEvent* event = GameEvent();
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

void ButterflyChallengeGameplayIcon::OnHide() {
    if (!_iconMonoBehavior) return;
    _iconMonoBehavior->Hide();
    OnHideSuccessEvent.Invoke();
}

std::vector<engine::Vec3> ButterflyChallengeGameplayIcon::FlightPath(engine::Vec3 from,
                                                                     engine::Vec3 to) {
    const engine::Vec3 mid = (from + to) * 0.5f;
    engine::Vec3 first = (from + mid) * 0.5f;
    first.x += 0.5f;
    engine::Vec3 third = (mid + to) * 0.5f;
    third.x -= 0.5f;
    return {from, first, mid, third, to};
}

void ButterflyChallengeGameplayIcon::InsertFlight(engine::Sequence& seq, float at,
                                                  engine::GameObject* object, engine::Vec3 target) {
    engine::Ref<engine::GameObject> ref(object);
    seq.InsertCallback(at, [ref] {
        if (auto* b = ref ? ref->GetComponent<Butterfly>() : nullptr) b->UpdateWingsAnim(true);
    });
    engine::Transform& t = object->transform();
    // Built from where the object is when it takes off, facing ahead along the way.
    seq.Insert(at, engine::Tweens::PathTo(
                       t, [target](engine::Vec3 from) { return FlightPath(from, target); }, 1.5f,
                       {.lookAhead = 0.025f}));
    // Inserted after the path, so from 1 s on the turn to rest wins over the heading.
    seq.Insert(at + 1.0f, engine::Tweens::RotateTo(t, {0, 0, 0}, 0.5f));
}

engine::Sequence& ButterflyChallengeGameplayIcon::GetMatchObjectToMatchIconAnimation(
    engine::GameObject* matchObject, engine::Vec3 destinationPos) {
    auto& seq = engine::Tweens::Sequence();
    if (matchObject) InsertFlight(seq, 0, matchObject, destinationPos);
    return seq;
}

void ButterflyChallengeGameplayIcon::OnMatch(engine::GameObject* gameObj, float delay,
                                             std::function<void()> callback) {
    if (!_canMatch) return;
    auto& seq = engine::Tweens::Sequence();
    seq.AppendInterval(delay);
    engine::Camera* camera = engine::Camera::main();
    GameplayIcon* visual = _iconMonoBehavior.get();
    engine::ui::Image* icon = visual ? visual->ObjectCollectIcon() : nullptr;
    if (_includeIconHitGameplayIconAnimation && gameObj && camera) {
        // The counter's screen point, 3 units above the object for the camera looking down.
        engine::Transform& t = gameObj->transform();
        const engine::Vec3 screen = icon ? icon->transform().position() : transform().position();
        const float depth = camera->transform().position().y - (t.position().y + 3);
        const engine::Vec3 target = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        InsertFlight(seq, delay, gameObj, target);
    }
    seq.AppendCallback([this] { Hit(); });
    seq.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    seq.Clock(engine::TweenClock::Real);
}

void ButterflyChallengeGameplayIcon::Hit() {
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
