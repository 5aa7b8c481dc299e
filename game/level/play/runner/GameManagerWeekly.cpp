// The runner's side of the weekly challenge: the running event, and the flight of a collected
// challenge tile to the event's counter icon.
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/events/challenges/WeeklyChallengeGameEvent.h"
#include "game/events/challenges/WeeklyChallengeGameplayIcon.h"
#include "game/events/challenges/WeeklyChallengeObject.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"

namespace {

// The point where a ray meets the horizontal plane at that height; false when it never does.
bool RayToHeight(const engine::Ray& ray, float height, engine::Vec3& hit) {
    // A ray almost parallel to the plane is refused before the division. From height 10 with
    // direction y of -1, height 4 gives t = 6; a negative t means the plane lies behind the
    // origin. On false, hit is left unchanged.
    if (std::fabs(ray.direction.y) < 1e-6f) return false;
    const float t = (height - ray.origin.y) / ray.direction.y;
    if (t < 0) return false;
    hit = ray.origin + ray.direction * t;
    return true;
}

}  // namespace

::WeeklyChallengeGameEvent* GameManager::WeeklyChallengeGameEvent() {
    // Looked up on every use: the event belongs to the live-event hub and may end meanwhile.
    return WeeklyChallengeGameEvent::From(
        GameEventManager::I()->GetGameEvent(GameEventConstant::WEEKLY_CHALLENGE));
}

bool GameManager::NeedConfirmWeeklyChallengeWhenRestart() {
    const ::WeeklyChallengeGameEvent* weekly = WeeklyChallengeGameEvent();
    // With no running event, or nothing collected yet, a restart needs no confirmation.
    return weekly && weekly->CurrentObjectCount() > 0;
}

engine::Vec3 GameManager::CollectWCObjectTarget() {
    // A stored position near zero counts as not yet computed. It is stored only once the icon has
    // been found, so earlier calls use the estimate from the screen bounds and look again next
    // time.
    if (_WCFakePositionInWorld.Length() > 0.1f) return _WCFakePositionInWorld;
    engine::Vec3 target{0.71f * screenBounds.x, 2, 0.94f * screenBounds.z};
    // The challenge's counter icon lives among the level screen's event widgets only.
    const WeeklyChallengeGameplayIcon* found =
        engine::FindObjectOfType<WeeklyChallengeGameplayIcon>();
    const engine::Transform* icon = found ? &found->transform() : nullptr;
    if (icon) {
        if (CameraMain) {
            // The icon's position is read as screen coordinates and cast through the camera onto
            // the plane at height 4, which turns it into a world point the tile can fly to.
            const engine::Vec3 screen = icon->position();
            engine::Vec3 hit;
            if (RayToHeight(CameraMain->ScreenPointToRay({screen.x, screen.y, 0}), 4, hit))
                target = hit;
        }
        _WCFakePositionInWorld = target;
    }
    return target;
}

void GameManager::PlayCollectWCObjectAnimation(DragableObject* dragable, float animTime,
                                               std::function<void()> action) {
    if (!dragable) {
        // Without a tile the callback still runs, at once, so a caller waiting for it is not left
        // hanging.
        if (action) action();
        return;
    }
    engine::Transform& t = dragable->transform();
    const engine::Vec3 from = t.position();
    const engine::Vec3 to = CollectWCObjectTarget();
    // The curve's middle point is halfway in x but raised from the start: from (0, 1, 0) to x = 4
    // it is (2, 2.5, 0.5).
    const engine::Vec3 middle{from.x + (to.x - from.x) / 2, from.y + 1.5f, from.z + 0.5f};
    const engine::Vec3 origin = dragable->OriginScale();
    const engine::Quat turned = engine::Quat::Euler(-60, 180, 0);
    engine::Ref<engine::Transform> target(&t);

    engine::Sequence& seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::To(
                   t, [] { return 0.0f; },
                   [target, from, middle, to](float v) {
                       if (target) target->SetPosition(engine::CatmullRomPath(from, middle, to, v));
                   },
                   1.0f, animTime)
                   .Ease(engine::Ease::Linear));
    seq.Join(engine::Tweens::ScaleTo(t, origin * 2.0f, 0.4f * animTime));
    // The flight has two phases split at 40 percent of animTime. With 1 s, the tile doubles in
    // size and tilts until 0.4 s, then shrinks to 0.8 while it spins.
    seq.Insert(0.4f * animTime, engine::Tweens::ScaleTo(t, origin * 0.8f, 0.6f * animTime));
    seq.Insert(0, engine::Tweens::LocalRotateTo(t, {-60, 180, 0}, 0.4f * animTime)
                      .Ease(engine::Ease::Linear));
    // The spin starts at 0 degrees from the pose the tilt ended in, so there is no jump, and turns
    // about the tile's own tilted up axis.
    seq.Insert(0.4f * animTime,
               engine::Tweens::To(
                   t, [] { return 0.0f; },
                   [target, turned](float deg) {
                       if (target)
                           target->SetLocalRotation(
                               turned * engine::Quat::AngleAxis(deg, engine::Vec3::Up()));
                   },
                   320.0f, 0.6f * animTime)
                   .Ease(engine::Ease::Linear));
    // Appended last, so the haptic and the callback come after the whole flight.
    seq.AppendCallback([action] {
        QorvexLibs::Vibrate::VibrateManager::Haptic(QorvexLibs::Vibrate::HapticTypes::MediumImpact);
        if (action) action();
    });
}
