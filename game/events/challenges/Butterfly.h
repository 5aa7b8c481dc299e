#pragma once
// A butterfly's flight: it follows one of four preset curves that the path manager bends
// between where it is and where it goes, beating its wings on the way. A collected butterfly
// hides and goes back to the pool once its trail has died out.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/base/Singleton.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

// A chain of cubic Bezier segments through its points; each point's handles are offsets from it.
struct BezierCurve {
    struct Point {
        engine::Vec3 position;
        engine::Vec3 handleIn;
        engine::Vec3 handleOut;
    };
    std::vector<Point> points;

    // The point at a fraction (0 to 1) of the curve's length; none for fewer than two points.
    bool GetPointAtFraction(float fraction, engine::Vec3& out) const;
};

class PathManager : public Utils::MonoSingleton<PathManager> {
public:
    enum class PathType { Spawning = 0, Flying = 1, Waiting = 2, Collecting = 3 };

    BezierCurve spawningPath, flyingPath, waitingPath, collectingPath;

    PathManager();
    // The preset of that type (the spawning one for any other value).
    BezierCurve& GetPath(PathType pathType);
    // Moves the preset's first point to point1, its third to point2 and its second to their
    // midpoint; the handles keep their offsets, so the curve keeps its shape between the ends.
    void CreatePathFromPoints(engine::Vec3 point1, engine::Vec3 point2, PathType pathType);
};

class Butterfly : public engine::Behaviour {
public:
    static constexpr int pointCount = 15;

    engine::Ref<engine::MeshRenderer> sphereMesh, lineMesh;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Vec3 originalScale{1, 1, 1};
    // Whether the wings beat (the animator's "isFlying").
    bool IsFlying() const { return _isFlying; }

    engine::Transform& Transform() { return transform(); }
    engine::ParticleSystem* ParticleSystem() const;

    // Flies from departure to destination along the curve of that type in duration seconds,
    // then runs callback. A new flight replaces the one running.
    void FlyAway(engine::Vec3 departurePos, engine::Vec3 destinationPos,
                 PathManager::PathType pathType, float duration, std::function<void()> callback);
    void UpdateWingsAnim(bool isPlay) { _isFlying = isPlay; }
    // Stops the running flight where it is.
    void StopFlight();

    // A butterfly put away (pooled or destroyed) stops flying.
    void OnDisable() override { StopFlight(); }

    // The points a flight follows, made once and reused.
    const std::vector<engine::Vec3>& Path() const { return path; }

private:
    engine::Routine Fly(engine::Vec3 from, engine::Vec3 to, PathManager::PathType pathType,
                        float duration, std::function<void()> callback, unsigned flight);
    engine::Routine ReturnWhenTrailIsGone();

    bool _isFlying = false;
    engine::TweenHandle flyingSeq;
    unsigned _flight = 0;
    std::vector<engine::Vec3> path;
};
