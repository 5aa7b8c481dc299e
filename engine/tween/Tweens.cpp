#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween& Tweens::To(TweenTarget target, std::function<float()> getter,
                  std::function<void(float)> setter, float end, float duration) {
    return TweenManager::Get().MakeValue<float>(std::move(target), std::move(getter),
                                                std::move(setter), end, duration);
}
Tween& Tweens::To(TweenTarget target, std::function<Vec2()> getter,
                  std::function<void(Vec2)> setter, Vec2 end, float duration) {
    return TweenManager::Get().MakeValue<Vec2>(std::move(target), std::move(getter),
                                               std::move(setter), end, duration);
}
Tween& Tweens::To(TweenTarget target, std::function<Vec3()> getter,
                  std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return TweenManager::Get().MakeValue<Vec3>(std::move(target), std::move(getter),
                                               std::move(setter), end, duration);
}
Tween& Tweens::To(TweenTarget target, std::function<Color()> getter,
                  std::function<void(Color)> setter, Color end, float duration) {
    return TweenManager::Get().MakeValue<Color>(std::move(target), std::move(getter),
                                                std::move(setter), end, duration);
}
Tween& Tweens::To(TweenTarget target, std::function<Quat()> getter,
                  std::function<void(Quat)> setter, Quat end, float duration) {
    return TweenManager::Get().MakeValue<Quat>(std::move(target), std::move(getter),
                                               std::move(setter), end, duration);
}

// The getters and setters capture the raw transform: they only run while it lives.
Tween& Tweens::MoveTo(Transform& t, Vec3 world, float duration) {
    Transform* p = &t;
    return To(t, std::function<Vec3()>([p] { return p->position(); }),
              std::function<void(Vec3)>([p](Vec3 v) { p->SetPosition(v); }), world, duration);
}

Tween& Tweens::LocalMoveTo(Transform& t, Vec3 local, float duration) {
    Transform* p = &t;
    return To(t, std::function<Vec3()>([p] { return p->localPosition(); }),
              std::function<void(Vec3)>([p](Vec3 v) { p->SetLocalPosition(v); }), local, duration);
}

Tween& Tweens::LocalMoveX(Transform& t, float x, float duration) {
    Transform* p = &t;
    return To(t, std::function<float()>([p] { return p->localPosition().x; }),
              std::function<void(float)>([p](float v) {
                  Vec3 l = p->localPosition();
                  p->SetLocalPosition({v, l.y, l.z});
              }),
              x, duration);
}

Tween& Tweens::LocalMoveY(Transform& t, float y, float duration) {
    Transform* p = &t;
    return To(t, std::function<float()>([p] { return p->localPosition().y; }),
              std::function<void(float)>([p](float v) {
                  Vec3 l = p->localPosition();
                  p->SetLocalPosition({l.x, v, l.z});
              }),
              y, duration);
}

Tween& Tweens::LocalMoveZ(Transform& t, float z, float duration) {
    Transform* p = &t;
    return To(t, std::function<float()>([p] { return p->localPosition().z; }),
              std::function<void(float)>([p](float v) {
                  Vec3 l = p->localPosition();
                  p->SetLocalPosition({l.x, l.y, v});
              }),
              z, duration);
}

Tween& Tweens::AnchorTo(RectTransform& t, Vec2 anchoredPosition, float duration) {
    RectTransform* p = &t;
    return To(t, std::function<Vec2()>([p] { return p->anchoredPosition; }),
              std::function<void(Vec2)>([p](Vec2 v) { p->SetAnchoredPosition(v); }),
              anchoredPosition, duration);
}

Tween& Tweens::AnchorX(RectTransform& t, float x, float duration) {
    RectTransform* p = &t;
    return To(t, std::function<float()>([p] { return p->anchoredPosition.x; }),
              std::function<void(float)>([p](float v) {
                  p->SetAnchoredPosition({v, p->anchoredPosition.y});
              }),
              x, duration);
}

Tween& Tweens::AnchorY(RectTransform& t, float y, float duration) {
    RectTransform* p = &t;
    return To(t, std::function<float()>([p] { return p->anchoredPosition.y; }),
              std::function<void(float)>([p](float v) {
                  p->SetAnchoredPosition({p->anchoredPosition.x, v});
              }),
              y, duration);
}

