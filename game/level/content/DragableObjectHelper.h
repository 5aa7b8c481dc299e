#pragma once
// On a tile template: the lowest point of its shape, measured on demand.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class DragableObjectHelper : public engine::Behaviour {
public:
    engine::Vec3 lowestCenterPoint{0, 0, 0};

    // lowestCenterPoint becomes (0, lowest world height of the shape's vertices, 0), or zero
    // when the object has no shape. The shape is the mesh collider's vertices, else the corners
    // of the box collider.
    void CalculatingLowestPoint();
};
