#include "game/events/challenges/ButterflyChallengeGameplayIcon.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/events/challenges/Butterfly.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"

const GameEventInfo& ButterflyChallengeGameplayIcon::GameEventType() const {
    return *GameEventConstant::BUTTERFLY_CHALLENGE;
}

void ButterflyChallengeGameplayIcon::OnEnable() {
    GameplayIconNode::OnEnable();
    _matchListener = ButterflyChallengeGameEvent::OnMatchEvent().AddListener(
        this, [this](float delay) { OnMatch(nullptr, delay, nullptr); });
}

void ButterflyChallengeGameplayIcon::OnDisable() {
    // A disabled counter takes no hits.
    ButterflyChallengeGameEvent::OnMatchEvent().RemoveListener(_matchListener);
    _matchListener = 0;
    GameplayIconNode::OnDisable();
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
    if (!CanMatch()) return;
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
