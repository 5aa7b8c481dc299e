/*
 * Turns each match message into one pooled copy that flies to the counter. Enabling subscribes to
 * a match event shared by every instance, and SetupVariant prepares the template object and the
 * sizes a flight is measured against. OnMatch spawns the copy, works out its curve and builds the
 * tween sequence. Hit is called from that sequence and not from OnMatch itself, so the count
 * trails the message by the flight time.
 */
#include "game/events/challenges/WeeklyChallengeGameplayIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/events/challenges/WeeklyChallengeGameEvent.h"
#include "game/events/framework/GameEventObjectPool.h"

const GameEventInfo& WeeklyChallengeGameplayIcon::GameEventType() const {
    return *GameEventConstant::WEEKLY_CHALLENGE;
}

void WeeklyChallengeGameplayIcon::OnEnable() {
    GameplayIconNode::OnEnable();
    // The id is kept because OnDisable needs it to remove exactly this listener.
    _matchListener = WeeklyChallengeGameEvent::OnMatchEvent().AddListener(
        this, [this](engine::Vec3 screenPosition) { OnMatch(screenPosition); });
}

void WeeklyChallengeGameplayIcon::OnDisable() {
    // A disabled counter takes no hits.
    WeeklyChallengeGameEvent::OnMatchEvent().RemoveListener(_matchListener);
    _matchListener = 0;
    GameplayIconNode::OnDisable();
}

// Repeated calls are harmless: the template is built once and the sizes are measured once, so a
// later change of screen or camera size is not picked up.
void WeeklyChallengeGameplayIcon::SetupVariant() {
    if (!_iconObject) {
        engine::GameObject* copy = engine::GameObject::CreateUI("IconObject", &transform());
        copy->AddComponent<engine::ui::Image>()->raycastTarget = false;
        copy->SetActive(false);
        _iconObject = copy;
    }
    if (_isSetScreenData) return;
    _isSetScreenData = true;
    if (const engine::Camera* camera = engine::Camera::main()) {
        // orthographicSize is half the view's height: size 5 with aspect 0.5 gives a view 10 high
        // and 5 wide. Without a main camera both stay 0.
        _cameraHeightSize = camera->orthographicSize * 2;
        _cameraWidthSize = _cameraHeightSize * camera->aspect();
    }
    _screenHeight = static_cast<float>(engine::Screen::Height());
    _screenWidth = static_cast<float>(engine::Screen::Width());
}

// The unit has to match the positions given to FlightBend: camera view units when the config asks
// for a screen-space camera, else pixels. A missing event or config also means pixels.
engine::Vec2 WeeklyChallengeGameplayIcon::ReferenceSize() {
    auto* event = GameEvent();
    const auto* config = event ? event->ConfigData() : nullptr;
    if (config && config->GameplayUseScreenSpaceCamera())
        return {_cameraWidthSize, _cameraHeightSize};
    return {_screenWidth, _screenHeight};
}

