#pragma once
// A camera: a component that looks down its object's forward (+Z) axis, left-handed like the
// engine the game expects, with a perspective (vertical field of view in degrees) or an
// orthographic projection. Its aspect is the screen's. Screen points are pixels from the
// bottom-left corner; their z is the distance in front of the camera along its forward axis.
// Viewport points run from (0, 0) bottom-left to (1, 1) top-right.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;                     // cameras draw in increasing depth
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws layer n
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Draws into this picture instead of the screen when valid; its pixels are then this
    // camera's screen (aspect, screen points).
    RenderTexture targetTexture;

    // The first enabled camera on an active object tagged "MainCamera", or null. Found once and
    // kept until a camera is enabled or disabled or a tag is set.
    static Camera* main();

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen (or target picture) width / height.
    float aspect() const;
    float pixelWidth() const;
    float pixelHeight() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ViewportPointToRay(Vec3 viewport) const;

private:
    // Camera space: x right, y up, z forward; the object's scale is ignored.
    Vec3 ToCamera(Vec3 world) const;
    Vec3 FromCamera(Vec3 local) const;
};

}  // namespace engine
