#pragma once
// Flat physics for boards laid out in the plane: circle colliders on objects, and the ray cast
// that finds the collider under a point or along a line in x and y. Nothing moves or collides
// here; these are queries only. Shapes stand where their objects stand in the world (z is
// ignored), so a board drawn in a canvas is queried in screen pixels.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// A circle of `radius` around the object's world position plus `offset`, both in the object's
// own units: the world radius is radius times the larger of the object's world x and y scales.
// It takes part in queries while enabled on an active object, on the object's layer.
class CircleCollider2D : public Behaviour {
public:
    float radius = 0.5f;
    Vec2 offset{};

    Vec2 worldCenter() const;
    float worldRadius() const;

    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit2D {
    Ref<CircleCollider2D> collider;
    Vec2 point{};
    // Out of the circle at the point; for a ray that starts inside, against the ray.
    Vec2 normal{};
    float distance = 0;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics2D {
public:
    // The nearest collider on the layers of `mask` that the segment from origin along
    // direction (any length, normalised here) for `distance` touches. A collider holding the
    // origin is hit at distance 0 there; a zero direction asks only what holds the origin.
    // Equal distances go to the collider enabled first. A negative or NaN distance hits
    // nothing.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e30f,
                                LayerMask mask = kAllLayers);
    // The enabled colliders, in the order they were enabled (for tools and tests).
    static const std::vector<CircleCollider2D*>& colliders();
};

}  // namespace engine