WeeklyChallengeGameplayIcon::Bend WeeklyChallengeGameplayIcon::FlightBend(
    engine::Vec3 from, engine::Vec3 to, engine::Vec2 referenceSize) {
    const float left = std::min(from.x, to.x);
    const float w = std::fabs(to.x - from.x);
    const float bottom = std::min(from.y, to.y);
    const float h = std::fabs(to.y - from.y);
    const bool wide = w > h;
    // A level way of 300 against a width of 1200 bulges by 300 * sin(pi / 4) * 0.25, about 53. The
    // sine is back at 0 when the way equals the reference and negative just beyond it, hence the
    // fabs.
    const float longer = wide ? w : h;
    const float reference = wide ? referenceSize.x : referenceSize.y;
    // Without a reference size there is nothing to measure against: a straight way.
    const float bulge =
        reference > 0
            ? std::fabs(longer *
                        std::sin(longer / (reference / 2) * (std::numbers::pi_v<float> / 2)) *
                        0.25f)
            : 0;
    const engine::Vec2 way{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    const bool fromLeft = from.x < to.x;
    // Stays zero for a way of almost no length, which avoids dividing by zero and leaves the
    // points unpushed.
    engine::Vec2 normal{};
    if (length > 0.00001f)
        normal = fromLeft ? engine::Vec2{way.y / length, -way.x / length}
                          : engine::Vec2{-way.y / length, way.x / length};
    // w has no sign, so the thirds are counted from the copy's end: flying from x 300 to x 0 puts
    // the first point at 200 and the second at 100, before the push.
    const float firstX = fromLeft ? left + w / 3 : left + 2 * w / 3;
    const float secondX = fromLeft ? left + 2 * w / 3 : left + w / 3;
    return {{firstX + bulge * normal.x, bottom + h / 3 + bulge * normal.y, to.z},
            {secondX + bulge * normal.x, bottom + 2 * h / 3 + bulge * normal.y, to.z}};
}

engine::GameObject* WeeklyChallengeGameplayIcon::SpawnCopy(engine::Vec3 screenPosition) {
    GameplayIcon* visual = Visual();
    engine::GameObject* copy = GameEventObjectPool::Instance()->Spawn(_iconObject.get());
    if (!copy) return nullptr;
    if (auto* image = copy->GetComponent<engine::ui::Image>()) {
        // OnMatch hides a copy by setting its alpha to 0 before returning it to the pool, so a
        // reused one must be made visible again.
        image->color.a = 1;
        image->sprite = visual->GetIcon();
        image->preserveAspect = true;
    }
    engine::Transform& t = copy->transform();
    t.SetParent(&transform(), false);
    t.SetAsLastSibling();
    // Under a canvas world points are screen pixels.
    t.SetPosition({screenPosition.x, screenPosition.y, t.position().z});
    // The flight's first tween grows the copy from this size to 1.
    t.SetLocalScale({0.1f, 0.1f, 0.1f});
    // Read back after the world position is set, so that x and y survive and only the depth is
    // replaced by the visual's.
    const engine::Vec3 local = t.localPosition();
    t.SetLocalPosition({local.x, local.y, visual->transform().localPosition().z});
    if (auto* rt = copy->rectTransform())
        if (const engine::ui::Image* icon = visual->ObjectCollectIcon())
            if (const engine::RectTransform* size = icon->gameObject().rectTransform())
                rt->SetSizeDelta(size->sizeDelta);
    return copy;
}

void WeeklyChallengeGameplayIcon::OnMatch(engine::Vec3 screenPosition) {
    if (!CanMatch()) return;
    GameplayIcon* visual = Visual();
    engine::ui::Image* icon = visual ? visual->ObjectCollectIcon() : nullptr;
    engine::GameObject* copy = nullptr;
    if (_includeIconHitGameplayIconAnimation && visual && _iconObject) {
        copy = SpawnCopy(screenPosition);
        if (copy)
            _bend = FlightBend(copy->transform().position(), visual->transform().position(),
                               ReferenceSize());
    }
    engine::Sequence& seq =
        GetMatchObjectToMatchIconAnimation(copy, icon ? &icon->gameObject() : nullptr);
    engine::Ref<engine::GameObject> flown(copy);
    // Runs at 0.76 s with a copy. Without one the sequence is still empty here, so the hit is
    // counted with no flight before it.
    seq.AppendCallback([this, flown] {
        Hit();
        if (auto* image = flown ? flown->GetComponent<engine::ui::Image>() : nullptr)
            image->color.a = 0;
    });
    // The hidden copy is held for another half second and goes back to the pool at 1.26 s.
    seq.AppendInterval(0.5f);
    seq.AppendCallback([flown] {
        if (flown) GameEventObjectPool::Instance()->Despawn(flown.get());
    });
    seq.Clock(engine::TweenClock::Real);
}

engine::Sequence& WeeklyChallengeGameplayIcon::GetMatchObjectToMatchIconAnimation(
    engine::GameObject* matchObjectImage, engine::GameObject* matchIconImage) {
    engine::Sequence& seq = engine::Tweens::Sequence();
    if (!matchObjectImage) return seq;
    engine::Transform& t = matchObjectImage->transform();
    const engine::Vec3 from = t.position();
    const engine::Vec3 to =
        matchIconImage ? matchIconImage->transform().position() : transform().position();
    // Copied because the next match overwrites _bend while this flight may still be running.
    const Bend bend = _bend;
    engine::Ref<engine::Transform> moved(&t);
    seq.Append(engine::Tweens::ScaleTo(t, 1.0f, 0.35f));
    seq.AppendInterval(0.15f);
    seq.Append(engine::Tweens::To(
                   t, [] { return 0.0f; },
                   [moved, from, bend, to](float s) {
                       if (moved)
                           moved->SetPosition(engine::CubicBezier(from, bend.in, bend.out, to, s));
                   },
                   1.0f, 0.25f)
                   .Ease(engine::Ease::InQuad));
    // Insert times count from the start of the sequence. The flight runs from 0.5 s to 0.75 s, so
    // the swelling starts just after take-off and the shrinking ends at 0.76 s, slightly after
    // arrival.
    seq.Insert(0.51f, engine::Tweens::ScaleTo(t, 1.45f, 0.1f));
    seq.Insert(0.61f, engine::Tweens::ScaleTo(t, 1.0f, 0.15f));
    return seq;
}
