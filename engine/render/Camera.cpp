/*
 * Converts points between world, viewport and screen space and keeps cached camera lookups. The
 * conversions chain: screen points go through viewport points, and those through camera space.
 * Enabling, disabling or destroying a camera raises one shared counter, which main() and
 * SceneCameras() compare with the value stored beside their per-engine results to decide whether
 * to search again.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/CameraList.h"

namespace engine {

namespace {
uint64_t g_cameraChanges = 0;

// The answer of the last scan, while no camera and no tag changed since. Kept only when at most
// one camera qualified: with two, which comes first follows the hierarchy's order.
struct MainCamera {
    // The largest value marks "nothing kept yet": the change counter starts at 0, so the first
    // call searches.
    uint64_t cameras = ~uint64_t{0};
    uint64_t tags = ~uint64_t{0};
    Camera* found = nullptr;
};

struct CameraSearch {
    uint64_t cameras = ~uint64_t{0};
    uint64_t hierarchy = ~uint64_t{0};
    std::vector<Camera*> found;
};
}  // namespace

const std::vector<Camera*>& SceneCameras() {
    CameraSearch& kept = PerEngine<CameraSearch>();
    if (kept.cameras != g_cameraChanges || kept.hierarchy != Transform::hierarchyVersion()) {
        kept.found = FindObjectsOfType<Camera>();
        kept.cameras = g_cameraChanges;
        kept.hierarchy = Transform::hierarchyVersion();
    }
    return kept.found;
}

// Counted here too because the kept results are raw pointers, which must not be used once their
// camera is gone.
Camera::~Camera() { ++g_cameraChanges; }
void Camera::OnEnable() { ++g_cameraChanges; }
void Camera::OnDisable() { ++g_cameraChanges; }

Camera* Camera::main() {
    MainCamera& kept = PerEngine<MainCamera>();
    // The counters are compared before the kept pointer is followed, since an unchanged camera
    // count shows that the camera has not been destroyed. A null answer is kept as well, so a
    // scene without a main camera is not searched on every call.
    if (kept.cameras == g_cameraChanges && kept.tags == GameObject::tagChanges() &&
        (!kept.found || !kept.found->IsDestroyRequested()))
        return kept.found;
    Camera* first = nullptr;
    int qualified = 0;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) {
            if (!first) first = c;
            ++qualified;
        }
    if (qualified <= 1) {
        kept.cameras = g_cameraChanges;
        kept.tags = GameObject::tagChanges();
        kept.found = first;
    } else {
        // Forces a search next time, as a change of hierarchy order could alter the winner without
        // touching either counter.
        kept.cameras = ~uint64_t{0};
    }
    return first;
}

float Camera::pixelWidth() const {
    return static_cast<float>(targetTexture.valid() ? targetTexture.width : Screen::Width());
}
float Camera::pixelHeight() const {
    return static_cast<float>(targetTexture.valid() ? targetTexture.height : Screen::Height());
}

float Camera::aspect() const {
    float h = pixelHeight();
    // A zero height gives 1 rather than a division by zero.
    return h > 0 ? pixelWidth() / h : 1.0f;
}

Vec3 Camera::ToCamera(Vec3 world) const {
    return transform().rotation().Inverse() * (world - transform().position());
}

Vec3 Camera::FromCamera(Vec3 local) const {
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 c = ToCamera(world);
    // Half the view's height at the point's depth: constant when orthographic, growing with z in
    // perspective. With orthographicSize 5 and aspect 0.5, halfW is 2.5, so a camera-space x of
    // 1.25 lands at 0.75.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad) * c.z;
    float halfW = halfH * aspect();
    // In perspective a point in the camera's own plane has no projection; the centre is returned
    // instead of dividing by zero.
    if (halfH == 0) return {0.5f, 0.5f, c.z};
    return {0.5f + 0.5f * c.x / halfW, 0.5f + 0.5f * c.y / halfH, c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    // Here v.z is the distance in front of the camera; in perspective, z = 0 collapses every
    // viewport point onto the camera's position.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad) * v.z;
    float halfW = halfH * aspect();
    return FromCamera({(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    float w = pixelWidth(), h = pixelHeight();
    return ViewportToWorldPoint({w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, s.z});
}

Ray Camera::ViewportPointToRay(Vec3 v) const {
    Vec3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // Orthographic rays are parallel and differ only in origin; perspective ones spread, so their
    // direction comes from the same viewport point on both clip planes.
    if (orthographic) return {nearPoint, transform().forward().Normalized()};
    Vec3 farPoint = ViewportToWorldPoint({v.x, v.y, farClipPlane});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

Ray Camera::ScreenPointToRay(Vec3 s) const {
    float w = pixelWidth(), h = pixelHeight();
    // The z passed in is ignored, as the ray starts on the near plane.
    return ViewportPointToRay({w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, 0});
}

}  // namespace engine
