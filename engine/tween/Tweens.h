#pragma once
// Making and finding tweens. Every call returns the new tween for its fluent options (see
// Tween.h for timing and callbacks, Sequence.h for timelines); keep the TweenHandle it
// converts to, not the reference.
//
//   Tweens::To(group, [g = group] { return g->alpha; }, [g = group](float a) { g->alpha = a; },
//              1.0f, 0.2f).Clock(TweenClock::Real);
//   Tweens::DelayedCall(0.5f, [] { ... });
//   Tweens::DelayedCall(this, 0.5f, [this] { ... });  // dropped if this is destroyed first
//   Tweens::Kill(transform());
//
// A target is any object or component (or nullptr for none): the getter and setter are only
// called while it lives, so they may capture a raw pointer to it. Property shortcuts for other
// layers (fades, colours, fills, volumes) are built the same way on To.
// In a routine, accessors that capture more than raw pointers (a Ref, a shared_ptr, a string)
// are named before the co_await: g++ 12 destroys a capturing lambda temporary of a co_await
// expression twice, so `co_await Await(Tweens::To(r, [r] {...}, [r](float) {...}, ...))`
// releases r's references once too often and frees its lifeline while the object lives.
// Kills and new tweens from inside callbacks are safe: a new tween first runs the next frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

struct PathOptions {
    // When above 0, the forward axis turns each frame towards the point this share of the path
    // ahead (a tangent by a short chord); at 0 the rotation is left to others.
    float lookAhead = 0;
};

class Tweens {
public:
    static Tween& To(TweenTarget target, std::function<float()> getter,
                     std::function<void(float)> setter, float end, float duration);
    static Tween& To(TweenTarget target, std::function<Vec2()> getter,
                     std::function<void(Vec2)> setter, Vec2 end, float duration);
    static Tween& To(TweenTarget target, std::function<Vec3()> getter,
                     std::function<void(Vec3)> setter, Vec3 end, float duration);
    static Tween& To(TweenTarget target, std::function<Color()> getter,
                     std::function<void(Color)> setter, Color end, float duration);
    // Rotations run the shortest way (spherical interpolation).
    static Tween& To(TweenTarget target, std::function<Quat()> getter,
                     std::function<void(Quat)> setter, Quat end, float duration);

    // Transform shortcuts; the transform is the target.
    static Tween& MoveTo(Transform& t, Vec3 world, float duration);
    static Tween& LocalMoveTo(Transform& t, Vec3 local, float duration);
    // One axis of the local position; the other axes stay free for other tweens.
    static Tween& LocalMoveX(Transform& t, float x, float duration);
    static Tween& LocalMoveY(Transform& t, float y, float duration);
    static Tween& LocalMoveZ(Transform& t, float z, float duration);
    static Tween& AnchorTo(RectTransform& t, Vec2 anchoredPosition, float duration);
    // One axis of the anchored position; the other stays free for other tweens.
    static Tween& AnchorX(RectTransform& t, float x, float duration);
    static Tween& AnchorY(RectTransform& t, float y, float duration);
    static Tween& ScaleTo(Transform& t, Vec3 scale, float duration);
    static Tween& ScaleTo(Transform& t, float uniformScale, float duration);
    // Euler angles in degrees; the rotation runs the shortest way to them.
    static Tween& RotateTo(Transform& t, Vec3 worldEuler, float duration);
    static Tween& LocalRotateTo(Transform& t, Vec3 localEuler, float duration);
    // Scale swings out by punch and back around the current scale, vibrato/4 times, dying out
    // to exactly the current scale at the end. Elasticity (0 to 1) is how far each swing goes
    // back past the rest scale, as a share of punch: 1 as far as out, 0 not at all. A kill puts
    // the scale back at rest too (through OnKill: do not replace it).
    static Tween& PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
    // Local rotation swings by punch (Euler degrees) to both sides and back, `swings` whole
    // swings that die out to exactly the current rotation, the far side scaled by elasticity
    // as above; a kill puts it back at rest too.
    static Tween& PunchRotation(Transform& t, Vec3 punch, float duration, int swings,
                                float elasticity = 1);
    // World position travels in a straight line to `world` while it hops `jumps` times, each
    // hop rising `height` above that line (world y) and landing back on it; it ends exactly on
    // `world`. The start is where the transform stands when the tween first runs.
    static Tween& JumpTo(Transform& t, Vec3 world, float height, int jumps, float duration);

    // World position follows a Catmull-Rom path through the points (the end points serve as
    // their own outer handles), each leg taking an equal share of the tween's value 0 to 1, so
    // an ease bends the pace along the whole path.
    static Tween& PathTo(Transform& t, std::vector<Vec3> points, float duration,
                         PathOptions options = {});
    // The same through points built from where the transform stands when the tween first runs.
    static Tween& PathTo(Transform& t, std::function<std::vector<Vec3>(Vec3 start)> pointsFrom,
                         float duration, PathOptions options = {});
    // The point at share s (0 to 1) of the path above.
    static Vec3 CatmullRomAt(const std::vector<Vec3>& points, float s);

    static engine::Sequence& Sequence();
    // Calls fn after seconds (game time unless .Clock(TweenClock::Real)); 0 means next frame.
    static Tween& DelayedCall(float seconds, std::function<void()> fn);
    // The same, bound to an owner (an object or component): dropped without a call once the
    // owner is destroyed, so fn may use the owner freely; Tweens::Kill(owner) ends it too.
    static Tween& DelayedCall(TweenTarget owner, float seconds, std::function<void()> fn);

    // Each returns how many tweens it ended. Tweens inside a sequence go with their sequence
    // only. With complete, each is first set to its end value and completed.
    static int Kill(TweenTarget target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    // Restart (delays included), pause or resume every tween of a target or with an id; each
    // returns how many it reached.
    static int Restart(TweenTarget target);
    static int RestartById(const std::string& id);
    static int Pause(TweenTarget target);
    static int PauseById(const std::string& id);
    static int Play(TweenTarget target);
    static int PlayById(const std::string& id);
    // A live tween (playing or paused) on target, outside sequences.
    static bool IsTweening(TweenTarget target);
    // Live tweens and sequences (a sequence's own tweens not counted).
    static int ActiveCount();
};

}  // namespace engine
