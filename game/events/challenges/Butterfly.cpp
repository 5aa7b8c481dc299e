#include "game/events/challenges/Butterfly.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"

namespace {

using engine::Vec3;

// Rough handles for the four flights: a rise out of the corner, a hop between boxes, a short
// step back to the holder, and a climb to the counter.
BezierCurve Preset(Vec3 midIn, Vec3 midOut, Vec3 startOut, Vec3 endIn) {
    BezierCurve c;
    c.points = {{{}, {}, startOut}, {{}, midIn, midOut}, {{}, endIn, {}}};
    return c;
}

}  // namespace

bool BezierCurve::GetPointAtFraction(float fraction, engine::Vec3& out) const {
    if (points.size() < 2) return false;
    // The length is measured on a fine polyline, so a fraction means the same distance on
    // a short segment and a long one.
    constexpr int kSteps = 24;
    std::vector<Vec3> line;
    for (size_t s = 0; s + 1 < points.size(); ++s) {
        const Point& a = points[s];
        const Point& b = points[s + 1];
        for (int k = s == 0 ? 0 : 1; k <= kSteps; ++k)
            line.push_back(engine::CubicBezier(a.position, a.position + a.handleOut,
                                               b.position + b.handleIn, b.position,
                                               static_cast<float>(k) / kSteps));
    }
    std::vector<float> at(line.size(), 0);
    for (size_t i = 1; i < line.size(); ++i) at[i] = at[i - 1] + (line[i] - line[i - 1]).Length();
    const float want = std::clamp(fraction, 0.0f, 1.0f) * at.back();
    for (size_t i = 1; i < line.size(); ++i) {
        if (at[i] < want) continue;
        const float span = at[i] - at[i - 1];
        out = Vec3::Lerp(line[i - 1], line[i], span > 0 ? (want - at[i - 1]) / span : 0);
        return true;
    }
    out = line.back();
    return true;
}

PathManager::PathManager()
    : spawningPath(Preset({-1.5f, 0, -1}, {1.5f, 0, 1}, {0, 2, 1.5f}, {0, 1.5f, 0})),
      flyingPath(Preset({-0.8f, 0, 0}, {0.8f, 0, 0}, {0, 1.2f, 0}, {0, 1, 0})),
      waitingPath(Preset({-0.3f, 0, 0}, {0.3f, 0, 0}, {0, 0.6f, 0}, {0, 0.5f, 0})),
      collectingPath(Preset({0, -1, -1}, {0, 1, 1}, {1.5f, 1, 0}, {0, -1, -1.5f})) {}

BezierCurve& PathManager::GetPath(PathType pathType) {
    switch (pathType) {
        case PathType::Flying: return flyingPath;
        case PathType::Waiting: return waitingPath;
        case PathType::Collecting: return collectingPath;
        default: return spawningPath;
    }
}

void PathManager::CreatePathFromPoints(engine::Vec3 point1, engine::Vec3 point2,
                                       PathType pathType) {
    BezierCurve& curve = GetPath(pathType);
    if (curve.points.size() < 3) return;
    curve.points[0].position = point1;
    curve.points[2].position = point2;
    curve.points[1].position = (point1 + point2) * 0.5f;
}

engine::ParticleSystem* Butterfly::ParticleSystem() const { return _particleSystem.get(); }

void Butterfly::StopFlight() {
    ++_flight;
    flyingSeq.Kill();
    engine::Tweens::Kill(transform());
}

void Butterfly::FlyAway(engine::Vec3 departurePos, engine::Vec3 destinationPos,
                        PathManager::PathType pathType, float duration,
                        std::function<void()> callback) {
    StopFlight();
    StartRoutine(
        Fly(departurePos, destinationPos, pathType, duration, std::move(callback), _flight));
}

engine::Routine Butterfly::Fly(engine::Vec3 from, engine::Vec3 to, PathManager::PathType pathType,
                               float duration, std::function<void()> callback, unsigned flight) {
    if (path.empty()) path.resize(pointCount + 1);
    if (_particleSystem) _particleSystem->Play();
    PathManager* paths = PathManager::instance();
    if (paths) paths->CreatePathFromPoints(from, to, pathType);
    co_await engine::Wait::NextFrame();
    // A newer flight took over during the frame.
    if (flight != _flight) co_return;
    for (int i = 0; i <= pointCount; ++i) {
        const float t = static_cast<float>(i) / pointCount;
        if (!paths || !paths->GetPath(pathType).GetPointAtFraction(t, path[i])) {
            engine::Log::Warning("Can not create butterfly path");
            path[i] = Vec3::Lerp(from, to, t);
        }
    }

    engine::Transform* self = &transform();
    const std::vector<Vec3> points = path;
    engine::Sequence& seq = engine::Tweens::Sequence();
    seq.InsertCallback(0, [this] { UpdateWingsAnim(true); });
    seq.Insert(0, engine::Tweens::PathTo(*self, points, duration, {.lookAhead = 0.025f}));
    const bool collecting = pathType == PathManager::PathType::Collecting;
    if (collecting)
        seq.InsertCallback(duration / 2,
                           [self] { self->SetLocalScale(self->localScale() * 0.8f); });
    seq.Insert(std::max(duration - 0.5f, 0.0f),
               engine::Tweens::LocalRotateTo(*self, {0, 0, 0}, 0.5f));
    seq.OnComplete([this, collecting, callback = std::move(callback)] {
        if (_particleSystem) {
            _particleSystem->Stop();
            if (collecting) {
                if (sphereMesh) sphereMesh->SetEnabled(false);
                if (lineMesh) lineMesh->SetEnabled(false);
                QorvexLibs::Vibrate::VibrateManager::Haptic(
                    QorvexLibs::Vibrate::HapticTypes::MediumImpact);
                StartRoutine(ReturnWhenTrailIsGone());
            }
        }
        UpdateWingsAnim(false);
        if (callback) callback();
    });
    flyingSeq = seq;
}

engine::Routine Butterfly::ReturnWhenTrailIsGone() {
    engine::Ref<engine::ParticleSystem> trail = _particleSystem;
    auto alive = [trail] { return trail && trail->IsAlive(); };
    co_await engine::Wait::While(alive);
    if (GPoolManager* pool = GPoolManager::I()) pool->Despawn(&gameObject());
    if (sphereMesh) sphereMesh->SetEnabled(true);
    if (lineMesh) lineMesh->SetEnabled(true);
}