Tween& Tweens::ScaleTo(Transform& t, Vec3 scale, float duration) {
    Transform* p = &t;
    return To(t, std::function<Vec3()>([p] { return p->localScale(); }),
              std::function<void(Vec3)>([p](Vec3 v) { p->SetLocalScale(v); }), scale, duration);
}

Tween& Tweens::ScaleTo(Transform& t, float uniformScale, float duration) {
    return ScaleTo(t, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween& Tweens::RotateTo(Transform& t, Vec3 worldEuler, float duration) {
    Transform* p = &t;
    return To(t, std::function<Quat()>([p] { return p->rotation(); }),
              std::function<void(Quat)>([p](Quat q) { p->SetRotation(q); }),
              Quat::Euler(worldEuler), duration);
}

Tween& Tweens::LocalRotateTo(Transform& t, Vec3 localEuler, float duration) {
    Transform* p = &t;
    return To(t, std::function<Quat()>([p] { return p->localRotation(); }),
              std::function<void(Quat)>([p](Quat q) { p->SetLocalRotation(q); }),
              Quat::Euler(localEuler), duration);
}

engine::Sequence& Tweens::Sequence() { return TweenManager::Get().MakeSequence(); }

Tween& Tweens::DelayedCall(float seconds, std::function<void()> fn) {
    return TweenManager::Get().MakeDelayedCall(TweenTarget{}, seconds, std::move(fn));
}

Tween& Tweens::DelayedCall(TweenTarget owner, float seconds, std::function<void()> fn) {
    return TweenManager::Get().MakeDelayedCall(std::move(owner), seconds, std::move(fn));
}

namespace {
// The back swing of a punch, shortened by its elasticity.
float Elastic(float wave, float elasticity) {
    return wave < 0 ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave;
}
}  // namespace

Tween& Tweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    const Vec3 rest = t.localScale();
    const float turns = static_cast<float>(vibrato) / 4;
    // Driven by its progress: a sine that dies out, so the last frame is the rest scale.
    return To(t, std::function<float()>([] { return 0.0f; }),
              std::function<void(float)>([p, rest, punch, turns, elasticity](float s) {
                  const float wave = Elastic(std::sin(s * 2 * kPi * turns) * (1 - s), elasticity);
                  p->SetLocalScale(rest + punch * wave);
              }),
              1.0f, duration)
        .Ease(engine::Ease::Linear)
        .OnKill([p, rest] { p->SetLocalScale(rest); });
}

Tween& Tweens::PunchRotation(Transform& t, Vec3 punch, float duration, int swings,
                             float elasticity) {
    Transform* p = &t;
    const Vec3 rest = t.localEulerAngles();
    return To(t, std::function<float()>([] { return 0.0f; }),
              std::function<void(float)>([p, rest, punch, swings, elasticity](float s) {
                  const float wave = Elastic(
                      std::sin(s * 2 * kPi * static_cast<float>(swings)) * (1 - s), elasticity);
                  p->SetLocalEulerAngles(rest + punch * wave);
              }),
              1.0f, duration)
        .Ease(engine::Ease::Linear)
        .OnKill([p, rest] { p->SetLocalEulerAngles(rest); });
}

Tween& Tweens::JumpTo(Transform& t, Vec3 world, float height, int jumps, float duration) {
    Transform* p = &t;
    auto start = std::make_shared<std::optional<Vec3>>();
    const float hops = static_cast<float>(std::max(jumps, 1));
    return To(t, std::function<float()>([] { return 0.0f; }),
              std::function<void(float)>([p, start, world, height, hops](float s) {
                  if (!*start) *start = p->position();
                  const Vec3 from = **start;
                  const float arc = s >= 1 ? 0 : std::fabs(std::sin(s * kPi * hops)) * height;
                  p->SetPosition(from + (world - from) * s + Vec3{0, arc, 0});
              }),
              1.0f, duration)
        .Ease(engine::Ease::Linear);
}

Vec3 Tweens::CatmullRomAt(const std::vector<Vec3>& p, float s) {
    const int n = static_cast<int>(p.size());
    if (n == 0) return {};
    if (n == 1) return p[0];
    const float scaled = std::clamp(s, 0.0f, 1.0f) * static_cast<float>(n - 1);
    const int i = std::min(static_cast<int>(scaled), n - 2);
    const float u = scaled - static_cast<float>(i);
    const Vec3 p0 = p[static_cast<size_t>(std::max(i - 1, 0))], p1 = p[static_cast<size_t>(i)],
               p2 = p[static_cast<size_t>(i + 1)],
               p3 = p[static_cast<size_t>(std::min(i + 2, n - 1))];
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

namespace {
// The rotation whose forward axis (+z) points along d, kept upright (no roll).
std::optional<Quat> FacingAlong(Vec3 d) {
    const float length = d.Length();
    if (length < 1e-5f) return std::nullopt;
    d = d * (1 / length);
    const float yaw = std::atan2(d.x, d.z) * kRad2Deg;
    const float pitch = std::asin(std::clamp(-d.y, -1.0f, 1.0f)) * kRad2Deg;
    return Quat::Euler(pitch, yaw, 0);
}
}  // namespace

Tween& Tweens::PathTo(Transform& t, std::vector<Vec3> points, float duration, PathOptions options) {
    auto fixed = std::make_shared<std::vector<Vec3>>(std::move(points));
    return PathTo(
        t, [fixed](Vec3) { return *fixed; }, duration, options);
}

Tween& Tweens::PathTo(Transform& t, std::function<std::vector<Vec3>(Vec3 start)> pointsFrom,
                      float duration, PathOptions options) {
    Transform* p = &t;
    auto path = std::make_shared<std::optional<std::vector<Vec3>>>();
    return To(t, std::function<float()>([] { return 0.0f; }),
              std::function<void(float)>([p, path, pointsFrom, options](float s) {
                  if (!*path) *path = pointsFrom(p->position());
                  const std::vector<Vec3>& points = **path;
                  if (points.empty()) return;
                  const Vec3 here = CatmullRomAt(points, s);
                  p->SetPosition(here);
                  if (options.lookAhead <= 0) return;
                  // Past the end the chord shrinks to nothing: the last heading stays.
                  const float ahead = std::min(s + options.lookAhead, 1.0f);
                  if (ahead <= s) return;
                  if (auto facing = FacingAlong(CatmullRomAt(points, ahead) - here))
                      p->SetRotation(*facing);
              }),
              1.0f, duration)
        .Ease(engine::Ease::Linear);
}

int Tweens::Kill(TweenTarget target, bool complete) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->KillTarget(target.key(), complete) : 0;
}

int Tweens::KillById(const std::string& id, bool complete) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->KillId(id, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->KillAll(complete) : 0;
}

namespace {
void DoRestart(Tween& t) { t.Restart(); }
}  // namespace

int Tweens::Restart(TweenTarget target) {
    TweenManager* m = TweenManager::Existing();
    return m && target.key() ? m->ForEachMatching(target.key(), nullptr, DoRestart) : 0;
}
int Tweens::RestartById(const std::string& id) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->ForEachMatching(nullptr, &id, DoRestart) : 0;
}
int Tweens::Pause(TweenTarget target) {
    TweenManager* m = TweenManager::Existing();
    return m && target.key()
               ? m->ForEachMatching(target.key(), nullptr, [](Tween& t) { t.Pause(); })
               : 0;
}
int Tweens::PauseById(const std::string& id) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->ForEachMatching(nullptr, &id, [](Tween& t) { t.Pause(); }) : 0;
}
int Tweens::Play(TweenTarget target) {
    TweenManager* m = TweenManager::Existing();
    return m && target.key() ? m->ForEachMatching(target.key(), nullptr, [](Tween& t) { t.Play(); })
                             : 0;
}
int Tweens::PlayById(const std::string& id) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->ForEachMatching(nullptr, &id, [](Tween& t) { t.Play(); }) : 0;
}

bool Tweens::IsTweening(TweenTarget target) {
    TweenManager* m = TweenManager::Existing();
    return m && m->IsTweening(target.key());
}

int Tweens::ActiveCount() {
    TweenManager* m = TweenManager::Existing();
    return m ? m->ActiveCount() : 0;
}

}  // namespace engine
